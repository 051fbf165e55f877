#pragma once
// What the walkthroughs that act on the room share: finding room objects by path below a room
// script's object (tag "ShopController" or "Cafe2FController"), and keeping their state so that
// the close puts back exactly what the start changed. Each keeper finds its objects when asked
// to keep them, keeps only what it found (a missing object is logged and left out) and puts back
// only what it kept, so a second restore, or one without a keep, changes nothing.
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/handle.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace kissa {

// The object at `path` below the first active object tagged `tag`; null (logged, naming `who`).
engine::SceneObject* FindRoomObject(const char* tag, const std::string& path, const std::string& who);

// Local rotations of a row of room objects.
class KeptRotations {
public:
    // Finds the objects and keeps their local rotations.
    void Keep(const char* tag, const std::vector<std::string>& paths, const std::string& who);
    // Object i (in the order of the paths) to the rotation of these Euler angles.
    void Set(size_t i, const glm::vec3& euler) const;
    void Restore();

private:
    std::vector<engine::ObjectHandle> objects_;
    std::vector<glm::quat> kept_;
    std::vector<bool> found_;
};

// A lock's button group as a demonstration shows it: a decoration group hidden, the working
// buttons' object shown, and each part of it painted; the two active flags and the parts'
// colours ("_Color", at 8-bit precision) are kept and put back.
class KeptButtonColours {
public:
    void Keep(const char* tag, const std::string& groupPath, const std::string& buttonPath,
              const std::vector<std::string>& partNames, const std::string& who);
    void Paint(size_t part, const engine::Color32& c) const;
    void Restore();

private:
    engine::ObjectHandle group_, buttons_;
    bool groupActive_ = false, buttonsActive_ = false;
    std::vector<engine::Handle<engine::Renderer>> parts_;
    std::vector<engine::Color32> kept_;
    bool haveKept_ = false;
};

// The 8-bit colour of a float colour (each channel clamped to 0..1 and rounded).
engine::Color32 ToColor32(const glm::vec4& c);

// The little door in the finished jigsaw picture: open while a hint or answer of stage 9 shows
// the niche behind it. Its open rotation is the one the shop's script turns it to.
inline const glm::vec3 kJigsawPictureDoorOpenEuler{0.f, 120.f, 0.f};
inline constexpr const char* kJigsawPictureDoorPath = "shop_jigsaw_picture_door";

}  // namespace kissa
