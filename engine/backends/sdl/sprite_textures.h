#pragma once
// Sprite pictures as GL textures, loaded once per file: resource path "Item/Images/item3"
// is <content>/Item/Images/item3.png. A missing or unreadable picture is logged once and
// drawn as its flat colour.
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
    std::unordered_map<std::string, GlTexture> byFile_;  // id 0: known bad
};

}  // namespace engine::sdl
