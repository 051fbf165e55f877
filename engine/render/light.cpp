/*
 * Keeps a light's type both as a setting word and as an enum.
 */
#include "engine/render/light.h"

#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace engine {

KISSA_REGISTER(Light)

void Light::setType(LightType t) {
    type_ = t;
    typeName_ = t == LightType::Point ? "point" : "directional";
}

// Settings fill the fields directly, so this derives the enum from the word and applies the floor
// of 0 that setIntensity enforces.
void Light::awake() {
    if (typeName_ == "point") {
        type_ = LightType::Point;
    } else {
        if (typeName_ != "directional")
            Log::error("Light on \"" + gameObject()->path() + "\": unknown type \"" + typeName_ +
                       "\", used as directional");
        setType(LightType::Directional);
    }
    if (intensity_ < 0.f) intensity_ = 0.f;
}

}  // namespace engine
