#pragma once
// The root component of a hint template "Hint/Hint" + n (services/hints/page_walker.h). Beyond
// the walker a hint has an answer button on its last page (m_OnAnswer), which opens the answer
// board, through the answer's advert gate unless the debug build, debug mode or no-adverts holds;
// and it may leave the camera where the board found it (m_OnDoNotChangeCamera). Its board asks
// it to put the room back ("SetRestoreObject") when the board closes.
#include "services/hints/page_walker.h"

namespace kissa {

class HintBase : public PageWalker {
    KISSA_COMPONENT(HintBase, PageWalker)
public:
    bool m_OnAnswer = false;
    bool m_OnDoNotChangeCamera = false;

    static void bind(engine::Binder<HintBase>& b) {
        b.setting("m_OnAnswer", &HintBase::m_OnAnswer);
        b.setting("m_OnDoNotChangeCamera", &HintBase::m_OnDoNotChangeCamera);
        b.message("OnAnserButton", &HintBase::OnAnserButton);
        b.message("SetRestoreObject", &HintBase::SetRestoreObject);
    }

    void OnAnserButton();
    void SetRestoreObject();

protected:
    const WalkerRules& Rules() const override;
    bool ShowsAnswerButton() const override { return m_OnAnswer; }
    bool KeepsCamera() const override { return m_OnDoNotChangeCamera; }

private:
    void OpenAnswer();
};

}  // namespace kissa
