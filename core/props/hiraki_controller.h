#pragma once
// A hinged door with one or two leaves. Opening and closing turn each leaf's world rotation the
// short way; the restores and hint poses set the local rotation to the same angles.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

class HirakiController : public engine::Component {
    KISSA_COMPONENT(HirakiController, engine::Component)
public:
    engine::ObjectRef m_Hiraki1Obj;
    engine::ObjectRef m_Hiraki2Obj;
    bool m_OnDoubleHiraki = false;
    glm::vec3 m_OpenAngle1{0.0f};
    glm::vec3 m_OpenAngle2{0.0f};
    float m_OpenTime = 0.8f;  // opening and closing
    bool m_OnOpenEvent = false;
    int m_EventNo = 0;
    bool m_OnSound = false;
    std::string m_SoundName;

    static void bind(engine::Binder<HirakiController>& b) {
        using C = HirakiController;
        b.setting("m_Hiraki1Obj", &C::m_Hiraki1Obj);
        b.setting("m_Hiraki2Obj", &C::m_Hiraki2Obj);
        b.setting("m_OnDoubleHiraki", &C::m_OnDoubleHiraki);
        b.setting("m_OpenAngle1", &C::m_OpenAngle1);
        b.setting("m_OpenAngle2", &C::m_OpenAngle2);
        b.setting("m_OpenTime", &C::m_OpenTime);
        b.setting("m_OnOpenEvent", &C::m_OnOpenEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_OnSound", &C::m_OnSound);
        b.setting("m_SoundName", &C::m_SoundName);
        b.message("OpenHiraki", &C::OpenHiraki);
        b.message("CloseHiraki", &C::CloseHiraki);
        b.message("SetInitProc", &C::SetInitProc);
        b.message("InitOpenHiraki", &C::InitOpenHiraki);
        b.message("InitCloseHiraki", &C::InitCloseHiraki);
        b.message("OpenStateHiraki", &C::OpenStateHiraki);
        b.message("CloseStateHiraki", &C::CloseStateHiraki);
        b.message("RestoreStateHiraki", &C::RestoreStateHiraki);
    }

    void OpenHiraki();
    void CloseHiraki();
    void SetInitProc();
    void InitOpenHiraki();
    void InitCloseHiraki();
    void OpenStateHiraki();
    void CloseStateHiraki();
    void RestoreStateHiraki();
    virtual void SoundProc();

    bool isOpen() const { return m_OnOpen; }

protected:
    void awake() override;

private:
    void TurnLeaves(const glm::vec3& angle1, const glm::vec3& angle2);
    void PoseLeaves(const glm::vec3& angle1, const glm::vec3& angle2);

    glm::vec3 m_HirakiRotationBK1{0.0f};
    glm::vec3 m_HirakiRotationBK2{0.0f};
    bool m_OnOpen = false;
    // The running turns: a new turn or pose replaces them, so the pose always matches m_OnOpen.
    engine::TweenRef m_Tween1;
    engine::TweenRef m_Tween2;
};

}  // namespace kissa
