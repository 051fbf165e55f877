#pragma once
// The credits board: its texts are the template's; its one button closes it (system tap, a
// punch of "CloseButton/CloseImage", then the board goes).
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class SpecialThanksBoard : public engine::Component {
    KISSA_COMPONENT(SpecialThanksBoard, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<SpecialThanksBoard>& b) {
        b.message("OnCloseButton", &SpecialThanksBoard::OnCloseButton);
    }
    void OnCloseButton();

protected:
    void awake() override;

private:
    engine::ObjectHandle m_CloseImageObj;  // "CloseButton/CloseImage"
};

}  // namespace kissa
