#pragma once
// The hint button of the game screen ("GameUIObj/GameUICanvas/MenuObj/HintButton", picture in
// its child "Image"), bound to its Button's tap. A tap while moves are locked, or while the last
// tap's punch runs, does nothing. Otherwise the tap sound, a punch of the picture (0.5 over 0.2 s),
// then "DispHintBoard" to the UI hub in a debug build, in debug mode or with adverts off, and
// "DispWatchAdsBoard" (the advert gate, whose reward opens the hint board) otherwise. Whether the
// button shows on a screen is the screen's own setting.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class HintButton : public engine::Component {
    KISSA_COMPONENT(HintButton, engine::Component)
public:
    static void bind(engine::Binder<HintButton>& b) { b.message("OnHintButton", &HintButton::OnHintButton); }

    void OnHintButton();
    bool Busy() const { return m_OnButton; }

private:
    void OpenHint();
    bool m_OnButton = false;
};

}  // namespace kissa
