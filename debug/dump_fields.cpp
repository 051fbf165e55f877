// The debug tools in the headless runner's dump: the tint switch and the overlay's two texts
// (null while there is no overlay).
#include <nlohmann/json.hpp>

#include "core/state/application_controller.h"
#include "debug/debug_ui_obj.h"
#include "engine/platform/dump_sections.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace kissa {
namespace {

nlohmann::json overlay() {
    if (!engine::World::exists()) return nullptr;
    engine::SceneObject* canvas = engine::world().findWithTag("CanvasUI");
    DebugUIObj* o = canvas ? canvas->getComponentInChildren<DebugUIObj>() : nullptr;
    if (!o) return nullptr;
    auto text = [](const engine::Handle<engine::Text>& h) {
        return h.get() ? nlohmann::json(h.get()->text()) : nlohmann::json(nullptr);
    };
    return {{"fps", text(o->m_DebugFPSText)}, {"screen", text(o->m_DebugScreenText)}};
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("debug", [] {
        return nlohmann::json{{"tapAreaTint", ApplicationController::m_OnDispButtonArea},
                              {"overlay", overlay()}};
    });
    return true;
}();

}  // namespace
}  // namespace kissa
