// The shop's restore and the displays it shares with the sequences (shop_controller_sequences.cpp).
#include "rooms/shop/shop_controller.h"

#include <string>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/object_handles.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/iro_awase.h"
#include "rooms/shop/tenbin_coins.h"

namespace kissa {

// Puts the shop's objects into the state the saved event flags and coin count describe, and
// creates or removes the mouse, its chair, the cake and the flames. Creation comes first: awake
// walks the Lookups table and fills the handles that the other methods read. SetInitRoom then
// works through the room prop by prop, calling the Disp... methods that are also bound as
// messages. Created objects are kept in handles, so that a later display or restore can destroy
// them before making new ones.
KISSA_REGISTER(ShopController)

namespace {

using AC = ApplicationController;

// An empty handle is passed over, so one missing object does not stop the rest of the restore.
void setLocalEuler(const engine::ObjectHandle& h, const glm::vec3& euler) {
    if (engine::SceneObject* o = h.get()) o->transform().setLocalEulerAngles(euler);
}

// The lamp's two colours (8-bit red and green; emission as the content's materials take it).
constexpr glm::vec4 kLampRed{1.f, 0.f, 0.f, 1.f};
constexpr glm::vec3 kLampRedEmission{0.9716f, 0.f, 0.f};
constexpr glm::vec4 kLampGreen{0.f, 1.f, 0.f, 1.f};
constexpr glm::vec3 kLampGreenEmission{0.1021f, 0.9725f, 0.f};

// A rotation local to the lid's parent, used when flag 12 is set.
constexpr glm::vec3 kHakoFutaOpen{-40.f, 0.f, 0.f};
// Replaces z alone; x and y stay those of the closed position recorded at creation.
constexpr float kSaigoHikidashiOutZ = 0.697f;

// Where the mouse and its things stand.
constexpr glm::vec3 kNezumiIsuPos{1.244308f, 1.251635f, -2.757241f};
constexpr glm::vec3 kNezumiIsuEuler{0.f, -50.f, 0.f};
// Relative to the chair, because the mouse is created as its child there; the cafe and sleep
// positions below are room coordinates.
constexpr glm::vec3 kNezumiOnIsuLocalPos{0.f, 0.0697f, 0.f};
constexpr glm::vec3 kNezumiCafePos{5.5862f, 0.9598f, -5.3808f};
constexpr glm::vec3 kNezumiCafeEuler{0.f, -59.95f, 0.f};
constexpr glm::vec3 kNezumiSleepPos{5.519f, 0.89f, -5.164f};
constexpr glm::vec3 kNezumiSleepEuler{0.f, 10.91f, 0.f};
// Applied in CreateNezumi, so the mouse on the chair keeps the scale it is created with.
constexpr float kNezumiCafeScale = 1.2f;
constexpr glm::vec3 kCakeCheesePos{5.927f, 1.038f, -5.315f};
constexpr glm::vec3 kCakeCheeseEuler{0.f, 117.28f, 0.f};
constexpr glm::vec3 kCakeCheeseZangaiPos{5.93f, 1.038f, -5.335f};
constexpr glm::vec3 kCakeCheeseZangaiEuler{0.f, 171.94f, 0.f};

// The drawers and doors of the shop, in the order the restore puts them back.
constexpr const char* kShopPropTags[] = {"Hikidashi1", "Hikidashi2", "Hikidashi3", "Hikidashi5",
                                         "Hiraki1",    "Hiraki4",    "Hiraki5"};

// Child names below m_HondanaHakoButtonObj, searched for at every colour reset rather than kept as
// handles.
constexpr const char* kHakoButtonNames[] = {
    "hondana_hako_button1U", "hondana_hako_button1D", "hondana_hako_button2U", "hondana_hako_button2D",
    "hondana_hako_button3U", "hondana_hako_button3D", "hondana_hako_button4U", "hondana_hako_button4D"};

}  // namespace

// Built on the first call and shared from then on. Each entry pairs a path with a setter, and the
// setter must accept an empty handle, because awake passes one for a missing object.
const std::vector<ShopController::Lookup>& ShopController::Lookups() {
    static const std::vector<Lookup> table = [] {
        using H = engine::ObjectHandle;
        std::vector<Lookup> t;
        // The setter captures the member pointer by value, since it outlives this helper; the
        // reference to t is used just while the table is being built.
        const auto one = [&t](std::string path, H ShopController::*field) {
            t.push_back({std::move(path), [field](ShopController& s, H h) { s.*field = h; }});
        };
        one("NoBakeStaticObj/FlashRoom", &ShopController::m_FlashRoomObj);
        one("shop_hondana_hako_futa", &ShopController::m_HondanaHakoFutaObj);
        one("shop_hondana_hako_futa/hondana_hako_buttonGRP", &ShopController::m_HondanaHakoButtonGRPObj);
        one("shop_hondana_hako_futa/hondana_hako_button", &ShopController::m_HondanaHakoButtonObj);
        // Keeps the renderer instead of the object. The error here covers an object without a
        // renderer; a missing object has already been logged by awake.
        t.push_back({"NoBakeStaticObj/shop_card_reader/shop_card_reader_lamp", [](ShopController& s, H h) {
                         engine::SceneObject* lamp = h.get();
                         s.m_CardReaderLampRenderer = engine::Handle<engine::Renderer>(
                             lamp ? lamp->getComponent<engine::Renderer>() : nullptr);
                         if (lamp && !s.m_CardReaderLampRenderer)
                             engine::Log::error("ShopController: no renderer on " + lamp->path());
                     }});
        one("NoBakeStaticObj/shop_regi_button_GRP", &ShopController::m_RegiButtonGRPObj);
        one("NoBakeStaticObj/shop_regi_button_GRP_unlock", &ShopController::m_RegiButtonGRPUnlockObj);
        one("shop_regi_button", &ShopController::m_RegiButtonObj);
        one("NoBakeStaticObj/shop_jigsaw_puzzle", &ShopController::m_JigsawPuzzleObj);
        // Paths count from 1 and the array from 0: i = 0 stores "set_item_jigsaw1" in
        // m_SetItemJigsawObj[0]. The setter needs its own copy of i because it runs after the loop
        // has ended.
        for (size_t i = 0; i < 4; ++i)
            t.push_back({"NoBakeStaticObj/shop_jigsaw_puzzle/set_item_jigsaw" + std::to_string(i + 1),
                         [i](ShopController& s, H h) { s.m_SetItemJigsawObj[i] = h; }});
        one("NoBakeStaticObj/shop_jigsaw_picture", &ShopController::m_JigsawPictureObj);
        one("shop_jigsaw_picture_door", &ShopController::m_JigsawPictureDoorObj);
        one("NoBakeStaticObj/shop_jigsaw_puzzle_moeru", &ShopController::m_JigsawPuzzleMoeruObj);
        one("NoBakeStaticObj/shop_candle_cup_ugokumae", &ShopController::m_CandleCupUgokanaiObj);
        one("NoBakeStaticObj/shop_candle_cup_ugoitaato", &ShopController::m_CandleCupUgoitaatoObj);
        one("NoBakeStaticObj/candle_fire", &ShopController::m_CandleFireObj);
        one("NoBakeStaticObj/cafe1f_nezumi_sara", &ShopController::m_NezumiSaraObj);
        // The same shift by one as for the jigsaw pieces. The coins lie below the right pan, which
        // itself lies below the beam.
        for (size_t i = 0; i < TENBIN_COIN_SLOTS; ++i)
            t.push_back({"shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraR/set_tenbin_coin" +
                             std::to_string(i + 1),
                         [i](ShopController& s, H h) { s.m_TenbinCoinObj[i] = h; }});
        one("shop_hondana_hiraku/shop_tenbin_arm", &ShopController::m_TenbinArmObj);
        one("shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraR", &ShopController::m_TenbinSaraRObj);
        one("shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraL", &ShopController::m_TenbinSaraLObj);
        // The closed position has to be read here, before a restore or sequence moves the drawer,
        // as SetInitRoom computes from it later. With no drawer it stays at zero and is not used
        // by the restore.
        t.push_back({"shop_hondana_hiraku/shop_hondana_saigo_shikake_hikidashi", [](ShopController& s, H h) {
                         s.m_SaigoShikakeHikidashiObj = h;
                         if (engine::SceneObject* d = h.get())
                             s.m_SaigoShikakeHikidashiPosBK = d->transform().localPosition();
                     }});
        one("shop_hondana_hiraku", &ShopController::m_HondanaHirakuObj);
        return t;
    }();
    return table;
}

// The setter runs even when nothing was found, so the field ends up empty and later calls can test
// it.
void ShopController::awake() {
    for (const Lookup& l : Lookups()) {
        engine::SceneObject* o = gameObject()->find(l.path);
        if (!o) engine::Log::error("ShopController: no \"" + l.path + "\" below " + gameObject()->path());
        l.keep(*this, engine::ObjectHandle(o));
    }
}

// Returns null for an unset template, with the name in what appearing just in that log line;
// callers check the result before keeping a handle. The Euler degrees are turned into a quaternion
// for the engine.
engine::SceneObject* ShopController::Create(const engine::TemplateRef& tmpl, const char* what,
                                            const glm::vec3& position, const glm::vec3& euler) {
    if (tmpl.empty()) {
        engine::Log::error(std::string("ShopController: no template set for ") + what);
        return nullptr;
    }
    return engine::resources().instantiate(tmpl.path, position, engine::quatFromEuler(euler));
}

// ---------------------------------------------------------------- the restore

void ShopController::SetInitRoom() {
    // Most steps write both the on and the off case, because the room may be rebuilt with fewer
    // flags set than it is showing now.
    engine::World& w = engine::world();
    // Reached by tag and not through a kept handle, so these props are absent from the Lookups
    // table.
    for (const char* tag : kShopPropTags) w.sendToAllWithTag(tag, "SetInitProc");

    SetActive(m_FlashRoomObj, false);

    // The zero rotation matters as much as the open one: it shuts a lid left open by an earlier
    // state.
    setLocalEuler(m_HondanaHakoFutaObj, IsEventSet(12) ? kHakoFutaOpen : glm::vec3(0.f));
    ResetColorHondanaHakoButton();
    DispHondanaHakoButtonGRP();

    if (IsEventSet(14))
        SetColorGreenCardLeaderLamp();
    else
        SetCardReaderLampColor(kLampRed, kLampRedEmission);

    DispRegiButtonGRP();

    // When flag 21 is set the placed pieces are left alone: they are children of the board, which
    // is switched off.
    if (IsEventSet(21)) {
        DispJigsawPictureObj();
    } else {
        SetActive(m_JigsawPuzzleObj, true);
        SetActive(m_JigsawPictureObj, false);
        SetActive(m_JigsawPictureDoorObj, false);
        // Pieces 1 to 4 follow flags 17 to 20: i = 0 reads flag 17 and i = 3 reads flag 20.
        for (size_t i = 0; i < m_SetItemJigsawObj.size(); ++i)
            SetActive(m_SetItemJigsawObj[i], IsEventSet(17 + int(i)));
    }

    SetActive(m_JigsawPuzzleMoeruObj, false);

    // Cleared before the mouse is placed, because DispCafe1FNezumi sets it to true in the sleeping
    // case and does not reset it otherwise.
    m_OnSleepNezumi = false;
    // Flag 111 is tested first, so with both 111 and 21 set the mouse is in the cafe and not on
    // its chair.
    if (IsEventSet(111))
        DispCafe1FNezumi();
    else if (IsEventSet(21))
        DispJigsawNezumi();
    else
        DeleteNezumiAndIsu();

    // Flames created by a sequence go away here; once the cups have moved, m_CandleFireObj shows
    // the fire instead.
    DeleteAllEffCandleCupFlame();
    const bool moved = IsEventSet(41);
    SetActive(m_CandleCupUgokanaiObj, !moved);
    SetActive(m_CandleCupUgoitaatoObj, moved);
    SetActive(m_CandleFireObj, moved);

    SetActive(m_NezumiSaraObj, IsEventSet(70));

    // Both are removed before choosing, since each display clears just its own kind. Otherwise a
    // cake from an earlier state could stand beside its remains.
    DestroyAndForget(m_SetItemCakeCheeseObj);
    DestroyAndForget(m_CakeCheeseZangaiObj);
    // Flag 71 takes precedence: with 70 and 71 both set, the remains are shown and not the cake.
    if (IsEventSet(71))
        DispCakeCheeseZangai();
    else if (IsEventSet(70))
        DispSetItemCakeCheese();

    // DispTenbinCoin switches coins on and none off, so the slots are cleared first.
    for (auto& coin : m_TenbinCoinObj) SetActive(coin, false);
    DispTenbinCoin();

    // Indexes tables of seven entries, so it must stay within 0 to 6. The pans hang below the beam
    // and turn against it: with two coins the beam is at -14 and the pans at +14, which keeps them
    // level.
    const size_t n = size_t(TenbinCoinsShown(AC::tenbinCoinCount));
    setLocalEuler(m_TenbinArmObj, {0.f, 0.f, m_TenbinArmKakudo[n]});
    setLocalEuler(m_TenbinSaraRObj, {0.f, 0.f, m_TenbinSaraKakudo[n]});
    setLocalEuler(m_TenbinSaraLObj, {0.f, 0.f, m_TenbinSaraKakudo[n]});

    // Starts from the recorded closed position, so repeated restores do not add up. The drawer
    // stands out while flag 80 is set and 87 is not; once 87 is set it is closed again.
    if (engine::SceneObject* d = m_SaigoShikakeHikidashiObj.get()) {
        glm::vec3 pos = m_SaigoShikakeHikidashiPosBK;
        if (IsEventSet(80) && !IsEventSet(87)) pos.z = kSaigoHikidashiOutZ;
        d->transform().setLocalPosition(pos);
    }

    // No flag is read for the bookshelf: a restore closes it whatever was saved.
    setLocalEuler(m_HondanaHirakuObj, glm::vec3(0.f));
}

// The palette is looked up at each call on an object outside the shop's own. If it is missing or
// empty, the method returns before touching a button, which also guards the front() below.
void ShopController::ResetColorHondanaHakoButton() {
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    auto* palette = room ? room->getComponent<ShikakeIroAwaseColor>() : nullptr;
    if (!palette || palette->m_Color.empty()) {
        engine::Log::error(
            "ShopController: no colours in ShikakeIroAwaseColor on the object tagged \"RoomController\"; "
            "the box lid's buttons keep theirs");
        return;
    }
    const glm::vec4 first = palette->m_Color.front().toFloat();
    engine::SceneObject* buttons = m_HondanaHakoButtonObj.get();
    // Returns silently because awake has already logged the missing object.
    if (!buttons) return;
    for (const char* name : kHakoButtonNames) {
        engine::SceneObject* b = buttons->findChild(name);
        engine::Renderer* r = b ? b->getComponent<engine::Renderer>() : nullptr;
        if (!r) {
            engine::Log::error(std::string("ShopController: no box lid button \"") + name +
                               "\" with a renderer");
            // One missing button is logged and the remaining ones are still coloured.
            continue;
        }
        r->material().setColor(engine::Material::kColor, first);
    }
}

void ShopController::DispHondanaHakoButtonGRP() {
    SetActive(m_HondanaHakoButtonGRPObj, true);
    SetActive(m_HondanaHakoButtonObj, false);
}

void ShopController::UnDispHondanaHakoButtonGRP() {
    SetActive(m_HondanaHakoButtonGRPObj, false);
    SetActive(m_HondanaHakoButtonObj, true);
}

// Base colour and emission are written together; changing one alone would leave the lamp glowing
// in its former colour. A lamp without a renderer is skipped, as it was logged at lookup.
void ShopController::SetCardReaderLampColor(const glm::vec4& color, const glm::vec3& emission) {
    engine::Renderer* r = m_CardReaderLampRenderer.get();
    if (!r) return;
    r->material().setColor(engine::Material::kColor, color);
    r->material().setColor(engine::Material::kEmissionColor, glm::vec4(emission, 1.f));
}

void ShopController::SetColorGreenCardLeaderLamp() {
    SetCardReaderLampColor(kLampGreen, kLampGreenEmission);
}

// Picks the look from flag 8 at each call, so it can also be used after UnDispRegiButtonGRP to
// return to the right look.
void ShopController::DispRegiButtonGRP() {
    const bool unlocked = IsEventSet(8);
    SetActive(m_RegiButtonGRPUnlockObj, unlocked);
    SetActive(m_RegiButtonGRPObj, !unlocked);
    SetActive(m_RegiButtonObj, false);
}

// Flag 8 plays no part here: both looks go, whichever was showing.
void ShopController::UnDispRegiButtonGRP() {
    SetActive(m_RegiButtonGRPObj, false);
    SetActive(m_RegiButtonGRPUnlockObj, false);
    SetActive(m_RegiButtonObj, true);
}

void ShopController::DispJigsawPictureObj() {
    SetActive(m_JigsawPuzzleObj, false);
    SetActive(m_JigsawPictureObj, true);
    SetActive(m_JigsawPictureDoorObj, true);
    // The rotation and m_OnOpenJigsawDoor are reset together, so that the state matches the closed
    // door.
    setLocalEuler(m_JigsawPictureDoorObj, glm::vec3(0.f));
    m_OnOpenJigsawDoor = false;
}

// ---------------------------------------------------------------- the mouse and its chair

// Each display replaces the copy it made before, so that no copy is left behind unkept.
void ShopController::DispNezumiIsu() {
    DestroyAndForget(m_NezumiIsuObj);
    if (engine::SceneObject* isu =
            Create(m_NezumiIsuTemplate, "the rocking chair", kNezumiIsuPos, kNezumiIsuEuler))
        m_NezumiIsuObj = isu->handle();
}

void ShopController::DeleteNezumiAndIsu() {
    DestroyAndForget(m_NezumiIsuObj);
    // The coin in its paw is a room object of its own: it goes with the mouse, or a restore that
    // places the mouse waiting with its coin again would leave two.
    if (engine::SceneObject* mouse = m_CharaNezumiObj.get()) engine::world().sendMessage(mouse, "DeleteCoin");
    // Destroyed last, because the mouse must still exist to receive "DeleteCoin".
    DestroyAndForget(m_CharaNezumiObj);
}

// The chair is made before the mouse, which becomes its child and takes its pose from it.
void ShopController::DispJigsawNezumi() {
    DeleteNezumiAndIsu();
    DispNezumiIsu();
    engine::SceneObject* isu = m_NezumiIsuObj.get();
    // The chair stays in place if the mouse's template is unset. Just that case is logged here,
    // since Create reports an unset chair template itself.
    if (!isu || m_CharaNezumiTemplate.empty()) {
        if (m_CharaNezumiTemplate.empty())
            engine::Log::error("ShopController: no template set for the mouse");
        return;
    }
    // Does not go through Create, which places objects at a room pose without a parent.
    engine::SceneObject* mouse = engine::resources().instantiate(m_CharaNezumiTemplate.path, isu);
    if (!mouse) return;
    m_CharaNezumiObj = mouse->handle();
    mouse->transform().setLocalPosition(kNezumiOnIsuLocalPos);
    // The identity rotation, w first: the mouse faces the way the chair does.
    mouse->transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    engine::world().sendMessage(mouse, "PlayAnimeIdleChair");
    // Sent to the chair here but not in DispCafe1FNezumi, where the chair is placed without this
    // message.
    engine::world().sendMessage(isu, "StartAnime");
}

// Overwrites m_CharaNezumiObj without destroying what it held, so the caller must run
// DeleteNezumiAndIsu first, as DispCafe1FNezumi does.
engine::SceneObject* ShopController::CreateNezumi(const glm::vec3& position, const glm::vec3& euler) {
    engine::SceneObject* mouse = Create(m_CharaNezumiTemplate, "the mouse", position, euler);
    if (!mouse) return nullptr;
    m_CharaNezumiObj = mouse->handle();
    mouse->transform().setLocalScale(glm::vec3(kNezumiCafeScale));
    return mouse;
}

void ShopController::DispCafe1FNezumi() {
    DeleteNezumiAndIsu();
    DispNezumiIsu();
    // Flag 71 is tested before 70: with 71 the mouse sleeps, with 70 alone it gets
    // "PlayAnimeCoinMati", and with neither "PlayAnimeIdleCafe".
    if (IsEventSet(71)) {
        m_OnSleepNezumi = true;
        if (engine::SceneObject* mouse = CreateNezumi(kNezumiSleepPos, kNezumiSleepEuler))
            engine::world().sendMessage(mouse, "PlayAnimeSleep");
        return;
    }
    if (engine::SceneObject* mouse = CreateNezumi(kNezumiCafePos, kNezumiCafeEuler))
        engine::world().sendMessage(mouse, IsEventSet(70) ? "PlayAnimeCoinMati" : "PlayAnimeIdleCafe");
}

// ---------------------------------------------------------------- candle flames, cheese cake, coins

void ShopController::DeleteAllEffCandleCupFlame() {
    // Clears the created flames in all the cup slots; the decoration flames in m_CandleFireObj are
    // not touched.
    for (auto& flame : m_EffCandleCupFlameObj) DestroyAndForget(flame);
}

// Leaves any remains standing; SetInitRoom clears both kinds before it calls this.
void ShopController::DispSetItemCakeCheese() {
    DestroyAndForget(m_SetItemCakeCheeseObj);
    if (engine::SceneObject* cake =
            Create(m_SetItemCakeCheeseTemplate, "the cheese cake", kCakeCheesePos, kCakeCheeseEuler))
        m_SetItemCakeCheeseObj = cake->handle();
}

void ShopController::DispCakeCheeseZangai() {
    DestroyAndForget(m_CakeCheeseZangaiObj);
    if (engine::SceneObject* remains = Create(m_CakeCheeseZangaiTemplate, "the cheese cake's remains",
                                              kCakeCheeseZangaiPos, kCakeCheeseZangaiEuler))
        m_CakeCheeseZangaiObj = remains->handle();
}

void ShopController::DispTenbinCoin() {
    // The same function gives SetInitRoom its tilt index, so coins and angle agree: a result of 3
    // shows slots 0 to 2 and goes with a beam angle of -10.5.
    const int n = TenbinCoinsShown(AC::tenbinCoinCount);
    for (int i = 0; i < n; ++i) SetActive(m_TenbinCoinObj[size_t(i)], true);
}

}  // namespace kissa
