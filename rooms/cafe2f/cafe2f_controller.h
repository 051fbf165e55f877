#pragma once
// The upstairs room's script, on the persistent room object tagged "Cafe2FController": the cafe
// with the guests' tables, the stairs with their gate and handrail, and the kitchen.
//
// "SetInitRoom" (sent by the room builder whenever the room is built, after the shop's) lays the
// whole room out from the saved progress: doors, gate, guests, bowl, oven, plates, sponges, desk
// dials, toppings, baskets, served cakes, coins, handrail, forks. It starts nothing, moves no
// camera and plays no sound. It writes saved state in two cases only: a fresh sponge laid out
// resets the cake decoration (its three keys), and a guest served but still seated leaves now
// (its moved flag, 98 to 101).
//
// The kitchen's cut-scenes (ingredients into the bowl, the mixer, the batter on the plate, the
// plate into the oven, the firing, the sponges set out) are routines of this component started by
// messages of the scene content; each runs to its end whatever screen is shown meanwhile, takes no
// input lock of its own and ends by moving to a fixed screen. They save nothing: the screen or tap
// area that starts one has saved its flag and used its item up already, and the restore shows the
// same end state from the flags.
//
// Every object made here is destroyed before it is made again, by tag (guests, baskets, served
// cakes) or through the field that keeps it (plates, coins, sleep effect), so any number of
// restores leaves one copy of each. Positions are world positions of the room scene.
//
// Files: the restore and the placements here and in cafe2f_controller.cpp, the kitchen in
// cafe2f_kitchen.cpp; the serving of the guests and the deliveries extend the same class.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace kissa {

class Cafe2FController : public engine::Component {
    KISSA_COMPONENT(Cafe2FController, engine::Component)
public:
    // Found: looked up below the room object when the component is created. Template: a setting
    // of the scene content. Instance: a copy this component made and keeps to destroy it later.
    engine::ObjectHandle m_GateBarObj;            // found "cafe2f_gate_bar"; open = local (0, 0, 90)
    engine::TemplateRef m_CharaSaruTemplate;      // the monkey (tag "CharaSaru")
    engine::TemplateRef m_CharaUsagiTemplate;     // the rabbit
    engine::TemplateRef m_CharaKoaraTemplate;     // the koala
    engine::TemplateRef m_CharaNekoTemplate;      // the cat
    engine::ObjectHandle m_UsedHakurikikoObj;     // found: the used flour, beside the bowl
    engine::ObjectHandle m_UsedMilkObj;           // found
    engine::ObjectHandle m_UsedSatoObj;           // found
    engine::ObjectHandle m_UsedTamagoObj;         // found
    engine::ObjectHandle m_UsedButterObj;         // found
    engine::ObjectHandle m_CakeKijiBowlObj;       // found: the mixed batter in the bowl
    engine::ObjectHandle m_OvenPlateCakeKijiObj;  // found: the batter on the oven plate
    engine::TemplateRef m_AnimeUseItemButterTemplate;
    engine::TemplateRef m_AnimeUseItemTamagoTemplate;  // one egg, with AnimeUseItemTamago
    engine::TemplateRef m_AnimeUseItemHakurikikoTemplate;
    engine::TemplateRef m_AnimeUseItemMilkTemplate;
    engine::TemplateRef m_AnimeUseItemSatoTemplate;
    engine::TemplateRef m_AnimeUseItemSatoSpoonTemplate;  // child "anime_use_item_sato_spoon_sato"
    engine::TemplateRef m_AnimeItemHandMixerTemplate;     // children "hand_mixer_beaterL", "...R"
    engine::TemplateRef m_EffSatoTemplate;
    engine::TemplateRef m_EffHakurikikoTemplate;
    engine::ObjectHandle m_OvenSwitchGRPObj;  // found: the switch panel as plain decoration
    engine::ObjectHandle m_OvenSwitchObj;     // found: the working panel, buttons 1-5 below it
    engine::ObjectHandle m_OvenHatchObj;      // found: closed = no local rotation, open = (0, 0, -90)
    engine::TemplateRef m_AnimeItemOvenPlateTemplate;  // the plate with batter inside the oven
    engine::ObjectHandle m_AnimeItemOvenPlateObj;      // instance
    engine::TemplateRef m_OvenFireTemplate;
    engine::TemplateRef m_GetItemOvenPlateYaitaTemplate;  // the baked plate, to be picked up
    engine::ObjectHandle m_GetItemOvenPlateYaitaObj;      // instance
    engine::TemplateRef m_EffOvenSteamTemplate;
    engine::ObjectHandle m_CakeSpongeGRPObj;      // found: the six sponges laid out
    engine::TemplateRef m_CakeSpongeTemplate;     // one sponge that drops (tag "CakeSponge")
    engine::ObjectHandle m_ToppingIchigoObj;      // found
    engine::ObjectHandle m_GetItemCakeSpongeObj;  // found: the sponge waiting to be taken
    engine::TemplateRef m_CharaBirdTemplate;
    engine::TemplateRef m_ItemIchigoKagoTemplate;     // tag "IchigoKago"
    engine::TemplateRef m_ItemMuscatKagoTemplate;     // tag "muscatKago"
    engine::TemplateRef m_ItemKiwiKagoTemplate;       // tag "kiwiKago"
    engine::TemplateRef m_ItemBlueberryKagoTemplate;  // tag "blueberryKago"
    engine::TemplateRef m_HoleCakeSaruTemplate;       // tag "HoleCake", child "cafe2f_hole_cake_saru_eat"
    engine::TemplateRef m_HoleCakeUsagiTemplate;
    engine::TemplateRef m_HoleCakeKoaraTemplate;
    engine::TemplateRef m_HoleCakeNekoTemplate;
    engine::TemplateRef m_GetItemCoinTemplate;
    engine::ObjectHandle m_GetItemCoin1Obj;  // instance: on the cat's table
    engine::ObjectHandle m_GetItemCoin2Obj;  // instance: the rabbit's
    engine::ObjectHandle m_GetItemCoin3Obj;  // instance: the koala's
    engine::ObjectHandle m_GetItemCoin4Obj;  // instance: the monkey's
    engine::ObjectHandle m_ForkSaruObj;      // found
    engine::ObjectHandle m_ForkUsagiObj;     // found
    engine::ObjectHandle m_ForkKoaraObj;     // found
    engine::ObjectHandle m_ForkNekoObj;      // found
    engine::ObjectHandle m_KaidanTesuriObj;  // found: the stair handrail
    engine::TemplateRef m_EffDobutsuHeartTemplate;
    engine::ObjectHandle m_CakeEatSaruObj;          // instance: the eaten part of the served cake
    engine::ObjectHandle m_CakeEatUsagiObj;         // instance
    engine::ObjectHandle m_CakeEatKoaraObj;         // instance
    engine::ObjectHandle m_CakeEatNekoObj;          // instance
    engine::ObjectHandle m_ToppingBlueberryAddObj;  // found
    engine::ObjectHandle m_ToppingKiwiAddObj;       // found
    engine::ObjectHandle m_ToppingMuscatAddObj;     // found
    engine::TemplateRef m_EffSleepTemplate;
    engine::ObjectHandle m_EffSleepObj;  // instance: over the sleeping koala

    static void bind(engine::Binder<Cafe2FController>& b) {
        using C = Cafe2FController;
        b.setting("m_CharaSaruTemplate", &C::m_CharaSaruTemplate);
        b.setting("m_CharaUsagiTemplate", &C::m_CharaUsagiTemplate);
        b.setting("m_CharaKoaraTemplate", &C::m_CharaKoaraTemplate);
        b.setting("m_CharaNekoTemplate", &C::m_CharaNekoTemplate);
        b.setting("m_AnimeUseItemButterTemplate", &C::m_AnimeUseItemButterTemplate);
        b.setting("m_AnimeUseItemTamagoTemplate", &C::m_AnimeUseItemTamagoTemplate);
        b.setting("m_AnimeUseItemHakurikikoTemplate", &C::m_AnimeUseItemHakurikikoTemplate);
        b.setting("m_AnimeUseItemMilkTemplate", &C::m_AnimeUseItemMilkTemplate);
        b.setting("m_AnimeUseItemSatoTemplate", &C::m_AnimeUseItemSatoTemplate);
        b.setting("m_AnimeUseItemSatoSpoonTemplate", &C::m_AnimeUseItemSatoSpoonTemplate);
        b.setting("m_AnimeItemHandMixerTemplate", &C::m_AnimeItemHandMixerTemplate);
        b.setting("m_EffSatoTemplate", &C::m_EffSatoTemplate);
        b.setting("m_EffHakurikikoTemplate", &C::m_EffHakurikikoTemplate);
        b.setting("m_AnimeItemOvenPlateTemplate", &C::m_AnimeItemOvenPlateTemplate);
        b.setting("m_OvenFireTemplate", &C::m_OvenFireTemplate);
        b.setting("m_GetItemOvenPlateYaitaTemplate", &C::m_GetItemOvenPlateYaitaTemplate);
        b.setting("m_EffOvenSteamTemplate", &C::m_EffOvenSteamTemplate);
        b.setting("m_CakeSpongeTemplate", &C::m_CakeSpongeTemplate);
        b.setting("m_CharaBirdTemplate", &C::m_CharaBirdTemplate);
        b.setting("m_ItemIchigoKagoTemplate", &C::m_ItemIchigoKagoTemplate);
        b.setting("m_ItemMuscatKagoTemplate", &C::m_ItemMuscatKagoTemplate);
        b.setting("m_ItemKiwiKagoTemplate", &C::m_ItemKiwiKagoTemplate);
        b.setting("m_ItemBlueberryKagoTemplate", &C::m_ItemBlueberryKagoTemplate);
        b.setting("m_HoleCakeSaruTemplate", &C::m_HoleCakeSaruTemplate);
        b.setting("m_HoleCakeUsagiTemplate", &C::m_HoleCakeUsagiTemplate);
        b.setting("m_HoleCakeKoaraTemplate", &C::m_HoleCakeKoaraTemplate);
        b.setting("m_HoleCakeNekoTemplate", &C::m_HoleCakeNekoTemplate);
        b.setting("m_GetItemCoinTemplate", &C::m_GetItemCoinTemplate);
        b.setting("m_EffDobutsuHeartTemplate", &C::m_EffDobutsuHeartTemplate);
        b.setting("m_EffSleepTemplate", &C::m_EffSleepTemplate);

        // The restore and the placements it shares with the serving and the deliveries.
        b.message("SetInitRoom", &C::SetInitRoom);
        b.message("DispDobutsuChara", &C::DispDobutsuChara);
        b.message("DeleteDobutsuChara", &C::DeleteDobutsuChara);
        b.message("DeleteSaru", &C::DeleteSaru);
        b.message("DeleteUsagi", &C::DeleteUsagi);
        b.message("DeleteKoara", &C::DeleteKoara);
        b.message("DeleteNeko", &C::DeleteNeko);
        b.message("DispIdoSaru", &C::DispIdoSaru);
        b.message("DispIdoUsagi", &C::DispIdoUsagi);
        b.message("DispIdoKoara", &C::DispIdoKoara);
        b.message("DispIdoNeko", &C::DispIdoNeko);
        b.message("DispHoleCakeSaru", &C::DispHoleCakeSaru);
        b.message("DispHoleCakeUsagi", &C::DispHoleCakeUsagi);
        b.message("DispHoleCakeKoara", &C::DispHoleCakeKoara);
        b.message("DispHoleCakeNeko", &C::DispHoleCakeNeko);
        b.message("DeleteTableCoin", &C::DeleteTableCoin);
        b.message("DeleteTableCoin1", &C::DeleteTableCoin1);
        b.message("DeleteTableCoin2", &C::DeleteTableCoin2);
        b.message("DeleteTableCoin3", &C::DeleteTableCoin3);
        b.message("DeleteTableCoin4", &C::DeleteTableCoin4);
        b.message("DispGetItemCoin", &C::DispGetItemCoin);
        b.message("DispGetItemCoin1", &C::DispGetItemCoin1);
        b.message("DispGetItemCoin2", &C::DispGetItemCoin2);
        b.message("DispGetItemCoin3", &C::DispGetItemCoin3);
        b.message("DispGetItemCoin4", &C::DispGetItemCoin4);
        b.message("CheckMoveSaruAndUsagi", &C::CheckMoveSaruAndUsagi);
        b.message("CheckMoveKoaraAndNeko", &C::CheckMoveKoaraAndNeko);
        b.message("DispKaidanTesuri", &C::DispKaidanTesuri);
        b.message("UnDispKaidanTesuri", &C::UnDispKaidanTesuri);
        b.message("DeleteGetItemOvenPlateYaita", &C::DeleteGetItemOvenPlateYaita);
        b.message("DispGetItemCakeSponge", &C::DispGetItemCakeSponge);
        b.message("DeleteIchigoKago", &C::DeleteIchigoKago);
        b.message("DeleteMuscatKago", &C::DeleteMuscatKago);
        b.message("DeleteKiwiKago", &C::DeleteKiwiKago);
        b.message("DeleteBlueberryKago", &C::DeleteBlueberryKago);
        b.message("DispToppingIchigo", &C::DispToppingIchigo);
        b.message("DispToppingMuscatAdd", &C::DispToppingMuscatAdd);
        b.message("DispToppingKiwiAdd", &C::DispToppingKiwiAdd);
        b.message("DispToppingBlueberryAdd", &C::DispToppingBlueberryAdd);

        // The kitchen's cut-scenes (each returns at once; its routine plays on).
        b.message("UseItemHakurikiko", &C::UseItemHakurikiko);
        b.message("UseItemSato", &C::UseItemSato);
        b.message("UseItemTamago", &C::UseItemTamago);
        b.message("UseItemMilk", &C::UseItemMilk);
        b.message("UseItemButter", &C::UseItemButter);
        b.message("UseItemHandMixer", &C::UseItemHandMixer);
        b.message("UseItemCakeKiji", &C::UseItemCakeKiji);
        b.message("SetItemOvenPlateToOven", &C::SetItemOvenPlateToOven);
        b.message("FireOven", &C::FireOven);
        b.message("SetCakeSponge", &C::SetCakeSponge);
        b.message("UnDispGetItemCakeSponge", &C::UnDispGetItemCakeSponge);

        // The serving of the guests (cafe2f_serving.cpp).
        b.message("SetTableCakeSaru", &C::SetTableCakeSaru);
        b.message("SetTableCakeUsagi", &C::SetTableCakeUsagi);
        b.message("SetTableCakeKoara", &C::SetTableCakeKoara);
        b.message("SetTableCakeNeko", &C::SetTableCakeNeko);
        b.message("CheckDeleteItemPalletKnife", &C::CheckDeleteItemPalletKnife);
        b.message("CheckMoveDobutsu", &C::CheckMoveDobutsu);
        b.message("SetClearDobutu", &C::SetClearDobutu);

        // The gate and the bird deliveries (cafe2f_deliveries.cpp).
        b.message("OpenGateBar", &C::OpenGateBar);
        b.message("HakobuBird", &C::HakobuBird);
        b.message("HakobuMuscatBird", &C::HakobuMuscatBird);
        b.message("HakobuKiwiBird", &C::HakobuKiwiBird);
        b.message("HakobuBlueberryBird", &C::HakobuBlueberryBird);
        b.message("TobisaruBird", &C::TobisaruBird);
    }

    // The guests, in the order the restore places them.
    enum Guest { SARU, USAGI, KOARA, NEKO, GUEST_COUNT };

    // --- the restore and the placements (cafe2f_controller.cpp) ------------------------------
    void SetInitRoom();
    // Each guest seated, or at its after-eating place once it has eaten.
    void DispDobutsuChara();
    void DeleteDobutsuChara();
    void DeleteSaru() { DeleteGuest(SARU); }
    void DeleteUsagi() { DeleteGuest(USAGI); }
    // Also the sleep effect over it.
    void DeleteKoara() { DeleteGuest(KOARA); }
    void DeleteNeko() { DeleteGuest(NEKO); }
    void DispIdoSaru() { DispIdo(SARU); }
    void DispIdoUsagi() { DispIdo(USAGI); }
    // Asleep in its chair, with the sleep effect above it.
    void DispIdoKoara() { DispIdo(KOARA); }
    void DispIdoNeko() { DispIdo(NEKO); }
    // The served cake on the guest's table (nothing before it is served); its eaten part shows
    // until the guest has moved. An earlier cake stays: the restore removes them all first.
    void DispHoleCakeSaru() { DispHoleCake(SARU); }
    void DispHoleCakeUsagi() { DispHoleCake(USAGI); }
    void DispHoleCakeKoara() { DispHoleCake(KOARA); }
    void DispHoleCakeNeko() { DispHoleCake(NEKO); }
    // Coin n: 1 on the cat's table, 2 the rabbit's, 3 the koala's, 4 the monkey's.
    void DeleteTableCoin();
    void DeleteTableCoin1() { DeleteTableCoinOf(NEKO); }
    void DeleteTableCoin2() { DeleteTableCoinOf(USAGI); }
    void DeleteTableCoin3() { DeleteTableCoinOf(KOARA); }
    void DeleteTableCoin4() { DeleteTableCoinOf(SARU); }
    void DispGetItemCoin();
    // The coin lies on the table once its guest has moved, until it is taken.
    void DispGetItemCoin1() { DispGetItemCoinOf(NEKO); }
    void DispGetItemCoin2() { DispGetItemCoinOf(USAGI); }
    void DispGetItemCoin3() { DispGetItemCoinOf(KOARA); }
    void DispGetItemCoin4() { DispGetItemCoinOf(SARU); }
    // A guest served but still seated leaves its seat now (only once the sponges are laid out).
    void CheckMoveSaruAndUsagi();
    void CheckMoveKoaraAndNeko();
    void DispKaidanTesuri();
    void UnDispKaidanTesuri();
    void DeleteGetItemOvenPlateYaita();
    // A fresh sponge to take: the cake decoration back to bare (its keys written first).
    void DispGetItemCakeSponge();
    void DeleteIchigoKago();
    void DeleteMuscatKago();
    void DeleteKiwiKago();
    void DeleteBlueberryKago();
    void DispToppingIchigo();
    void DispToppingMuscatAdd();
    void DispToppingKiwiAdd();
    void DispToppingBlueberryAdd();

    // --- the kitchen (cafe2f_kitchen.cpp) -----------------------------------------------------
    void UseItemHakurikiko();       // 5.0 s, then screen 730
    void UseItemSato();             // 8.3 s, then 730
    void UseItemTamago();           // 2.5 s, then 730
    void UseItemMilk();             // 4.5 s, then 730
    void UseItemButter();           // 2.0 s, then 730
    void UseItemHandMixer();        // 5.5 s, then 736
    void UseItemCakeKiji();         // 2.0 s, then 750
    void SetItemOvenPlateToOven();  // 4.3 s, then 763 a second later
    void FireOven();                // 7.8 s, then 767 half a second later
    void SetCakeSponge();           // 4.0 s, then 830
    void UnDispGetItemCakeSponge();

    engine::Routine CoUseItemHakurikiko();
    engine::Routine CoUseItemSato();
    // One spoonful of sugar (3.3 s of tweens that play on after the routine has ended).
    engine::Routine CoDoAnimeSpoon(engine::ObjectHandle spoon);
    // Hides the sugar on the spoon half a second after a tip.
    engine::Routine UnDispSpoonSato(engine::ObjectHandle spoonSato);
    engine::Routine CoUseItemTamago();
    engine::Routine CoUseItemMilk();
    engine::Routine CoUseItemButter();
    // A knob of butter drops into the bowl.
    void AnimeButter();
    engine::Routine CoUseItemHandMixer();
    engine::Routine CoFireOven();
    engine::Routine CoSetCakeSponge();
    // Waits, then moves to the screen.
    engine::Routine CoMoveScreen(int screenNo, float wait);
    engine::Routine CoPlayOpenOvenSound();

    // --- serving the guests (cafe2f_serving.cpp) ----------------------------------------------
    // The served cake on the guest's table (its served flag set by the order screen), the guest
    // smiles, a heart, the accept sound, then the guest's next screen (912, 922, 962, 972).
    void SetTableCakeSaru() { SetTableCake(SARU); }
    void SetTableCakeUsagi() { SetTableCake(USAGI); }
    void SetTableCakeKoara() { SetTableCake(KOARA); }
    void SetTableCakeNeko() { SetTableCake(NEKO); }
    // Once all four are served: the pallet knife used up, event 111, the mouse to the cafe below.
    void CheckDeleteItemPalletKnife();
    void CheckMoveDobutsu();
    // The four guests standing on the landing for the clear screen; no flag is read.
    void SetClearDobutu();

    // --- the gate and the deliveries (cafe2f_deliveries.cpp) ----------------------------------
    // The guests take their seats, the bar swings up in 0.8 s, then screen 707.
    void OpenGateBar();
    // A bird flies a basket in, drops it by the counter and leaves: screen 851 after 8 s.
    void HakobuBird();
    void HakobuMuscatBird();
    void HakobuKiwiBird();
    void HakobuBlueberryBird();
    // The bird flies off (3 s), is destroyed and the basket screen follows.
    void TobisaruBird(const engine::ObjectHandle& bird);

    // The part of the bird's left foot that carries the basket.
    static constexpr const char* kBirdFoot = "Abird/Bone/upLeg.L/lowLeg.L/lowLeg.L_end";

    // Where the restore puts the plate with batter (inside the oven) and the baked plate (out
    // on the lowered hatch); the firing makes the baked plate inside and slides it out.
    static inline const glm::vec3 kOvenPlateInside{-6.433f, 5.006f, 1.526f};
    static inline const glm::vec3 kOvenPlateOutside{-5.844f, 5.006f, 1.526f};

protected:
    void awake() override;

private:
    void DeleteGuest(Guest g);
    void DispIdo(Guest g);
    void DispHoleCake(Guest g);
    void DeleteTableCoinOf(Guest g);
    void DispGetItemCoinOf(Guest g);
    void CheckMove(Guest first, Guest second);
    // The guest's copy at a place, with rotation (0, yaw, 0), told `message`; null without one.
    engine::SceneObject* PlaceGuest(Guest g, const glm::vec3& at, float yaw, const char* message);
    void PlaceBaskets();
    void SetTableCake(Guest g);
    void Hakobu(int basket);

    // A copy of a template at a world position and rotation; null (logged) without the template.
    engine::SceneObject* Create(const engine::TemplateRef& t, const char* field, const glm::vec3& at,
                                const glm::vec3& euler = glm::vec3(0.f));
    engine::ObjectHandle Found(const char* path);
};

// What the room script knows of each guest: its flags, its copies and its places.
struct Cafe2FGuestSpots {
    const char* tag;     // the lookup tag of its copies
    int servedEvent;     // a matching cake served
    int movedEvent;      // has eaten and left its seat
    int coinTakenEvent;  // its coin picked up
    engine::TemplateRef Cafe2FController::*chara;
    glm::vec3 seat;
    float seatYaw;
    glm::vec3 place;  // after eating
    float placeYaw;
    const char* placeMessage;
    engine::TemplateRef Cafe2FController::*holeCake;
    glm::vec3 cakeSpot;
    const char* eatenChild;  // the part of the served cake that is eaten
    engine::ObjectHandle Cafe2FController::*cakeEat;
    glm::vec3 coinSpot;
    engine::ObjectHandle Cafe2FController::*coin;
    engine::ObjectHandle Cafe2FController::*fork;
    glm::vec3 heartSpot;  // the heart effect of its serve
    int screenAfterCake;  // where its serve message ends
    glm::vec3 clearSpot;  // standing on the landing on the clear screen
    float clearYaw;
};

// Indexed by Cafe2FController::Guest.
const std::array<Cafe2FGuestSpots, Cafe2FController::GUEST_COUNT>& Cafe2FGuests();

}  // namespace kissa
