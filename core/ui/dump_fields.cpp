// The UI hub's state in the headless runner's dump: which groups show, the arrows, the
// lock icon and the clear flash.
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/ui/canvas_ui.h"
#include "engine/platform/dump_sections.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

namespace {

// Reads the live objects anew on each call. JSON null means there is no world or no UI root, which
// a reader can tell apart from a UI whose groups are all hidden.
nlohmann::json uiState() {
    if (!engine::World::exists()) return nullptr;
    engine::SceneObject* root = FindCanvasUI();
    if (!root) return nullptr;
    auto shown = [root](const char* path) {
        engine::SceneObject* o = root->find(path);
        // Tests the whole chain of parents, so a button under a hidden group reads false. A path
        // that is not found also reads false, with no error, so renaming an object in the content
        // must be followed here.
        return o && o->activeInHierarchy();
    };
    nlohmann::json j;
    j["title"] = shown("TitleUIObj");
    j["game"] = shown("GameUIObj");
    j["clear"] = shown("ClearUIObj");
    j["cinema"] = shown("GameUIObj/GameUICinemaCanvas");
    j["menu"] = shown("GameUIObj/GameUICanvas");
    j["hintButton"] = shown("GameUIObj/GameUICanvas/MenuObj/HintButton");
    j["arrows"] = {{"left", shown("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/LeftButton")},
                   {"right", shown("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/RightButton")},
                   {"back", shown("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/BackButton")}};
    nlohmann::json lock;
    lock["shown"] = shown("GameUIObj/GameUICanvas/LockImageObj");
    engine::SceneObject* icon = root->find("GameUIObj/GameUICanvas/LockImageObj/Image");
    engine::Image* img = icon ? icon->getComponent<engine::Image>() : nullptr;
    lock["sprite"] = img ? img->sprite().path : "";
    j["lockImage"] = lock;
    engine::SceneObject* flash = root->find("FadeUICanvas/EscapeFlashImage");
    engine::Image* flashImg = flash ? flash->getComponent<engine::Image>() : nullptr;
    // Alpha is rounded to three decimals so dumps compare cleanly: a float 0.1 widens to
    // 0.10000000149 and is written as 0.1. Without an image it is 0.
    j["flash"] = {{"shown", shown("FadeUICanvas/EscapeFlashImage")},
                  {"alpha", flashImg ? std::round(double(flashImg->alpha()) * 1000.0) / 1000.0 : 0.0}};
    return j;
}

// The section is added while statics are initialised; the constant only gives that call a place to
// run.
[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("ui", uiState);
    return true;
}();

}  // namespace

}  // namespace kissa
