#pragma once
// A clock in the room: the hour and minute hands follow the device's local time every frame.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class TokeiController : public engine::Component {
    KISSA_COMPONENT(TokeiController, engine::Component)
public:
    enum class KaitenAngle { x = 0, y = 1, z = 2 };

    KaitenAngle Type = KaitenAngle::x;
    bool onGyakuKaiten = false;
    engine::ObjectRef hourObj;
    engine::ObjectRef minuteObj;

    static void bind(engine::Binder<TokeiController>& b) {
        using C = TokeiController;
        b.setting("Type", &C::Type);
        b.setting("onGyakuKaiten", &C::onGyakuKaiten);
        b.setting("hourObj", &C::hourObj);
        b.setting("minuteObj", &C::minuteObj);
    }

    // Hand angles in degrees for a time of day (seconds play no part).
    float HourAngle(int hour, int minute) const;
    float MinuteAngle(int minute) const;
    // Euler angles carrying `angle` on the clock's axis.
    glm::vec3 AxisEuler(float angle) const;

protected:
    void awake() override;
    void update() override;

private:
    float kaiten = 1.0f;
};

}  // namespace kissa
