// The game's navigation state in the headless runner's dump, and the room's pick-up objects.
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/navigation/panel_wall.h"
#include "core/navigation/room_controller.h"
#include "core/state/application_controller.h"
#include "engine/platform/dump_sections.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

namespace {

using AC = ApplicationController;

// The arithmetic is done in double and stays there: 1.23456 becomes 1.235, which would pick up
// stray digits again if it were stored as a float.
nlohmann::json vec(const glm::vec3& v) {
    // Rounded so that dumps compare without float noise.
    auto r = [](float x) { return std::round(double(x) * 1000.0) / 1000.0; };
    return nlohmann::json::array({r(v.x), r(v.y), r(v.z)});
}

// Gives an empty array rather than null when the world, the wall or its canvas is absent. Children
// waiting to be destroyed are left out, so a screen just replaced is not listed beside its
// successor.
nlohmann::json screenInstances() {
    nlohmann::json out = nlohmann::json::array();
    if (!engine::World::exists()) return out;
    engine::SceneObject* wall = engine::world().findWithTag("PanelWall");
    engine::SceneObject* canvas = wall ? wall->find("PanelWallCanvas") : nullptr;
    if (canvas)
        for (auto& c : canvas->children())
            if (!c->pendingDestroy()) out.push_back(c->name());
    return out;
}

// Null without a world or a main camera. Position and rotation are local, relative to the camera's
// parent if it has one.
nlohmann::json camera() {
    engine::Camera* cam = engine::World::exists() ? engine::Camera::main() : nullptr;
    if (!cam) return nullptr;
    engine::Transform& t = cam->gameObject()->transform();
    return {{"position", vec(t.localPosition())},
            {"rotation", vec(t.localEulerAngles())},
            {"fov", std::round(double(cam->fieldOfView()) * 1000.0) / 1000.0}};
}

// Every item with a pick-up object, and whether that object is shown.
nlohmann::json pickUpObjects() {
    // The index in m_GetItemObj is the item number. Entries without an object are skipped, so the
    // listed numbers can have gaps and must be read from "item", not from the position in the
    // array.
    nlohmann::json out = nlohmann::json::array();
    engine::SceneObject* o =
        engine::World::exists() ? engine::world().findWithTag("RoomController") : nullptr;
    auto* room = o ? o->getComponent<RoomController>() : nullptr;
    if (!room) return out;
    for (size_t k = 0; k < room->m_GetItemObj.size(); ++k)
        if (engine::SceneObject* pick = room->GetItemObj(int(k)))
            out.push_back({{"item", k}, {"shown", pick->activeInHierarchy()}});
    return out;
}

// Runs during static initialization. The sections are handed over as functions because the values
// do not exist yet in a useful state.
[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("screen", [] { return nlohmann::json(AC::nowScreenNo); });
    engine::DumpSections::add("beforeScreen", [] { return nlohmann::json(AC::beforeScreenNo); });
    engine::DumpSections::add("moveLock", [] { return nlohmann::json(AC::onMoveLock); });
    engine::DumpSections::add("screenObjects", screenInstances);
    engine::DumpSections::add("camera", camera);
    engine::DumpSections::add("pickUpObjects", pickUpObjects);
    return true;
}();

}  // namespace

}  // namespace kissa
