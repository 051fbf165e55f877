#pragma once
// Sprite pictures as GL textures, loaded once per file: resource path "Item/Images/item3"
// is <content>/Item/Images/item3.png. A missing or unreadable picture is logged once and
// drawn as its flat colour. Pictures made at run time ("runtime:..." paths) are uploaded
// from their pixels, again whenever they change, and dropped once released.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/gl_resources.h"

namespace engine::sdl {

class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr when the sprite cannot be shown.
    const GlTexture* get(const std::string& resourcePath);
    void clear();

private:
    struct Uploaded {
        uint64_t version = 0;
        GlTexture texture;
    };
    const GlTexture* runtime(const std::string& path);

    std::unordered_map<std::string, GlTexture> byFile_;  // id 0: known bad
    std::unordered_map<std::string, Uploaded> runtime_;
    uint64_t releasesSeen_ = 0;
};

}  // namespace engine::sdl
