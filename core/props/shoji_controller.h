/*
 * Declares a component that scene content both configures and drives: bind ties the public fields
 * to setting names and the operations to message names. The open flag, the two BK vectors and the
 * tween references are private and not bound, so content cannot preset them. Other code can read
 * the open state through isOpen but has no way to write it.
 */
#pragma once
// A sliding door with one or two leaves. Only the scene content talks to it; its close
// message is "CloseHikidashi", the drawer's name.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

class ShojiController : public engine::Component {
    KISSA_COMPONENT(ShojiController, engine::Component)
public:
    engine::ObjectRef m_Shoji1Obj;
    engine::ObjectRef m_Shoji2Obj;
    bool m_OnDoubleShoji = false;
    glm::vec3 m_OpenPos1{0.0f};
    glm::vec3 m_OpenPos2{0.0f};
    // Each direction has its own time, so opening and closing can run at different speeds; 0.8
    // stands unless a setting replaces it.
    float m_OpenTime = 0.8f;
    float m_CloseTime = 0.8f;
    bool m_OnOpenSendMessage = false;
    std::string m_OpenSendMessageTag;
    std::string m_OpenSendMessage;
    bool m_OnOpenEvent = false;
    int m_EventNo = 0;

    // The quoted strings are the keys content uses. A C++ member can be renamed freely as long as
    // its string here stays the same.
    static void bind(engine::Binder<ShojiController>& b) {
        using C = ShojiController;
        b.setting("m_Shoji1Obj", &C::m_Shoji1Obj);
        b.setting("m_Shoji2Obj", &C::m_Shoji2Obj);
        b.setting("m_OnDoubleShoji", &C::m_OnDoubleShoji);
        b.setting("m_OpenPos1", &C::m_OpenPos1);
        b.setting("m_OpenPos2", &C::m_OpenPos2);
        b.setting("m_OpenTime", &C::m_OpenTime);
        b.setting("m_CloseTime", &C::m_CloseTime);
        b.setting("m_OnOpenSendMessage", &C::m_OnOpenSendMessage);
        b.setting("m_OpenSendMessageTag", &C::m_OpenSendMessageTag);
        b.setting("m_OpenSendMessage", &C::m_OpenSendMessage);
        b.setting("m_OnOpenEvent", &C::m_OnOpenEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.message("OpenShoji", &C::OpenShoji);
        b.message("CloseHikidashi", &C::CloseHikidashi);
        b.message("SetInitProc", &C::SetInitProc);
        b.message("OpenStateShoji", &C::OpenStateShoji);
        b.message("CloseStateShoji", &C::CloseStateShoji);
        b.message("RestoreStateShoji", &C::RestoreStateShoji);
    }

    void OpenShoji();
    void CloseHikidashi();
    void SetInitProc();
    void OpenStateShoji();
    void CloseStateShoji();
    void RestoreStateShoji();

    bool isOpen() const { return m_OnOpen; }

protected:
    void awake() override;

private:
    // One time serves both leaves, so their slides are given the same length.
    void SlideLeaves(const glm::vec3& pos1, const glm::vec3& pos2, float time, bool opening);
    void PoseLeaves(const glm::vec3& pos1, const glm::vec3& pos2);

    glm::vec3 m_Pos1BK{0.0f};
    glm::vec3 m_Pos2BK{0.0f};
    // Starts false, so isOpen reports a closed door until this changes.
    bool m_OnOpen = false;
    engine::TweenRef m_Tween1;
    engine::TweenRef m_Tween2;
};

}  // namespace kissa
