/*
 * Reads, changes and saves the one cake decoration, and drives the close-up that shows a change.
 * Current and Set copy it between a Decoration value and ApplicationController, while WithFruit
 * works on a value alone, so a caller can work out the new cake, save it and still show the old
 * one before calling Set. The close-up functions form a pair: DispItemCake first, UnDispItemCake
 * once the change has been seen.
 */
#include "rooms/screens/cake_decoration.h"

#include <string>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/effect_pool.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace kissa::cake {

namespace {

using AC = ApplicationController;
using Fruit = Const::CakeFruitsType;

}  // namespace

Decoration Current() {
    return {AC::cakeCreamType, AC::cakeFruitsOutType, AC::cakeFruitsInType};
}

void Set(const Decoration& d) {
    AC::cakeCreamType = d.cream;
    AC::cakeFruitsOutType = d.fruitsOut;
    AC::cakeFruitsInType = d.fruitsIn;
}

// Works on its own copy, so the game state stays as it was. From two empty slots KIWI goes
// outside, then MANGO inside; KIWI again empties the outside, and BANANA then fills it, which
// leaves BANANA outside and MANGO inside.
Decoration WithFruit(Decoration d, int fruit) {
    if (fruit == d.fruitsIn)
        d.fruitsIn = Fruit::NASHI;
    else if (fruit == d.fruitsOut)
        d.fruitsOut = Fruit::NASHI;
    else if (d.fruitsOut == Fruit::NASHI)
        d.fruitsOut = fruit;
    else if (d.fruitsIn == Fruit::NASHI)
        d.fruitsIn = fruit;
    else {
        // With KIWI outside and MANGO inside, a tap on BANANA leaves BANANA outside and nothing
        // inside, so the next new fruit goes inside.
        d.fruitsOut = fruit;
        d.fruitsIn = Fruit::NASHI;
    }
    return d;
}

void SaveAll(const Decoration& d) {
    engine::KeyValueStore& s = engine::store();
    s.setInt(Const::SaveKey::CakeCreamType, d.cream);
    s.setInt(Const::SaveKey::CakeFruitsInType, d.fruitsIn);
    s.setInt(Const::SaveKey::CakeFruitsOutType, d.fruitsOut);
    s.flush();
}

// The cream key keeps its saved value; that is enough for a fruit change because WithFruit leaves
// the cream alone.
void SaveFruits(const Decoration& d) {
    engine::KeyValueStore& s = engine::store();
    s.setInt(Const::SaveKey::CakeFruitsInType, d.fruitsIn);
    s.setInt(Const::SaveKey::CakeFruitsOutType, d.fruitsOut);
    s.flush();
}

void Reset() {
    const Decoration bare{Const::CakeCreamType::NASHI, Fruit::NASHI, Fruit::NASHI};
    engine::KeyValueStore& s = engine::store();
    s.setInt(Const::SaveKey::CakeCreamType, bare.cream);
    s.setInt(Const::SaveKey::CakeFruitsOutType, bare.fruitsOut);
    s.setInt(Const::SaveKey::CakeFruitsInType, bare.fruitsIn);
    s.flush();
    Set(bare);
}

bool CakeIsHeld() {
    const int state = ItemState(Const::Item::CAKE);
    return state != Const::ItemInfo::NO_ITEM && state != Const::ItemInfo::DELETE_ITEM;
}

// When the group is missing the handle comes back empty; DispItemCake and UnDispItemCake then skip
// the group but still send their messages to the item manager.
engine::ObjectHandle FindItemCameraGrp(const char* who) {
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    engine::SceneObject* grp = room ? room->find("ItemCameraGrp") : nullptr;
    if (!grp)
        engine::Log::error(std::string(who) +
                           ": no \"ItemCameraGrp\" below the object tagged \"RoomController\"");
    return engine::ObjectHandle(grp);
}

void DispItemCake(const engine::ObjectHandle& itemCameraGrp) {
    if (engine::SceneObject* grp = itemCameraGrp.get()) {
        grp->setActive(true);
        if (engine::SceneObject* bg = grp->find("itemBG")) bg->setActive(false);
        if (engine::SceneObject* holder = grp->find("itemObj"))
            for (auto& child : holder->children()) engine::world().destroy(child.get());
    }
    SendToTagRequired("ItemController", "DispZoomItem", engine::Arg(Const::Item::CAKE));
}

void UnDispItemCake(const engine::ObjectHandle& itemCameraGrp) {
    SendToTagRequired("ItemController", "DeleteZoomItem");
    if (engine::SceneObject* grp = itemCameraGrp.get()) {
        grp->setActive(false);
        if (engine::SceneObject* bg = grp->find("itemBG")) bg->setActive(true);
    }
}

void DispSoundEffect() {
    SendToTagRequired("AudioMixerController", "PlayToppingSound");
    EffectPool::Get(EffectPool::kEffect)
        .Spawn(kToppingEffect, glm::vec3(0.0861f, 2.92f, -1.045f),
               engine::quatFromEuler(glm::vec3(90.f, 0.f, 0.f)));
}

}  // namespace kissa::cake
