/*
 * Stores run-time pictures under generated sprite paths and lets RuntimePicture own one of them. A
 * successful add or replace stamps the entry with a fresh version, and a release that removes
 * something bumps a counter, so a backend can compare both with what it last saw. A holder keeps
 * only the path and looks it up in the current world's store on each use.
 */
#include "engine/render/runtime_pictures.h"

#include <atomic>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Unique in the process, so a sprite released in another world's service names nothing here.
std::atomic<uint64_t> g_nextId{1};
// Starts at 1 because version() returns 0 for an unknown path.
std::atomic<uint64_t> g_nextVersion{1};

std::string describe(const ImageRGBA& p) {
    return std::to_string(p.width) + "x" + std::to_string(p.height) + " with " +
           std::to_string(p.pixels.size()) + " bytes";
}

}  // namespace

SpriteRef RuntimePictures::add(ImageRGBA picture, std::string_view label) {
    if (!picture.valid()) {
        Log::error("runtime picture \"" + std::string(label) + "\": malformed picture (" + describe(picture) +
                   ")");
        return {};
    }
    // The number keeps equal labels apart: two pictures labelled "photo" added first get
    // "runtime:photo#1" and "runtime:photo#2".
    std::string path = std::string(kScheme) + std::string(label) + "#" + std::to_string(g_nextId++);
    pictures_[path] = Entry{std::move(picture), g_nextVersion++};
    return SpriteRef{path};
}

bool RuntimePictures::replace(const SpriteRef& sprite, ImageRGBA picture) {
    auto it = pictures_.find(sprite.path);
    if (it == pictures_.end()) {
        Log::error("runtime picture \"" + sprite.path + "\": no such picture to replace");
        return false;
    }
    if (!picture.valid()) {
        Log::error("runtime picture \"" + sprite.path + "\": malformed picture (" + describe(picture) +
                   "); the old one stays");
        return false;
    }
    it->second = Entry{std::move(picture), g_nextVersion++};
    return true;
}

void RuntimePictures::release(const SpriteRef& sprite) {
    // Erasing an unknown path returns 0, so releasing the same sprite twice counts once.
    if (pictures_.erase(sprite.path)) ++releases_;
}

const ImageRGBA* RuntimePictures::find(std::string_view spritePath) const {
    auto it = pictures_.find(std::string(spritePath));
    return it == pictures_.end() ? nullptr : &it->second.picture;
}

uint64_t RuntimePictures::version(std::string_view spritePath) const {
    auto it = pictures_.find(std::string(spritePath));
    return it == pictures_.end() ? 0 : it->second.version;
}

RuntimePicture& RuntimePicture::operator=(RuntimePicture&& o) noexcept {
    if (this != &o) {
        // The picture held so far must go before its path is overwritten, or nothing here could
        // name it any more.
        reset();
        sprite_ = std::move(o.sprite_);
        // A moved-from string may keep its text; clearing it stops both holders from releasing one
        // path.
        o.sprite_ = {};
    }
    return *this;
}

bool RuntimePicture::set(ImageRGBA picture, std::string_view label) {
    RuntimePictures& pics = runtimePictures();
    // A held path can be unknown to the current store, for example after a direct release() there;
    // the picture is then added under a new path.
    if (!sprite_.empty() && pics.find(sprite_.path)) return pics.replace(sprite_, std::move(picture));
    SpriteRef made = pics.add(std::move(picture), label);
    if (made.empty()) return false;
    sprite_ = std::move(made);
    return true;
}

void RuntimePicture::reset() {
    if (sprite_.empty()) return;
    // The world may be going away; its service then is too, and nothing is left to free.
    if (World::exists())
        if (RuntimePictures* pics = World::current().serviceIf<RuntimePictures>()) pics->release(sprite_);
    sprite_ = {};
}

// The pointer refers into the store and lasts until the picture is released.
const ImageRGBA* RuntimePicture::pixels() const {
    if (sprite_.empty() || !World::exists()) return nullptr;
    const RuntimePictures* pics = World::current().serviceIf<RuntimePictures>();
    return pics ? pics->find(sprite_.path) : nullptr;
}

glm::ivec2 RuntimePicture::size() const {
    const ImageRGBA* p = pixels();
    return p ? glm::ivec2(p->width, p->height) : glm::ivec2(0);
}

}  // namespace engine
