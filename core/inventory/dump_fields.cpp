// The inventory in the headless runner's dump: the bar's cells in bar order (item shown,
// selection frame), the bar's scroll position and arrows, and the item of the open zoom board.
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_item_camera_board.h"
#include "engine/platform/dump_sections.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"

namespace kissa {

namespace {

// The array follows the order of the content object's children. Without a world, a controller or a
// content object it is empty, not null.
nlohmann::json itemCells() {
    nlohmann::json out = nlohmann::json::array();
    if (!engine::World::exists()) return out;
    ItemController* ic = ItemController::Find();
    engine::SceneObject* content = ic ? ic->m_ItemCellContentObj.get() : nullptr;
    if (!content) return out;
    for (auto& c : content->children()) {
        // A cell that DeleteItem destroyed can still be among the children until the frame ends,
        // though its slot is already free.
        if (c->pendingDestroy()) continue;
        if (auto* cell = c->getComponent<ItemCellBase>())
            out.push_back(
                {{"item", cell->m_ItemNo}, {"frame", cell->FrameShown()}, {"shown", c->activeSelf()}});
    }
    return out;
}

// An arrow inside an inactive parent counts as not shown, and so does an unset handle.
bool shown(const engine::ObjectHandle& h) {
    const engine::SceneObject* o = h.get();
    return o && o->activeInHierarchy();
}

nlohmann::json itemBar() {
    ItemController* ic = engine::World::exists() ? ItemController::Find() : nullptr;
    // Null marks a bar that does not exist, as opposed to one whose arrows are all hidden.
    if (!ic) return nullptr;
    nlohmann::json out = {
        {"arrows", shown(ic->m_ArrowObj)}, {"left", shown(ic->LObj)}, {"right", shown(ic->RObj)}};
    const engine::SceneObject* sv = ic->m_ItemScrollViewRT.get();
    // A missing view gives a null scroll; otherwise the position keeps three decimals, so 0.33349
    // becomes 0.333.
    const auto* scroll = sv ? sv->getComponent<engine::ScrollView>() : nullptr;
    // Rounded so that dumps compare without float noise.
    out["scroll"] =
        scroll ? nlohmann::json(std::round(double(scroll->horizontalNormalizedPosition()) * 1000.0) / 1000.0)
               : nlohmann::json(nullptr);
    return out;
}

// The first live board decides. The value is its item number, its object name when it has no
// ZoomItemCameraBoard, or null when no board is open.
nlohmann::json zoomBoard() {
    if (!engine::World::exists()) return nullptr;
    for (engine::SceneObject* b : engine::world().findAllWithTag("ZoomItemBoard")) {
        if (b->pendingDestroy()) continue;
        if (auto* board = b->getComponent<ZoomItemCameraBoard>()) return board->m_ItemNo;
        return b->name();
    }
    return nullptr;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("itemCells", itemCells);
    engine::DumpSections::add("itemBar", itemBar);
    engine::DumpSections::add("zoomItem", zoomBoard);
    return true;
}();

}  // namespace

}  // namespace kissa
