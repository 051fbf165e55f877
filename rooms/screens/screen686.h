#pragma once
// Screen 686, before the picture's little door opens: three knocks, then screen 687 by itself.
// It arrives as every screen does; once the camera is there (and no switch rule sent the player
// on) it waits 1 s, shows the knock pictures one by one with the knock sound (0.6 s, 0.6 s and
// 0.5 s apart), hides them 0.5 s after the last, and 0.5 s later moves on: 3.2 s after arriving.
// The knocks belong to the screen: leaving it before they are done stops them.
#include "core/navigation/screen_controller.h"
#include "engine/scene/codec.h"

namespace kissa {

class Screen686 : public ScreenController {
    KISSA_COMPONENT(Screen686, ScreenController)
public:
    engine::ObjectRef m_KonKon1Obj;
    engine::ObjectRef m_KonKon2Obj;
    engine::ObjectRef m_KonKon3Obj;

    static void bind(engine::Binder<Screen686>& b) {
        b.setting("m_KonKon1Obj", &Screen686::m_KonKon1Obj);
        b.setting("m_KonKon2Obj", &Screen686::m_KonKon2Obj);
        b.setting("m_KonKon3Obj", &Screen686::m_KonKon3Obj);
    }

protected:
    void start() override;
    void MoveEndProc() override;

private:
    engine::Routine CoKonKon();
};

}  // namespace kissa
