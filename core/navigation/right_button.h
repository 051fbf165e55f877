#pragma once
// A tap area whose message ("RightButtonProc" to "GameController") nobody answers; kept for
// scene content.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace kissa {

class RightButton : public engine::Component {
    KISSA_COMPONENT(RightButton, engine::Component)
public:
    engine::Handle<engine::Image> m_RightImage;  // the image of the child "Image"

    static void bind(engine::Binder<RightButton>& b) {
        using C = RightButton;
        b.message("OnRightButton", &C::OnRightButton);
        b.message("HideButton", &C::HideButton);
        b.message("UnHideButton", &C::UnHideButton);
    }

    void OnRightButton();
    void HideButton() { setImageEnabled(false); }
    void UnHideButton() { setImageEnabled(true); }

protected:
    void start() override;

private:
    void setImageEnabled(bool on);
};

}  // namespace kissa
