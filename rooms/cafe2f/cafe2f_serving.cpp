// The serving of the guests: the cake on the table once an order screen has served it, the knife
// that leaves with the fourth serve, the move check the scene content asks for, and the four
// guests standing on the landing for the clear screen.
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "rooms/cafe2f/cafe2f_support.h"

namespace kissa {

namespace {

using namespace cafe2f;
using AC = ApplicationController;

constexpr int kAllServed = 111;

}  // namespace

void Cafe2FController::SetTableCake(Guest g) {
    const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
    // One served cake a table: a message sent again must not leave the first cake under a second
    // one. The tag "HoleCake" is shared by the four tables, so this guest's cake is the one at its
    // spot.
    for (engine::SceneObject* o : engine::world().findAllWithTag("HoleCake"))
        if (glm::distance(o->transform().position(), s.cakeSpot) < 0.01f) engine::world().destroy(o);
    (this->*s.cakeEat).reset();
    DispHoleCake(g);
    engine::world().sendToTag(s.tag, "PlayAnimeSmile");
    Create(m_EffDobutsuHeartTemplate, "m_EffDobutsuHeartTemplate", s.heartSpot);
    SendToTagRequired("AudioMixerController", "PlayDobutsuOKSound");
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(s.screenAfterCake));
}

void Cafe2FController::CheckDeleteItemPalletKnife() {
    for (const Cafe2FGuestSpots& s : Cafe2FGuests())
        if (!IsEventSet(s.servedEvent)) return;
    // Once only: the serve that completes the four, not a later stray check.
    if (IsEventSet(kAllServed)) return;
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(int(Const::Item::CAKE_PALLET_KNIFE)));
    AC::SaveEventInfoProc(kAllServed);
    SendToTagRequired("ShopController", "DispCafe1FNezumi");
}

void Cafe2FController::CheckMoveDobutsu() {
    CheckMoveSaruAndUsagi();
    CheckMoveKoaraAndNeko();
}

void Cafe2FController::SetClearDobutu() {
    DeleteDobutsuChara();
    for (int g = 0; g < GUEST_COUNT; ++g) {
        const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
        PlaceGuest(Guest(g), s.clearSpot, s.clearYaw, "PlayAnimeIdle");
    }
    UnDispKaidanTesuri();
    Show(m_GateBarObj, false);
}

}  // namespace kissa
