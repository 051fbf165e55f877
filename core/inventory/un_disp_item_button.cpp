/*
 * Switches the item bar's cells and background frame on and off together from one flag. awake
 * finds the frame once and keeps a handle to it, while the cells are looked up at each tap, so
 * cells added or removed in between are covered.
 */
#include "core/inventory/un_disp_item_button.h"

#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(UnDispItemButton)

void UnDispItemButton::awake() {
    // The frame beside the button first (the bar the button sits in), else any in the scene.
    for (engine::SceneObject* p = gameObject()->parent(); p && !m_ItemFrameBGObj; p = p->parent())
        if (engine::SceneObject* f = p->findChild("ItemFrameBG")) m_ItemFrameBGObj = f->handle();
    if (!m_ItemFrameBGObj)
        engine::world().forEachObject([this](engine::SceneObject* o) {
            // The search cannot be stopped from here, so the handle test keeps the first match.
            if (!m_ItemFrameBGObj && o->name() == "ItemFrameBG") m_ItemFrameBGObj = o->handle();
        });
    if (!m_ItemFrameBGObj) engine::Log::error("UnDispItemButton: no object named \"ItemFrameBG\"");
    m_OnActive = true;
}

void UnDispItemButton::OnUnDispItemButton() {
    m_OnActive = !m_OnActive;
    if (engine::SceneObject* content = engine::world().findWithTag("ItemContent")) {
        // Handles are collected first because setActive may run code that alters the child list
        // during the loop.
        std::vector<engine::ObjectHandle> cells;
        for (auto& c : content->children()) cells.push_back(c->handle());
        for (auto& h : cells)
            if (engine::SceneObject* c = h.get()) c->setActive(m_OnActive);
    } else {
        engine::Log::error("UnDispItemButton: no object tagged \"ItemContent\"");
    }
    if (engine::SceneObject* frame = m_ItemFrameBGObj.get()) frame->setActive(m_OnActive);
}

}  // namespace kissa
