/*
 * Rebuilds the upstairs room from the event flags and supplies the small show, place and delete
 * steps that messages call during play. SetInitRoom drives the whole rebuild and relies on the
 * handles that awake looked up. Guest work goes through shared methods taking a Guest, which read
 * tags, flags, positions and member pointers from the Cafe2FGuests table; the baskets are handled
 * the same way from kBaskets. Copies are removed before the flags decide whether new ones are due,
 * so a rebuild can take things away as well as add them. The check for guests who still have to
 * leave comes after the guests, cakes, coins and forks are placed, because it changes all four.
 */
#include "rooms/cafe2f/cafe2f_controller.h"

#include <string>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "rooms/cafe2f/cafe2f_support.h"
#include "rooms/screens/cake_decoration.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(Cafe2FController)

namespace {

using namespace cafe2f;
using AC = ApplicationController;
using C = Cafe2FController;

// A destroyed object still answers by tag until the frame ends, so code that makes a replacement
// right afterwards must work with the pointer it got back and not look the tag up again.
void destroyAllWithTag(const char* tag) {
    for (engine::SceneObject* o : engine::world().findAllWithTag(tag)) engine::world().destroy(o);
}

// A handle that resolves to no object is skipped silently; a child missing from the scene has been
// logged by Found already.
void setLocalEuler(const engine::ObjectHandle& h, const glm::vec3& euler) {
    if (engine::SceneObject* o = h.get()) o->transform().setLocalEulerAngles(euler);
}

// The baskets the tablet orders: bought and not yet taken, one waits at its spot.
struct Basket {
    // Serves as the lookup tag for destroying old copies and as the label in the log when the
    // template is empty.
    const char* tag;
    // A pointer to member, so the constant table can name a setting of the controller without an
    // instance; PlaceBaskets reads it as this->*b.basket.
    engine::TemplateRef Cafe2FController::*basket;
    int orderedEvent;
    int takenEvent;
    glm::vec3 spot;
};

// For the first row, event 54 set with 55 clear puts a basket at the spot; once 55 is set too, the
// next rebuild removes it and makes none.
const Basket kBaskets[] = {
    {"IchigoKago", &C::m_ItemIchigoKagoTemplate, 54, 55, {-1.273044f, 4.491f, -5.42807f}},
    {"muscatKago", &C::m_ItemMuscatKagoTemplate, 102, 103, {-0.98f, 4.491f, -5.657f}},
    {"kiwiKago", &C::m_ItemKiwiKagoTemplate, 105, 106, {-1.3177f, 4.4911f, -5.985f}},
    {"blueberryKago", &C::m_ItemBlueberryKagoTemplate, 108, 109, {-1.584f, 4.491f, -5.694f}},
};
constexpr float kBasketYaw = 334.6f;

// The guests are in the room only once this is set; before that the rebuild deletes them.
constexpr int kGateOpen = 23;
// The numbers do not follow the order of play: 97 without 42 is the plate waiting in the oven, 42
// without 50 is the baked plate waiting to be picked up.
constexpr int kPlateInOven = 97;
constexpr int kOvenFired = 42;
constexpr int kBakedPlateTaken = 50;
// Besides showing the sponges, this flag is the condition for served guests to leave their seats
// in CheckMove.
constexpr int kSpongesLaidOut = 51;

// Where the controller's sequences leave their cut-scenes.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({
    // OpenGateBar
    {706, {707}},
    // the ingredients into the bowl, the hand mixer
    {731, {730}},
    {732, {730}},
    {733, {730}},
    {734, {730}},
    {737, {730}},
    {735, {736}},
    // the batter on the plate, the plate into the oven, FireOven, SetCakeSponge
    {751, {750}},
    {761, {763}},
    {766, {767}},
    {829, {830}},
    // the bird deliveries
    {850, {851}},
    {855, {851}},
    {856, {851}},
    {857, {851}},
    // a guest served
    {911, {912}},
    {921, {922}},
    {961, {962}},
    {971, {972}},
});

}  // namespace

// The rows must stay in the order of the Guest enum, since callers index with size_t(g), and the
// values are positional in the field order of Cafe2FGuestSpots. The coin fields are numbered
// differently from the rows: row 0 owns coin 4 and row 3 owns coin 1. The koala's seat and
// after-eating place are the same point, so only its message and the sleep effect change when it
// has eaten.
const std::array<Cafe2FGuestSpots, C::GUEST_COUNT>& Cafe2FGuests() {
    static const std::array<Cafe2FGuestSpots, C::GUEST_COUNT> guests{{
        {"CharaSaru",
         67,
         101,
         68,
         &C::m_CharaSaruTemplate,
         {5.149f, 4.033f, 2.6f},
         240.f,
         {2.918f, 3.57f, -8.641f},
         159.4f,
         "PlayAnimeIdle",
         &C::m_HoleCakeSaruTemplate,
         {4.30528f, 4.363047f, 2.265948f},
         "cafe2f_hole_cake_saru_eat",
         &C::m_CakeEatSaruObj,
         {4.547f, 4.358f, 1.937f},
         &C::m_GetItemCoin4Obj,
         &C::m_ForkSaruObj,
         {4.02f, 5.008f, 1.986f},
         912,
         {3.04f, 3.574f, -8.74f},
         -14.85f},
        {"CharaUsagi",
         63,
         99,
         64,
         &C::m_CharaUsagiTemplate,
         {7.056f, 4.045f, 0.804f},
         200.f,
         {6.784f, 0.f, -5.038f},
         -33.5f,
         "PlayAnimeIdle",
         &C::m_HoleCakeUsagiTemplate,
         {6.765f, 4.362507f, -0.079f},
         "cafe2f_hole_cake_usagi_eat",
         &C::m_CakeEatUsagiObj,
         {6.4f, 4.358f, 0.172f},
         &C::m_GetItemCoin2Obj,
         &C::m_ForkUsagiObj,
         {6.696f, 5.074f, -0.122f},
         922,
         {2.2f, 3.574f, -8.3f},
         -4.18f},
        {"CharaKoara",
         65,
         100,
         66,
         &C::m_CharaKoaraTemplate,
         {7.276f, 4.054f, -5.357f},
         335.f,
         {7.276f, 4.054f, -5.357f},
         335.f,
         "PlayAnimeSleep",
         &C::m_HoleCakeKoaraTemplate,
         {6.775434f, 4.362507f, -4.467544f},
         "cafe2f_hole_cake_koara_eat",
         &C::m_CakeEatKoaraObj,
         {7.135f, 4.358f, -4.454f},
         &C::m_GetItemCoin3Obj,
         &C::m_ForkKoaraObj,
         {6.646f, 5.02f, -4.22f},
         962,
         {0.65f, 3.574f, -8.26f},
         22.1f},
        {"CharaNeko",
         61,
         98,
         62,
         &C::m_CharaNekoTemplate,
         {6.447f, 4.033f, -8.228f},
         300.f,
         {6.751f, 0.f, -3.661f},
         188.9f,
         "PlayAnimeIdle",
         &C::m_HoleCakeNekoTemplate,
         {5.504f, 4.362507f, -7.63f},
         "cafe2f_hole_cake_neko_eat",
         &C::m_CakeEatNekoObj,
         {5.804f, 4.358f, -7.411f},
         &C::m_GetItemCoin1Obj,
         &C::m_ForkNekoObj,
         {5.297f, 5.233f, -7.577f},
         972,
         {1.51f, 3.574f, -8.91f},
         3.39f},
    }};
    return guests;
}

// A missing child is logged and gives an empty handle, so the rest of the room can still be set
// up.
engine::ObjectHandle Cafe2FController::Found(const char* path) {
    engine::SceneObject* o = gameObject()->find(path);
    if (!o)
        engine::Log::error(std::string("Cafe2FController: no \"") + path + "\" below " +
                           gameObject()->path());
    return engine::ObjectHandle(o);
}

// Paths are relative to the room object. The gate bar, the working switch panel and the oven hatch
// are its direct children, while the other props sit below NoBakeStaticObj.
void Cafe2FController::awake() {
    m_GateBarObj = Found("cafe2f_gate_bar");
    m_UsedHakurikikoObj = Found("NoBakeStaticObj/cafe2f_used_item_hakurikiko");
    m_UsedMilkObj = Found("NoBakeStaticObj/cafe2f_used_item_milk");
    m_UsedSatoObj = Found("NoBakeStaticObj/cafe2f_used_item_sato");
    m_UsedTamagoObj = Found("NoBakeStaticObj/cafe2f_used_item_tamago");
    m_UsedButterObj = Found("NoBakeStaticObj/used_item_butter");
    m_CakeKijiBowlObj = Found("NoBakeStaticObj/get_item_cake_kiji/cake_kiji");
    m_OvenPlateCakeKijiObj = Found("NoBakeStaticObj/get_item_oven_plate/oven_plate_cake_kiji");
    m_OvenSwitchGRPObj = Found("NoBakeStaticObj/cafe2f_oven_switchGRP");
    m_OvenSwitchObj = Found("cafe2f_oven_switch");
    m_OvenHatchObj = Found("cafe2f_oven_hatch");
    m_CakeSpongeGRPObj = Found("NoBakeStaticObj/cafe2f_cake_spongeGRP");
    m_ToppingIchigoObj = Found("NoBakeStaticObj/topping/cafe2f_topping_ichigo");
    m_GetItemCakeSpongeObj = Found("NoBakeStaticObj/get_item_cake_sponge");
    m_ForkSaruObj = Found("NoBakeStaticObj/cafe2f_fork_saru");
    m_ForkUsagiObj = Found("NoBakeStaticObj/cafe2f_fork_usagi");
    m_ForkKoaraObj = Found("NoBakeStaticObj/cafe2f_fork_koara");
    m_ForkNekoObj = Found("NoBakeStaticObj/cafe2f_fork_neko");
    m_KaidanTesuriObj = Found("NoBakeStaticObj/cafe2f_kaidan_tesuri");
    m_ToppingBlueberryAddObj = Found("NoBakeStaticObj/topping/cafe2f_topping_blueberry_add");
    m_ToppingKiwiAddObj = Found("NoBakeStaticObj/topping/cafe2f_topping_kiwi_add");
    m_ToppingMuscatAddObj = Found("NoBakeStaticObj/topping/cafe2f_topping_muscat_add");
}

// The field argument is used only in the log text. Callers must test the result before using it,
// as an empty template gives null.
engine::SceneObject* Cafe2FController::Create(const engine::TemplateRef& t, const char* field,
                                              const glm::vec3& at, const glm::vec3& euler) {
    if (t.empty()) {
        engine::Log::error(std::string("Cafe2FController: ") + field + " names no template");
        return nullptr;
    }
    return engine::resources().instantiate(t.path, at, engine::quatFromEuler(euler));
}

// ---------------------------------------------------------------------------- the restore

void Cafe2FController::SetInitRoom() {
    // The order matters towards the end: cakes, coins and forks are laid out from the flags as
    // saved, and only then may CheckMove advance a guest and correct those same objects.
    engine::World& w = engine::world();
    for (const char* tag : {"Hikidashi4", "Hiraki2", "Hiraki3", "Hiraki6", "Hiraki7", "Hiraki8"})
        w.sendToAllWithTag(tag, "SetInitProc");

    Show(m_GateBarObj, true);
    // The closed rotation is written as well, because the room object persists and its bar may
    // still stand open from an earlier state.
    setLocalEuler(m_GateBarObj, IsEventSet(kGateOpen) ? glm::vec3(0.f, 0.f, 90.f) : glm::vec3(0.f));

    if (IsEventSet(kGateOpen))
        DispDobutsuChara();
    else
        DeleteDobutsuChara();

    Show(m_UsedHakurikikoObj, IsEventSet(27));
    Show(m_UsedMilkObj, IsEventSet(30));
    Show(m_UsedSatoObj, IsEventSet(28));
    Show(m_UsedTamagoObj, IsEventSet(29));
    Show(m_UsedButterObj, IsEventSet(96));
    Show(m_CakeKijiBowlObj, IsEventSet(35));
    Show(m_OvenPlateCakeKijiObj, IsEventSet(93));

    // The oven waits to be fired while the plate is in and the sponge not baked yet.
    const bool waitingToFire = IsEventSet(kPlateInOven) && !IsEventSet(kOvenFired);
    // With 97 set and 42 clear the hatch is shut and the working panel is on. In any other state,
    // also before the plate is in, the hatch is down and the panel off.
    if (waitingToFire) {
        setLocalEuler(m_OvenHatchObj, glm::vec3(0.f));
        if (engine::SceneObject* panel = m_OvenSwitchObj.get()) {
            // The knobs down, where the switch lock starts.
            for (int k = 1; k <= 5; ++k) {
                const std::string name = "cafe2f_oven_switch" + std::to_string(k);
                if (engine::SceneObject* knob = panel->find(name)) {
                    // Only the height is reset; x and z keep the values from the scene, which set
                    // the knobs side by side.
                    glm::vec3 p = knob->transform().localPosition();
                    knob->transform().setLocalPosition({p.x, 0.f, p.z});
                } else {
                    engine::Log::error("Cafe2FController: no \"" + name + "\" below " + panel->path());
                }
            }
            // Switched on after the loop, so whatever starts with the panel finds the knobs
            // already down.
            panel->setActive(true);
        }
    } else {
        setLocalEuler(m_OvenHatchObj, glm::vec3(0.f, 0.f, -90.f));
        Show(m_OvenSwitchObj, false);
    }
    engine::SceneObject* panel = m_OvenSwitchObj.get();
    // The decoration shows exactly when the working panel does not. Reading the panel's real state
    // instead of waitingToFire means the decoration also appears if the working panel could not be
    // found.
    Show(m_OvenSwitchGRPObj, !(panel && panel->activeSelf()));

    // Removed before the test, so a plate left from an earlier state goes away even when none is
    // due now.
    Destroy(m_AnimeItemOvenPlateObj);
    if (waitingToFire)
        if (engine::SceneObject* o =
                Create(m_AnimeItemOvenPlateTemplate, "m_AnimeItemOvenPlateTemplate", kOvenPlateInside))
            m_AnimeItemOvenPlateObj = o->handle();

    DeleteGetItemOvenPlateYaita();
    if (IsEventSet(kOvenFired) && !IsEventSet(kBakedPlateTaken))
        if (engine::SceneObject* o =
                Create(m_GetItemOvenPlateYaitaTemplate, "m_GetItemOvenPlateYaitaTemplate", kOvenPlateOutside))
            m_GetItemOvenPlateYaitaObj = o->handle();

    Show(m_CakeSpongeGRPObj, IsEventSet(kSpongesLaidOut));

    // The desk dials back at rest, where the dial lock's reset inputs start.
    for (int k = 1; k <= 4; ++k) {
        const std::string path = "cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial" + std::to_string(k);
        if (engine::SceneObject* dial = gameObject()->find(path))
            dial->transform().setLocalEulerAngles(glm::vec3(0.f));
        else
            engine::Log::error("Cafe2FController: no \"" + path + "\" below " + gameObject()->path());
    }

    Show(m_ToppingIchigoObj, IsEventSet(56));

    // DispGetItemCakeSponge resets the cake decoration, so calling it while the player holds a
    // cake would wipe the work on that cake.
    if (IsEventSet(kSpongesLaidOut) && !cake::CakeIsHeld())
        DispGetItemCakeSponge();
    else
        Show(m_GetItemCakeSpongeObj, false);

    PlaceBaskets();

    // The served cakes share one tag, so they are cleared once before the loop; clearing inside it
    // would remove the cakes just made for earlier guests.
    destroyAllWithTag("HoleCake");
    for (int g = 0; g < GUEST_COUNT; ++g) DispHoleCake(Guest(g));

    // Needed as a separate step because DispGetItemCoinOf returns before its own Destroy when no
    // coin is due, which would leave an old coin lying.
    DeleteTableCoin();
    DispGetItemCoin();

    DispKaidanTesuri();

    for (int g = 0; g < GUEST_COUNT; ++g) {
        const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
        Show(this->*s.fork, IsEventSet(s.movedEvent));
    }

    // Example for the monkey with 67 set and 101 clear: the steps above seat it, show the uneaten
    // part of its cake and place no coin. If 51 is set, this call then saves 101, moves it, lays
    // out its coin, removes that cake part and shows the fork.
    CheckMoveSaruAndUsagi();
    CheckMoveKoaraAndNeko();

    Show(m_ToppingBlueberryAddObj, IsEventSet(110));
    Show(m_ToppingKiwiAddObj, IsEventSet(107));
    Show(m_ToppingMuscatAddObj, IsEventSet(104));
}

void Cafe2FController::PlaceBaskets() {
    for (const Basket& b : kBaskets) {
        // Comes before the flag test, so a basket that has been taken disappears too.
        destroyAllWithTag(b.tag);
        if (!IsEventSet(b.orderedEvent) || IsEventSet(b.takenEvent)) continue;
        // The scale is set to 1 whatever the template carries.
        if (engine::SceneObject* o = Create(this->*b.basket, b.tag, b.spot, {0.f, kBasketYaw, 0.f}))
            o->transform().setLocalScale(glm::vec3(1.f));
    }
}

// ---------------------------------------------------------------------------- the guests

engine::SceneObject* Cafe2FController::PlaceGuest(Guest g, const glm::vec3& at, float yaw,
                                                  const char* message) {
    const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
    engine::SceneObject* o = Create(this->*s.chara, s.tag, at, {0.f, yaw, 0.f});
    // The copy itself: the old ones answer by tag until the end of the frame.
    if (o) engine::world().sendMessage(o, message);
    return o;
}

void Cafe2FController::DispDobutsuChara() {
    for (int g = 0; g < GUEST_COUNT; ++g) {
        const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
        // DispIdo deletes the old copy itself, so only the seated branch has to call DeleteGuest.
        if (IsEventSet(s.movedEvent)) {
            DispIdo(Guest(g));
        } else {
            DeleteGuest(Guest(g));
            PlaceGuest(Guest(g), s.seat, s.seatYaw, "PlayAnimeIdleChair");
        }
    }
}

void Cafe2FController::DeleteDobutsuChara() {
    for (int g = 0; g < GUEST_COUNT; ++g) DeleteGuest(Guest(g));
}

void Cafe2FController::DeleteGuest(Guest g) {
    destroyAllWithTag(Cafe2FGuests()[size_t(g)].tag);
    // The sleep effect is an object of its own and not part of the koala, so it would stay in the
    // air if only the tagged copies were destroyed.
    if (g == KOARA) Destroy(m_EffSleepObj);
}

void Cafe2FController::DispIdo(Guest g) {
    const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
    DeleteGuest(g);
    PlaceGuest(g, s.place, s.placeYaw, s.placeMessage);
    if (g == KOARA)
        if (engine::SceneObject* fx = Create(m_EffSleepTemplate, "m_EffSleepTemplate",
                                             {6.595f, 5.114f, -4.695f}, {-90.f, 0.f, 0.f}))
            m_EffSleepObj = fx->handle();
}

void Cafe2FController::DispHoleCake(Guest g) {
    const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
    // Returns without removing anything, so a caller that may already have a cake on the table
    // must clear it first.
    if (!IsEventSet(s.servedEvent)) return;
    engine::SceneObject* cakeObj = Create(this->*s.holeCake, "the served cake", s.cakeSpot);
    if (!cakeObj) return;
    engine::SceneObject* eaten = cakeObj->find(s.eatenChild);
    if (!eaten)
        engine::Log::error(std::string("Cafe2FController: no \"") + s.eatenChild + "\" below " +
                           cakeObj->path());
    // Stored even when the child was not found, so the field does not keep pointing into an
    // earlier cake.
    this->*s.cakeEat = engine::ObjectHandle(eaten);
    if (eaten) eaten->setActive(!IsEventSet(s.movedEvent));
}

void Cafe2FController::DeleteTableCoin() {
    DeleteTableCoin1();
    DeleteTableCoin2();
    DeleteTableCoin3();
    DeleteTableCoin4();
}

void Cafe2FController::DeleteTableCoinOf(Guest g) {
    // The table picks the field: DeleteTableCoin1 passes NEKO, whose row names m_GetItemCoin1Obj.
    Destroy(this->*Cafe2FGuests()[size_t(g)].coin);
}

void Cafe2FController::DispGetItemCoin() {
    DispGetItemCoin1();
    DispGetItemCoin2();
    DispGetItemCoin3();
    DispGetItemCoin4();
}

void Cafe2FController::DispGetItemCoinOf(Guest g) {
    const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
    // For the cat, a coin is due while 98 is set and 62 is clear.
    if (!IsEventSet(s.movedEvent) || IsEventSet(s.coinTakenEvent)) return;
    // One coin a table: a copy still kept goes first.
    Destroy(this->*s.coin);
    if (engine::SceneObject* o = Create(m_GetItemCoinTemplate, "m_GetItemCoinTemplate", s.coinSpot))
        this->*s.coin = o->handle();
}

void Cafe2FController::CheckMoveSaruAndUsagi() {
    CheckMove(SARU, USAGI);
}

void Cafe2FController::CheckMoveKoaraAndNeko() {
    CheckMove(KOARA, NEKO);
}

// Moves those of the two guests who are served but still seated; running it again changes nothing
// for a guest whose moved flag is set.
void Cafe2FController::CheckMove(Guest first, Guest second) {
    if (!IsEventSet(kSpongesLaidOut)) return;
    for (Guest g : {first, second}) {
        const Cafe2FGuestSpots& s = Cafe2FGuests()[size_t(g)];
        if (!IsEventSet(s.servedEvent) || IsEventSet(s.movedEvent)) continue;
        // The flag must be saved before the coin step, because DispGetItemCoinOf reads it and
        // would return without placing a coin.
        AC::SaveEventInfoProc(s.movedEvent);
        DispIdo(g);
        DispGetItemCoinOf(g);
        // The part is destroyed here, whereas a later rebuild makes the cake anew and only hides
        // that part.
        Destroy(this->*s.cakeEat);
        Show(this->*s.fork, true);
    }
}

// ---------------------------------------------------------------------------- room props

void Cafe2FController::DispKaidanTesuri() {
    Show(m_KaidanTesuriObj, true);
}

void Cafe2FController::UnDispKaidanTesuri() {
    // No flag records this, so the next SetInitRoom shows the handrail again.
    Show(m_KaidanTesuriObj, false);
}

void Cafe2FController::DeleteGetItemOvenPlateYaita() {
    Destroy(m_GetItemOvenPlateYaitaObj);
}

void Cafe2FController::DispGetItemCakeSponge() {
    // The reset is unconditional, so a message sent during play also discards the current
    // decoration.
    cake::Reset();
    Show(m_GetItemCakeSpongeObj, true);
}

void Cafe2FController::DeleteIchigoKago() {
    // Only the object goes. Unless event 55 is set as well, the next rebuild puts the basket back;
    // the other three baskets depend on 103, 106 and 109 in the same way.
    destroyAllWithTag("IchigoKago");
}

void Cafe2FController::DeleteMuscatKago() {
    destroyAllWithTag("muscatKago");
}

void Cafe2FController::DeleteKiwiKago() {
    destroyAllWithTag("kiwiKago");
}

void Cafe2FController::DeleteBlueberryKago() {
    destroyAllWithTag("blueberryKago");
}

void Cafe2FController::DispToppingIchigo() {
    // Shows the topping for now without saving anything; it survives a rebuild only if event 56 is
    // set. The added muscat, kiwi and blueberry toppings below likewise need 104, 107 and 110.
    Show(m_ToppingIchigoObj, true);
}

void Cafe2FController::DispToppingMuscatAdd() {
    Show(m_ToppingMuscatAddObj, true);
}

void Cafe2FController::DispToppingKiwiAdd() {
    Show(m_ToppingKiwiAddObj, true);
}

void Cafe2FController::DispToppingBlueberryAdd() {
    Show(m_ToppingBlueberryAddObj, true);
}

}  // namespace kissa
