/*
 * Turns sprite paths into GL textures and keeps them for later calls. Run-time pictures are
 * followed by version number, while pictures from files are read once and kept until clear().
 * Returned pointers refer to map entries, so they last only until the entry is erased.
 */
#include "engine/backends/sdl/sprite_textures.h"

#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/render/runtime_pictures.h"
#include "engine/resources/resources.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    clear();
}

void SpriteTextures::clear() {
    for (auto& [file, t] : byFile_) deleteTexture(t);
    byFile_.clear();
    for (auto& [path, u] : runtime_) deleteTexture(u.texture);
    runtime_.clear();
}

const GlTexture* SpriteTextures::runtime(const std::string& path) {
    RuntimePictures* pics = world().serviceIf<RuntimePictures>();
    if (!pics) return nullptr;
    // The sweep over all uploads runs only when the release count has moved, not at every lookup.
    if (pics->releases() != releasesSeen_) {
        releasesSeen_ = pics->releases();
        for (auto it = runtime_.begin(); it != runtime_.end();) {
            if (pics->find(it->first)) {
                ++it;
                continue;
            }
            deleteTexture(it->second.texture);
            it = runtime_.erase(it);
        }
    }
    const ImageRGBA* img = pics->find(path);
    if (!img) return nullptr;
    Uploaded& u = runtime_[path];
    // A changed version replaces the texture inside the same entry, so the entry's address stays
    // the same.
    if (u.version != pics->version(path)) {
        deleteTexture(u.texture);
        u.texture = uploadTexture(img->pixels.data(), img->width, img->height, false, false);
        u.version = pics->version(path);
    }
    return u.texture.id ? &u.texture : nullptr;
}

const GlTexture* SpriteTextures::get(const std::string& path) {
    if (path.empty()) return nullptr;
    if (RuntimePictures::isRuntime(path)) return runtime(path);
    std::string file = resources().spriteFile(path);
    // Keyed by file, so paths that resolve to the same file share one texture.
    std::string key = file.empty() ? "missing:" + path : file;
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second.id ? &it->second : nullptr;
    // The slot goes in before anything is read: a failure leaves it with id 0, and later calls
    // return nullptr without reading or logging again.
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
