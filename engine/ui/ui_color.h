#pragma once
// A UI colour kept in floats (so fades are smooth) but written in content as
// a Color32: [r, g, b, a] 0..255 or "#RRGGBB[AA]".
#include <glm/glm.hpp>

#include "engine/scene/codec.h"

namespace engine {

struct UiColor {
    glm::vec4 value{1.f};
};

template <>
struct Codec<UiColor> {
    static std::string typeName() { return Codec<Color32>::typeName(); }
    static bool decode(const Json& j, UiColor& out, const DecodeCtx& c, const std::string& p) {
        Color32 c32;
        if (!Codec<Color32>::decode(j, c32, c, p)) return false;
        out.value = c32.toFloat();
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(UiColor&, const InstCtx&) {}
};

}  // namespace engine
