#pragma once
// The built-in game with its real upstairs room, for the tests of the upstairs room script, the
// kitchen's cut-scenes and the cake decoration screens: flags and items set directly, the room
// rebuilt as the title does, and lookups of the room's objects and of the copies the script makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/audio/audio_service.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tests/debug/game_world.h"

namespace kissa::testing {

class Cafe2FWorld : public GameWorld {
protected:
    using AC = ApplicationController;
    using Item = Const::Item;
    using Info = Const::ItemInfo;

    void setFlags(std::initializer_list<int> flags) {
        for (int e : flags) AC::eventInfo[size_t(e)] = true;
    }
    // The room built again from the game state, as every display of the title builds it.
    void rebuild() {
        world.sendToTag("RoomController", "SetRoom");
        world.frames(1);
    }
    engine::SceneObject* room(const std::string& path) const { return world.find("Room/Cafe2F/" + path); }
    bool roomShown(const std::string& path) const {
        engine::SceneObject* o = room(path);
        return o && o->activeSelf();
    }
    // Live copies made from a template: the scene's roots of that name.
    std::vector<engine::SceneObject*> copies(const std::string& name) const {
        std::vector<engine::SceneObject*> out;
        for (auto& r : world.roots())
            if (r->name() == name && !r->pendingDestroy()) out.push_back(r.get());
        return out;
    }
    std::vector<engine::SceneObject*> tagged(const char* tag) const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* o : world.findAllWithTag(tag))
            if (!o->pendingDestroy()) out.push_back(o);
        return out;
    }
    // Plays of a clip at or after a moment (seconds since the world started).
    std::vector<double> playTimes(const std::string& clip) {
        std::vector<double> out;
        for (const auto& e : world.service<engine::AudioService>().entries("play"))
            if (e.clip == clip) out.push_back(e.time);
        return out;
    }
    double now() const { return world.time().time; }
    // Runs frames until `t` seconds after `start`.
    void until(double start, double t) { world.advance(start + t - now()); }
};

}  // namespace kissa::testing
