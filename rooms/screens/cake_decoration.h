#pragma once
// The kitchen cake's decoration: one cream and two fruit slots (outer ring, inner fill) in
// ApplicationController's cakeCreamType, cakeFruitsOutType and cakeFruitsInType, saved under
// "CakeCreamType", "CakeFruitsOutType" and "CakeFruitsInType". There is one decoration for the one
// cake item the player can hold; a fresh sponge starts bare.
//
// The two fruit slots never hold the same fruit (NASHI aside): the fruit-slot rule below keeps it.
// Whoever changes the decoration writes its keys and flushes before anything shows the change, so
// what a crash leaves saved is what the next start shows.
//
// Also here: the item close-up the decoration screens show a change in, which is the same on both.
#include "engine/scene/handle.h"

namespace kissa::cake {

struct Decoration {
    int cream = 0;      // Const::CakeCreamType
    int fruitsOut = 0;  // Const::CakeFruitsType
    int fruitsIn = 0;
    bool operator==(const Decoration&) const = default;
};

// The decoration the game state holds now.
Decoration Current();
// Into the game state; writes nothing.
void Set(const Decoration& d);

// The fruit-slot rule (the decoration screens' SetTopping), for a tapped fruit; the first that
// applies: the inner fruit tapped again comes off; the outer likewise; else into the empty outer
// slot; else into the empty inner slot; both full: the fruit goes outside and the inside empties.
Decoration WithFruit(Decoration d, int fruit);

// Writes "CakeCreamType", "CakeFruitsInType" and "CakeFruitsOutType" (in this order), then flushes.
void SaveAll(const Decoration& d);
// Writes "CakeFruitsInType" and "CakeFruitsOutType", then flushes.
void SaveFruits(const Decoration& d);
// Bare: all three parts NASHI, written and flushed first, then in the game state.
void Reset();

// The cake item is held: neither never taken nor used up.
bool CakeIsHeld();

// The item close-up of a change: `itemCameraGrp` is the close-up group below the object tagged
// "RoomController" (children "itemBG" and "itemObj").
// Shows the group without its background and has the item manager make the cake model under
// "itemObj" (what was there before goes); the model shows the decoration of the game state.
void DispItemCake(const engine::ObjectHandle& itemCameraGrp);
// The model goes, the group hides, its background comes back.
void UnDispItemCake(const engine::ObjectHandle& itemCameraGrp);
// The topping sound and the sparkle "EFF_Topping" from the effect pool, in front of the close-up.
void DispSoundEffect();
// The close-up group, found below the object tagged "RoomController" (logged when missing).
engine::ObjectHandle FindItemCameraGrp(const char* who);

// The sparkle's template in the pool "Effect".
inline constexpr const char* kToppingEffect = "Effect/EFF_Topping";

}  // namespace kissa::cake
