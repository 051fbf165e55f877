/*
 * Each update takes the local time, turns it into signed angles and writes them to the two hands
 * on the chosen axis. The sign is settled in awake, so the angle methods depend on it having run.
 */
#include "core/props/tokei_controller.h"

#include "engine/platform/clock.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(TokeiController)

void TokeiController::awake() {
    // Read once, so a later change of onGyakuKaiten does not turn the hands the other way.
    kaiten = onGyakuKaiten ? -1.0f : 1.0f;
}

float TokeiController::HourAngle(int hour, int minute) const {
    // An hour is 30 degrees and the minutes add their share of the next: 3:30 gives 90 + 15 = 105,
    // or -105 when reversed. Afternoon hours pass a full turn: 15:00 gives 450, the same pose as
    // 90.
    return kaiten * (float(hour) / 12.0f * 360.0f + float(minute) / 60.0f * 30.0f);
}

float TokeiController::MinuteAngle(int minute) const {
    return kaiten * (float(minute) / 60.0f * 360.0f);
}

glm::vec3 TokeiController::AxisEuler(float angle) const {
    switch (Type) {
        case KaitenAngle::x:
            return {angle, 0, 0};
        case KaitenAngle::y:
            return {0, angle, 0};
        default:
            return {0, 0, angle};
    }
}

void TokeiController::update() {
    // One reading serves both hands, so they cannot show different minutes across a change of
    // minute.
    const engine::LocalDateTime now = engine::localNow();
    if (engine::SceneObject* hour = hourObj.get())
        hour->transform().setEulerAngles(AxisEuler(HourAngle(now.hour, now.minute)));
    if (engine::SceneObject* minute = minuteObj.get())
        minute->transform().setEulerAngles(AxisEuler(MinuteAngle(now.minute)));
}

}  // namespace kissa
