/*
 * Holds the non-template parts of the codecs: the colour decoder, the object path lookup and the
 * resource check. One process-wide checker sits behind setResourceChecker and resourceExists. The
 * first character of an object path decides whether the current world or the instance root is
 * searched.
 */
#include "engine/scene/codec.h"

#include <cstdio>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
ResourceChecker& checker() {
    static ResourceChecker c;
    return c;
}
}  // namespace

void setResourceChecker(ResourceChecker c) { checker() = std::move(c); }
bool resourceExists(const std::string& kind, const std::string& path) {
    return !checker() || checker()(kind, path);
}

SceneObject* resolveObjectPath(const std::string& path, const InstCtx& ctx) {
    if (!path.empty() && path[0] == '/') return World::current().find(std::string_view(path).substr(1));
    // Without a root a relative path resolves to null; paths with a leading slash never need one.
    if (!ctx.root) return nullptr;
    return ctx.root->find(path);
}

SceneObject* resolveObjectForComponent(const std::string& path, const InstCtx& ctx) {
    return resolveObjectPath(path, ctx);
}

bool Codec<Color32>::decode(const Json& j, Color32& out, const DecodeCtx& c, const std::string& p) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r, g, b, a = 255;
        // The length is tested first because %2x also accepts a single digit: "#12345" would
        // otherwise scan as 12, 34, 5. In the six-digit form a keeps its 255.
        if ((s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
            (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4)) {
            out = {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
            return true;
        }
        c.error(p, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        uint8_t v[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < j.size(); ++i) {
            int x = -1;
            // wholeInt alone would let 3.0 through, so the integer test keeps floats out; wholeInt
            // then rejects numbers too large for an int.
            if (!j[i].is_number_integer() || !detail::wholeInt(j[i], x) || x < 0 || x > 255) {
                c.error(p + "/" + std::to_string(i), "expected an int 0..255");
                return false;
            }
            v[i] = uint8_t(x);
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    c.error(p, "expected a colour [r, g, b, a] of 0..255");
    return false;
}

}  // namespace engine
