/*
 * Finds room objects by tag and path, changes them for a walkthrough and puts them back. Both
 * keepers store handles and old values in lists that share one index, and that index serves the
 * later changes and the restore. Keep has to come first: Set and Paint find no entry before it and
 * do nothing. An object that has gone since then gives a null handle and is skipped.
 */
#include "services/hints/room_demo.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/frame/input_mirror.h"

namespace kissa {

engine::SceneObject* FindRoomObject(const char* tag, const std::string& path, const std::string& who) {
    engine::SceneObject* room = engine::world().findWithTag(tag);
    engine::SceneObject* o = room ? room->find(path) : nullptr;
    if (!o) engine::Log::error(who + ": no \"" + path + "\" below the object tagged \"" + tag + "\"");
    return o;
}

engine::Color32 ToColor32(const glm::vec4& c) {
    // Clamping comes before the conversion, so 1.7 becomes 1 and gives 255 instead of overflowing
    // the byte; rounding turns 0.5 (127.5) into 128.
    auto ch = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// ---------------------------------------------------------------- rotations

void KeptRotations::Keep(const char* tag, const std::vector<std::string>& paths, const std::string& who) {
    // Whatever an earlier Keep held is dropped here without being put back, so Restore has to run
    // before the same keeper is used again.
    objects_.clear();
    kept_.clear();
    found_.clear();
    for (const std::string& p : paths) {
        engine::SceneObject* o = FindRoomObject(tag, p, who);
        // A missing object still takes a slot, with an empty handle and the identity rotation, so
        // that index i goes on matching path i: with the second of three paths missing, Set(2)
        // still turns the third object.
        objects_.push_back(o ? o->handle() : engine::ObjectHandle());
        kept_.push_back(o ? o->transform().localRotation() : glm::quat(1.f, 0.f, 0.f, 0.f));
        found_.push_back(o != nullptr);
    }
}

void KeptRotations::Set(size_t i, const glm::vec3& euler) const {
    if (i >= objects_.size()) return;
    if (engine::SceneObject* o = objects_[i].get()) o->transform().setLocalEulerAngles(euler);
}

void KeptRotations::Restore() {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (engine::SceneObject* o = objects_[i].get(); o && found_[i])
            o->transform().setLocalRotation(kept_[i]);
    // With the lists empty, a second Restore has nothing to loop over.
    objects_.clear();
    kept_.clear();
    found_.clear();
}

// ---------------------------------------------------------------- button colours

void KeptButtonColours::Keep(const char* tag, const std::string& groupPath, const std::string& buttonPath,
                             const std::vector<std::string>& partNames, const std::string& who) {
    engine::SceneObject* group = FindRoomObject(tag, groupPath, who);
    engine::SceneObject* buttons = FindRoomObject(tag, buttonPath, who);
    group_ = group ? group->handle() : engine::ObjectHandle();
    buttons_ = buttons ? buttons->handle() : engine::ObjectHandle();
    // Both flags have to be read before the setActive calls below, which would otherwise be what
    // gets kept.
    groupActive_ = group && group->activeSelf();
    buttonsActive_ = buttons && buttons->activeSelf();
    if (group) group->setActive(false);
    if (buttons) buttons->setActive(true);
    parts_.clear();
    kept_.clear();
    for (const std::string& name : partNames) {
        engine::SceneObject* part = buttons ? buttons->findChild(name) : nullptr;
        engine::Renderer* r = part ? part->getComponent<engine::Renderer>() : nullptr;
        // When the button object itself is missing, FindRoomObject has already logged it, so the
        // parts add no errors of their own.
        if (buttons && !r) engine::Log::error(who + ": no renderer on \"" + buttonPath + "/" + name + "\"");
        parts_.emplace_back(r);
        kept_.push_back(r ? ToColor32(r->sharedMaterial().color()) : engine::Color32{});
    }
    haveKept_ = true;
}

void KeptButtonColours::Paint(size_t part, const engine::Color32& c) const {
    if (part < parts_.size()) PaintProp(parts_[part].get(), c);
}

void KeptButtonColours::Restore() {
    // The lists are not emptied here, so this flag alone keeps a second Restore from repainting
    // the parts and resetting the active flags over later changes.
    if (!haveKept_) return;
    haveKept_ = false;
    for (size_t i = 0; i < parts_.size(); ++i)
        if (engine::Renderer* r = parts_[i].get()) PaintProp(r, kept_[i]);
    if (engine::SceneObject* g = group_.get()) g->setActive(groupActive_);
    if (engine::SceneObject* b = buttons_.get()) b->setActive(buttonsActive_);
}

}  // namespace kissa
