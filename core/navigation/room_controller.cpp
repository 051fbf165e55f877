/*
 * Lays out the persistent room from the item and event state, largely by switching scene objects
 * on and off. SetRoom runs the whole rebuild, while its steps are also bound as messages and can
 * be run alone. UnDispGetItemObj, DispSetItemObj and UnDispSetItemObj change objects between
 * rebuilds without recording anything, so the next SetItem decides again from itemInfo and the
 * event flags. The camera steps work on handles that awake fills, and pass over a group that was
 * not found.
 */
#include "core/navigation/room_controller.h"

#include <string>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/effect_pool.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(RoomController)

namespace {

using AC = ApplicationController;

void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

// The root must not be null. A miss is logged here once and gives a handle on null, which callers
// test through get() before use.
engine::ObjectHandle findBelow(engine::SceneObject* root, const char* path) {
    engine::SceneObject* o = root->find(path);
    if (!o) engine::Log::error(std::string("RoomController: no \"") + path + "\" below " + root->path());
    return engine::ObjectHandle(o);
}

}  // namespace

// An empty entry (null or "") resolves to the room root itself, which is never a pick-up or
// set-item object.
engine::SceneObject* RoomController::entry(const engine::ObjectRef& ref) const {
    engine::SceneObject* o = ref.get();
    return o == gameObject() ? nullptr : o;
}

engine::SceneObject* RoomController::GetItemObj(int itemNo) const {
    // With the default 30 entries, 0 to 29 are looked up and 30 gives null.
    if (itemNo < 0 || size_t(itemNo) >= m_GetItemObj.size()) return nullptr;
    return entry(m_GetItemObj[size_t(itemNo)]);
}

void RoomController::awake() {
    // Only there while the scene is authored.
    if (engine::SceneObject* bake = gameObject()->findChild("BakeNoTokiDakeActiveObj"))
        engine::world().destroy(bake);
    m_ItemCameraGrp = findBelow(gameObject(), "ItemCameraGrp");
    m_KurayamiCameraGrp = findBelow(gameObject(), "KurayamiCameraGrp");
    // The search starts inside the camera group, so a missing group logs one error instead of two.
    if (engine::SceneObject* k = m_KurayamiCameraGrp.get()) m_KurayamiBGObj = findBelow(k, "kurayamiBG");
}

void RoomController::SetRoom() {
    engine::world().sendToTag("ApplicationController", "NoSaveGameDataInit");
    if (engine::SceneObject* grp = m_ItemCameraGrp.get())
        if (engine::SceneObject* camObj = grp->find("ItemCamera"))
            if (auto* cam = camObj->getComponent<engine::Camera>())
                cam->setFieldOfView(AC::onAspect919 ? 36.f : 30.f);
    SetItem();
    SetEffect();
    SetGameCamera();
    SetObject();
    SetHikidashiObject();
}

void RoomController::SetItem() {
    for (size_t k = 0; k < m_GetItemObj.size(); ++k) {
        engine::SceneObject* o = entry(m_GetItemObj[k]);
        if (!o) continue;
        // Surplus entries that name an object are logged and keep their present state. Empty ones
        // were passed over above, so a long but unfilled list logs nothing.
        if (k >= AC::itemInfo.size()) {
            engine::Log::error("RoomController: m_GetItemObj[" + std::to_string(k) + "] names no item");
            continue;
        }
        // Any state other than NO_ITEM hides the pick-up, so an item that was taken and has since
        // changed state does not reappear.
        o->setActive(AC::itemInfo[k] == Const::ItemInfo::NO_ITEM);
    }
    for (auto& rec : setItemInfo) {
        // Number 0 marks an unused record, as in the default list; its object is left as it
        // stands.
        if (rec.eventNo == 0) continue;
        if (engine::SceneObject* o = entry(rec.setItemObj)) o->setActive(IsEventSet(rec.eventNo));
    }
}

void RoomController::SetEffect() {
    // Looping effects left in the room go back to the effect pool, which keeps them inactive; the
    // pool must hear of it, or it would still count them as taken and never hand them out again.
    EffectPool& pool = EffectPool::Get(EffectPool::kEffect);
    for (engine::SceneObject* fx : engine::world().findAllWithTag("EFFLoop")) {
        // Only objects this pool handed out can go back to it; others with the tag are just
        // switched off.
        if (pool.IsSpawned(fx))
            pool.Despawn(fx);
        else
            fx->setActive(false);
    }
}

void RoomController::SetGameCamera() {
    if (engine::SceneObject* grp = m_ItemCameraGrp.get()) {
        // The children are switched off one by one as well as the group, so showing the group
        // again does not bring back the last item viewed.
        if (engine::SceneObject* holder = grp->find("itemObj"))
            for (auto& item : holder->children()) item->setActive(false);
        grp->setActive(false);
    }
    setActive(m_KurayamiCameraGrp, false);
}

void RoomController::SetObject() {
    engine::world().sendToTag("ShopController", "SetInitRoom");
    engine::world().sendToTag("Cafe2FController", "SetInitRoom");
}

void RoomController::SetHikidashiObject() {
    engine::world().sendToAllWithTag("Hikidashi7", "SetInitProc");
    engine::world().sendToAllWithTag("Hikidashi8", "SetInitProc");
}

void RoomController::SetClearObject() {
    engine::world().sendToTag("Cafe2FController", "SetClearDobutu");
}

void RoomController::UnDispGetItemObj(int itemNo) {
    // GetItemObj would return null here too, but the separate test lets a bad number be logged
    // while a valid number with an empty entry passes quietly.
    if (itemNo < 0 || size_t(itemNo) >= m_GetItemObj.size()) {
        engine::Log::error("RoomController: \"UnDispGetItemObj\" for item " + std::to_string(itemNo) +
                           ", which has no entry in m_GetItemObj");
        return;
    }
    if (engine::SceneObject* o = GetItemObj(itemNo)) o->setActive(false);
}

void RoomController::showSetItems(int eventNo, bool on) {
    // The loop does not stop at a match, because several records may share an event number. The
    // flag itself is not read.
    for (auto& rec : setItemInfo)
        if (rec.eventNo == eventNo)
            if (engine::SceneObject* o = entry(rec.setItemObj)) o->setActive(on);
}

void RoomController::DispSetItemObj(int eventNo) {
    showSetItems(eventNo, true);
}

void RoomController::UnDispSetItemObj(int eventNo) {
    showSetItems(eventNo, false);
}

}  // namespace kissa
