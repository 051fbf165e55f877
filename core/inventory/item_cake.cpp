/*
 * Dresses the cake model from the cream and fruit types held in ApplicationController. Enabling it
 * sets every cream layer and fruit ring, hiding those that do not apply; the two cream messages
 * only turn their own layers on and lift the sponge without reading the state, while SetFruits
 * does read it, so the state must be set before that message is sent.
 */
#include "core/inventory/item_cake.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(ItemCake)

namespace {

using AC = ApplicationController;
using Cream = Const::CakeCreamType;

// The sponge's top layer sits on the cream.
constexpr float kCreamLift = 0.008233f;
// Without cream the toppings sit lower.
constexpr float kNoCreamDrop = -0.017f;

void setActive(const engine::ObjectRef& r, bool on) {
    if (engine::SceneObject* o = r.get()) o->setActive(on);
}

// Also zeroes x and z, so only the height can differ.
void place(const engine::ObjectRef& r, float y) {
    if (engine::SceneObject* o = r.get()) o->transform().setLocalPosition({0.f, y, 0.f});
}

}  // namespace

void ItemCake::onEnable() {
    const int cream = AC::cakeCreamType;
    place(m_SpongeUeObj, cream == Cream::NASHI ? 0.f : kCreamLift);
    setActive(m_NamaCreamUeObj, cream == Cream::NAMA_CREAM);
    setActive(m_NamaCreamShitaObj, cream == Cream::NAMA_CREAM);
    setActive(m_ChocoCreamUeObj, cream == Cream::CHOCO_CREAM);
    setActive(m_ChocoCreamShitaObj, cream == Cream::CHOCO_CREAM);
    SetFruits();
}

void ItemCake::SetFruits() {
    ShowFruits(AC::cakeFruitsInType, AC::cakeFruitsOutType);
    // Runs on each SetFruits, since the cream messages do not move this group.
    place(m_FruitsGrpObj, AC::cakeCreamType == Cream::NASHI ? kNoCreamDrop : 0.f);
}

void ItemCake::SetNamaCream() {
    place(m_SpongeUeObj, kCreamLift);
    setActive(m_NamaCreamUeObj, true);
    setActive(m_NamaCreamShitaObj, true);
}

void ItemCake::SetChocoCream() {
    place(m_SpongeUeObj, kCreamLift);
    setActive(m_ChocoCreamUeObj, true);
    setActive(m_ChocoCreamShitaObj, true);
}

}  // namespace kissa
