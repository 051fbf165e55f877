#pragma once
// Close-ups of a memo or a book page over the game screen. The scene content brings one up; when
// it first shows it hides the game screen's menu button, arrows, photo button and the screen's
// locks through the UI hub ("UnDispMenuButtonForZoomBoard") and plays its sound; a memo may also
// record a story step (`m_OnEvent`, `m_EventNo`: set and saved only when not yet set). Close:
// system tap, a punch of the close picture, then the hidden parts come back
// ("DispMenuButtonForZoomBoard") and the board goes.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class ZoomMemoBoard : public engine::Component {
    KISSA_COMPONENT(ZoomMemoBoard, engine::Component)
public:
    bool m_OnEvent = false;
    int m_EventNo = 0;
    engine::ObjectHandle m_CloseImageObj;  // child "CloseButton/Image", taken when created
    bool m_OnButton = false;

    static void bind(engine::Binder<ZoomMemoBoard>& b) {
        using C = ZoomMemoBoard;
        b.setting("m_OnEvent", &C::m_OnEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnCloseButton();

protected:
    void awake() override;
};

class ZoomBookBoard : public engine::Component {
    KISSA_COMPONENT(ZoomBookBoard, engine::Component)
public:
    engine::ObjectRef m_CloseImageObj;
    bool m_OnButton = false;

    static void bind(engine::Binder<ZoomBookBoard>& b) {
        using C = ZoomBookBoard;
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnCloseButton();

protected:
    void awake() override;
};

}  // namespace kissa
