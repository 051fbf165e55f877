#include "engine/backends/sdl/sprite_textures.h"

#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    clear();
}

void SpriteTextures::clear() {
    for (auto& [file, t] : byFile_) deleteTexture(t);
    byFile_.clear();
}

const GlTexture* SpriteTextures::get(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string file = resources().spriteFile(path);
    std::string key = file.empty() ? "missing:" + path : file;
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second.id ? &it->second : nullptr;
    GlTexture& slot = byFile_[key];
    if (file.empty()) {
        Log::warning("sprite \"" + path + "\": no picture " + path + ".png under " + resources().root());
        return nullptr;
    }
    auto img = readPng(file);
    if (!img || !img->valid()) {
        Log::warning("sprite \"" + path + "\": cannot read " + file);
        return nullptr;
    }
    slot = uploadTexture(img->pixels.data(), img->width, img->height, true, false);
    return slot.id ? &slot : nullptr;
}

}  // namespace engine::sdl
