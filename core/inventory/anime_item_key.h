#pragma once
// A key model that slides into its lock and turns (on a screen or in the room): 0.5 s wait,
// a 1 s move along one local axis, a 0.2 s turn about one of its own axes, the unlock sound,
// and 0.5 s later the move to the next screen. It plays when created or on "AnimeKey".
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class AnimeItemKey : public engine::Component {
    KISSA_COMPONENT(AnimeItemKey, engine::Component)
public:
    enum class Hoko { x = 0, y = 1, z = 2 };
    enum class KeyAngle { x = 0, y = 1, z = 2 };

    Hoko KeyHoko = Hoko::x;             // the local axis the key moves along
    float m_MovePos = 0.f;              // the coordinate on that axis at the end of the move
    KeyAngle m_KeyAngle = KeyAngle::x;  // the own axis the key turns about
    float m_KaitenKakudo = -90.f;       // degrees
    int m_ScreenNo = 0;
    bool m_PlayOnAwake = false;
    glm::vec3 m_PosBK{0.f};  // the pose when created
    glm::quat m_RotateBK{1.f, 0.f, 0.f, 0.f};

    static void bind(engine::Binder<AnimeItemKey>& b) {
        using C = AnimeItemKey;
        b.setting("KeyHoko", &C::KeyHoko);
        b.setting("m_MovePos", &C::m_MovePos);
        b.setting("m_KeyAngle", &C::m_KeyAngle);
        b.setting("m_KaitenKakudo", &C::m_KaitenKakudo);
        b.setting("m_ScreenNo", &C::m_ScreenNo);
        b.setting("m_PlayOnAwake", &C::m_PlayOnAwake);
        b.message("AnimeKey", &C::AnimeKey);
    }

    void AnimeKey();

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kMoveTime = 1.0f;
    static constexpr float kTurnTime = 0.2f;
    static constexpr float kScreenDelay = 0.5f;

protected:
    void awake() override;

private:
    engine::Routine CoMoveScreenAfterTurn();
};

}  // namespace kissa
