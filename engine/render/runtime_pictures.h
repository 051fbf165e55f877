#pragma once
// Pictures made while the game runs: a downloaded banner, a photo read back from disk or
// just taken. Each gets a sprite path of its own ("runtime:banner#3") that an Image or a
// SpriteRenderer shows like a picture of the content: the window uploads it as a texture
// (again after a replace), headless it stays data that tests read back. Content cannot name
// these paths (no file answers them), so they never clash with the content's sprites.
//
// RuntimePicture owns one such picture and releases it when it goes, so a component that
// keeps one as a field frees it with its object.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/codec.h"
#include "engine/platform/image.h"
#include "engine/scene/world.h"

namespace engine {

class RuntimePictures : public Service {
public:
    static constexpr std::string_view kScheme = "runtime:";

    explicit RuntimePictures(World&) {}

    static bool isRuntime(std::string_view spritePath) { return spritePath.starts_with(kScheme); }

    // A new sprite for the picture; an empty one (logged) when the picture is malformed.
    // `label` says what it is in its path and in log lines.
    SpriteRef add(ImageRGBA picture, std::string_view label);
    // New pixels behind a sprite made here (a slot's next photo). False, logged, when the
    // sprite is not one of ours or the picture is malformed; the old pixels then stay.
    bool replace(const SpriteRef& sprite, ImageRGBA picture);
    void release(const SpriteRef& sprite);

    // The pixels behind a runtime sprite path, or nullptr.
    const ImageRGBA* find(std::string_view spritePath) const;
    // Changes whenever the pixels behind the path change (0: unknown), so a backend knows
    // when to upload again.
    uint64_t version(std::string_view spritePath) const;
    size_t count() const { return pictures_.size(); }
    // Counts releases, so a backend knows when to drop what it uploaded.
    uint64_t releases() const { return releases_; }

private:
    struct Entry {
        ImageRGBA picture;
        uint64_t version = 0;
    };
    std::unordered_map<std::string, Entry> pictures_;
    uint64_t releases_ = 0;
};

// The current world's run-time pictures.
inline RuntimePictures& runtimePictures() {
    return World::current().service<RuntimePictures>();
}

// One run-time picture, owned: released when the holder is destroyed or set anew from empty.
class RuntimePicture {
public:
    RuntimePicture() = default;
    RuntimePicture(ImageRGBA picture, std::string_view label) { set(std::move(picture), label); }
    ~RuntimePicture() { reset(); }
    RuntimePicture(RuntimePicture&& o) noexcept : sprite_(std::move(o.sprite_)) { o.sprite_ = {}; }
    RuntimePicture& operator=(RuntimePicture&& o) noexcept;
    RuntimePicture(const RuntimePicture&) = delete;
    RuntimePicture& operator=(const RuntimePicture&) = delete;

    // Shows these pixels: the sprite stays the same once made, so images showing it follow.
    bool set(ImageRGBA picture, std::string_view label);
    void reset();

    const SpriteRef& sprite() const { return sprite_; }
    bool empty() const { return sprite_.empty(); }
    const ImageRGBA* pixels() const;
    // Width and height in pixels; (0, 0) when empty.
    glm::ivec2 size() const;

private:
    SpriteRef sprite_;
};

}  // namespace engine
