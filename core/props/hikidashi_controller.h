#pragma once
// A drawer: slides along one local axis (or to a full position) when opened and back when closed.
// Its open state comes from event m_EventNo when the room is rebuilt; it never sets a flag.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

class HikidashiController : public engine::Component {
    KISSA_COMPONENT(HikidashiController, engine::Component)
public:
    enum class m_OpenDirection { x = 0, y = 1, z = 2, xyz = 3 };

    m_OpenDirection Type = m_OpenDirection::x;
    float m_MovePos = 0.0f;  // the open coordinate on the axis, not a distance
    glm::vec3 m_MoveXYZPos{0.0f};
    float m_OpenTime = 0.8f;
    float m_CloseTime = 0.8f;
    bool m_OnOpenEvent = false;
    int m_EventNo = 0;
    bool m_OnSound = false;
    std::string m_SoundName;

    static void bind(engine::Binder<HikidashiController>& b) {
        using C = HikidashiController;
        b.setting("Type", &C::Type);
        b.setting("m_MovePos", &C::m_MovePos);
        b.setting("m_MoveXYZPos", &C::m_MoveXYZPos);
        b.setting("m_OpenTime", &C::m_OpenTime);
        b.setting("m_CloseTime", &C::m_CloseTime);
        b.setting("m_OnOpenEvent", &C::m_OnOpenEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_OnSound", &C::m_OnSound);
        b.setting("m_SoundName", &C::m_SoundName);
        b.message("OpenHikidashi", &C::OpenHikidashi);
        b.message("CloseHikidashi", &C::CloseHikidashi);
        b.message("SetInitProc", &C::SetInitProc);
        b.message("OpenStateHikidashi", &C::OpenStateHikidashi);
        b.message("CloseStateHikidashi", &C::CloseStateHikidashi);
        b.message("RestoreStateHikidashi", &C::RestoreStateHikidashi);
    }

    void OpenHikidashi();
    void CloseHikidashi();
    // Back to what the flags say, without animation or sound.
    void SetInitProc();
    // Poses for hint pages; the recorded state stays.
    void OpenStateHikidashi();
    void CloseStateHikidashi();
    void RestoreStateHikidashi();

    bool isOpen() const { return m_OnOpen; }
    const glm::vec3& openPos() const { return m_OpenPos; }
    const glm::vec3& closedPos() const { return m_PosBK; }

protected:
    void awake() override;

private:
    void PlayDrawerSound();
    void MoveTo(const glm::vec3& pos, float time);
    void PoseAt(const glm::vec3& pos);

    glm::vec3 m_OpenPos{0.0f};
    glm::vec3 m_PosBK{0.0f};
    bool m_OnOpen = false;
    // The one running slide: a new move or pose replaces it, so the pose always matches m_OnOpen.
    engine::TweenRef m_Tween;
};

}  // namespace kissa
