#pragma once
// A room object that turns by a set angle about a pivot, at a set speed, and reports the end.
// Whatever the scene binds to it drives it; one turn takes 1 / m_Sokudo seconds.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class KaitenController : public engine::Component {
    KISSA_COMPONENT(KaitenController, engine::Component)
public:
    enum class m_OpenDirection { up = 0, down = 1, left = 2, right = 3, forward = 4, back = 5 };
    using onKaitenComplete = std::function<void()>;

    engine::ObjectRef m_KaitenGridObj;  // the pivot
    m_OpenDirection Type = m_OpenDirection::up;
    float m_KaitenKakudo = 0.0f;  // degrees per turn
    float m_Sokudo = 1.0f;

    static void bind(engine::Binder<KaitenController>& b) {
        using C = KaitenController;
        b.setting("m_KaitenGridObj", &C::m_KaitenGridObj);
        b.setting("Type", &C::Type);
        b.setting("m_KaitenKakudo", &C::m_KaitenKakudo);
        b.setting("m_Sokudo", &C::m_Sokudo);
        b.message("SetInitProc", &C::SetInitProc);
        b.message("InitProc", &C::InitProc);
    }

    // Starts a turn; the callback runs once when it ends (not when it is stopped).
    void Kaiten(onKaitenComplete callback);
    // Stops any turn and puts the object back as it was created.
    void SetInitProc();
    // Stops any turn, pose unchanged.
    void InitProc();
    virtual void PlaySound();

    bool isTurning() const { return m_OnTurn; }
    const glm::vec3& direction() const { return m_Direction; }

protected:
    void awake() override;
    void update() override;

private:
    void TurnBy(float degrees);

    glm::vec3 m_Direction{0.0f, 0.0f, -1.0f};
    glm::vec3 m_PosBK{0.0f};
    glm::quat m_RotateBK{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_OnTurn = false;
    float m_Angle = 0.0f;
    float m_ZenkaiAngle = 0.0f;
    float m_AngleZoukabun = 0.0f;
    onKaitenComplete m_KaitenCallback;
};

}  // namespace kissa
