#pragma once
// The way out: hides the game's buttons, swings the door open and then starts the clear sequence.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class LastDoor : public engine::Component {
    KISSA_COMPONENT(LastDoor, engine::Component)
public:
    glm::vec3 m_OpenAngle{0.0f};
    float m_OpenTime = 3.0f;

    static void bind(engine::Binder<LastDoor>& b) {
        b.setting("m_OpenAngle", &LastDoor::m_OpenAngle);
        b.setting("m_OpenTime", &LastDoor::m_OpenTime);
        b.message("OpenTobira", &LastDoor::OpenTobira);
    }

    // Ignored while the door is already swinging, so the clear sequence starts once.
    void OpenTobira();

    bool isOpening() const { return m_OnOpening; }

private:
    bool m_OnOpening = false;
};

}  // namespace kissa
