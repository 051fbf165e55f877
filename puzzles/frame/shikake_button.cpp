/*
 * Registers the button and marker components and shifts a button part while it is pressed.
 */
#include "puzzles/frame/shikake_button.h"

#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(ShikakeButton)
KISSA_REGISTER(ShikakeButtonOshiLR)
KISSA_REGISTER(ShikakeIroAwase)
KISSA_REGISTER(ShikakeJyogeSwitch)
KISSA_REGISTER(ShikakeTakasaawase)
KISSA_REGISTER(ShikakeTokei)
KISSA_REGISTER(ShikakeZukei)

void ShikakeButton::OnPointerDown() {
    // Both handlers set fixed positions instead of adding an offset, so repeated presses cannot
    // accumulate.
    if (engine::SceneObject* o = m_Obj.get()) o->transform().setLocalPosition({2.f, -2.f, 0.f});
}

void ShikakeButton::OnPointerUp() {
    if (engine::SceneObject* o = m_Obj.get()) o->transform().setLocalPosition({0.f, 0.f, 0.f});
}

}  // namespace kissa
