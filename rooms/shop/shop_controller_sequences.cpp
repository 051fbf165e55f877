// The shop's scripted sequences; the restore and the displays are in shop_controller.cpp.
// Tweens use the library's default easing unless one is named. "Turns" are rotation tweens to
// world Euler angles, "moves" tweens of the local position. Tween callbacks hold a handle to this
// component: a sequence that outlives the shop does nothing more.
#include <string>
#include <vector>

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/effect_pool.h"
#include "core/support/object_handles.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/scripted_moves.h"
#include "rooms/shop/shop_controller.h"
#include "rooms/shop/tenbin_coins.h"

namespace kissa {

namespace {

using AC = ApplicationController;

// The name of the sound is itself the message, answered by whatever object carries the tag
// AudioMixerController; nothing is returned, so the sequences do not wait for a sound to end.
void playSound(const char* msg) {
    SendToTagRequired("AudioMixerController", msg);
}

constexpr glm::vec3 kMemberCardStart{2.69f, 0.9622f, -0.3395f};
constexpr glm::vec3 kMemberCardEuler{106.812f, 270.f, 270.f};
constexpr glm::vec3 kMemberCardIn{3.0265f, 0.9622f, -0.3395f};
constexpr float kMemberCardTime = 1.f;

constexpr glm::vec3 kHakoFutaOpen{-40.f, 0.f, 0.f};
constexpr float kHakoFutaTime = 0.8f;

constexpr glm::vec3 kJigsawKeyPos{1.044702f, 1.530831f, -2.259966f};
// The burn value falls from 1 to 0.25 and not to 0: at 0.25 the burning object is switched off.
constexpr float kMoeruFrom = 1.f;
constexpr float kMoeruTo = 0.25f;
constexpr float kMoeruTime = 4.f;
constexpr const char* kProgress = "_Progress";

constexpr glm::vec3 kJigsawDoorOpen{0.f, 120.f, 0.f};
constexpr float kJigsawDoorTime = 0.8f;

constexpr glm::vec3 kCandleFlameEuler{-90.f, 0.f, 0.f};
constexpr float kCandleCupMoveTime = 3.f;

constexpr const char* kTeaSteam = "EFF_tea_steam";
constexpr const char* kCandleCupFlame = "EFF_CandleCupFlame";
constexpr glm::vec3 kTeaSteamPos1{6.187f, 1.0747f, -2.659f};
constexpr glm::vec3 kTeaSteamPos2{5.829f, 1.1261f, -4.944f};
constexpr glm::vec3 kEffectEuler{-90.f, 0.f, 0.f};
constexpr glm::vec3 kKazariCakeTowerPos{-2.713f, 0.848f, 0.814f};
constexpr glm::vec3 kKazariReziPos{-2.755f, 1.192f, -3.642f};

constexpr glm::vec3 kNezumiSleepPos{5.519f, 0.89f, -5.164f};
constexpr glm::vec3 kNezumiSleepEuler{0.f, 10.91f, 0.f};

// Beam and pans share both numbers, so a weighing takes 0.3 + 0.8 = 1.1 s before its ending runs.
constexpr float kTenbinDelay = 0.3f;
constexpr float kTenbinTime = 0.8f;

// This is a target position on the local z axis, not a distance to travel, so opening a drawer
// that is already out moves it nowhere.
constexpr float kSaigoHikidashiOutZ = 0.697f;
constexpr float kSaigoHikidashiTime = 0.8f;
constexpr glm::vec3 kHondanaOpen{0.f, 170.f, 0.f};
constexpr float kHondanaTime = 3.f;

// A pooled effect's template: the effect's name under "Effect/".
std::string effectTemplate(const char* name) {
    return std::string("Effect/") + name;
}

engine::SceneObject* spawnEffect(const char* name, const glm::vec3& position) {
    return EffectPool::Get(EffectPool::kEffect)
        .Spawn(effectTemplate(name), position, engine::quatFromEuler(kEffectEuler));
}

// Back to the pool when the pool still counts it as handed out.
void despawnIfTaken(const engine::ObjectHandle& h) {
    // The handle is resolved first and the pool asked second, so an empty handle, a destroyed
    // object or one already handed back is passed over. The handle is left as it is; calling this
    // twice on it is harmless.
    EffectPool& pool = EffectPool::Get(EffectPool::kEffect);
    if (engine::SceneObject* o = h.get(); o && pool.IsSpawned(o)) pool.Despawn(o);
}

// Where the sequences below leave their cut-scenes.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({
    {421, {422}},       // MoveCandleCup
    {511, {512}},       // the card reader
    {562, {563}},       // WatasuCheeseCake
    {611, {612}},       // OpenHondanaHakoFuta
    {621, {620, 622}},  // NoseruTenbinCoin
    {622, {625}},       // OpenSaigoShikakeHikidashi
    {628, {632}},       // OpenHondana
    {682, {683}},       // the jigsaw key's AnimeItemKey, whose template names 683
    {683, {685}},       // MoeruJigsawPuzzle
});

}  // namespace

// The order of the rows is a rule: row i belongs to cup number i + 1, and MoveCandleCup pairs the
// new cups with the flame handles by the same index. movedHeight is the local y where a cup ends.
// The first cup sinks from 1.847 to 0.97955 while the fourth rises from 1.25 to 1.58, so from
// lowest to highest the cups end in the order 1, 5, 2, 4, 3.
const std::array<ShopController::CandleCupPlace, ShopController::CANDLE_CUP_COUNT>&
ShopController::CandleCupPlaces() {
    static const std::array<CandleCupPlace, CANDLE_CUP_COUNT> places{{
        {{7.306f, 1.847f, 1.989f}, {7.311108f, 1.784132f, 1.987306f}, 0.97955f},
        {{7.306f, 1.651f, 1.704f}, {7.311108f, 1.584132f, 1.702907f}, 1.3808f},
        {{7.306f, 1.449f, 1.4218f}, {7.311108f, 1.384132f, 1.418508f}, 1.7809f},
        {{7.306f, 1.25f, 1.133f}, {7.311108f, 1.184132f, 1.134109f}, 1.58f},
        {{7.306f, 1.051f, 0.847f}, {7.311108f, 0.9841325f, 0.845864f}, 1.1815f},
    }};
    return places;
}

// Being a coroutine, this keeps its own copies of the number and the time across the wait, so
// callers can start it as their last step and return at once.
engine::Routine ShopController::CoMoveScreen(int _screenNo, float _waitTime) {
    co_await engine::waitSeconds(_waitTime);
    MoveScreen(_screenNo);
}

// ---------------------------------------------------------------- card reader

void ShopController::UseMemberCardToCardReader() {
    engine::SceneObject* card =
        Create(m_AnimeMemberCardTemplate, "the member card", kMemberCardStart, kMemberCardEuler);
    // With no card there is nothing to tween, and since the rest hangs on the tween's end, the
    // lamp and the screen change do not come either.
    if (!card) return;
    engine::Handle<ShopController> self(this);
    engine::ObjectHandle cardH = card->handle();
    engine::tweens().moveLocal(card, kMemberCardIn, kMemberCardTime).onComplete([self, cardH] {
        if (ShopController* shop = self.get())
            shop->startRoutine(shop->CoUseMemberCardToCardReader(cardH), "CoUseMemberCardToCardReader");
    });
}

// Second half of the card sequence, started when the card's one second slide ends. The lamp turns
// green 0.3 s later and screen 512 follows after another second, about 2.3 s after the card was
// used.
engine::Routine ShopController::CoUseMemberCardToCardReader(engine::ObjectHandle _membaerCardObj) {
    co_await engine::waitSeconds(0.3);
    playSound("PlayCardReaderSound");
    SetColorGreenCardLeaderLamp();
    co_await engine::waitSeconds(1.0);
    // The card is looked up again after the waits because it may be gone by now; the screen
    // changes either way.
    if (engine::SceneObject* card = _membaerCardObj.get()) engine::world().destroy(card);
    MoveScreen(512);
}

// ---------------------------------------------------------------- box lid

void ShopController::OpenHondanaHakoFuta() {
    playSound("PlayOpenBoxSound");
    engine::SceneObject* lid = m_HondanaHakoFutaObj.get();
    if (!lid) return;
    engine::Handle<ShopController> self(this);
    // The buttons are put up before the screen changes, so they are in place when 612 is entered.
    // Without the lid neither step happens.
    engine::tweens().rotate(lid, kHakoFutaOpen, kHakoFutaTime).onComplete([self] {
        if (ShopController* shop = self.get()) shop->DispHondanaHakoButtonGRP();
        MoveScreen(612);
    });
}

// ---------------------------------------------------------------- jigsaw

void ShopController::SetItemJigsawPuzzle(int piece) {
    // Pieces are numbered from 1, so piece 1 switches on entry 0. The index is not checked here: a
    // caller must pass 1 up to the size of the array.
    playSound("PlaySetJigsawSound");
    SetActive(m_SetItemJigsawObj[size_t(piece - 1)], true);
}

// Only creates the object. The move to 683 is not made here but comes from the template's own
// settings, which is why the table of scripted moves lists it.
void ShopController::UseItemJigsawKey() {
    Create(m_AnimeItemJigsawKeyTemplate, "the jigsaw key", kJigsawKeyPos, glm::vec3(0.f));
}

// Burns the puzzle away over the picture, then puts up the mouse and leaves for screen 685. The
// burn takes 4 s and CoMoveScreen waits 0.5 s more, so the screen changes about 4.5 s after the
// call.
void ShopController::MoeruJigsawPuzzle() {
    engine::SceneObject* moeru = m_JigsawPuzzleMoeruObj.get();
    // The handle may be empty when the object or its renderer is missing. The value tween does not
    // depend on either, so it still runs its full time and the ending below still takes the player
    // on.
    engine::Handle<engine::Renderer> renderer(moeru ? moeru->getComponent<engine::Renderer>() : nullptr);
    if (moeru) moeru->setActive(true);
    // Sets the start value at once; otherwise the material could show a value left from before
    // until the tween's first step.
    if (engine::Renderer* r = renderer.get()) r->material().setFloat(kProgress, kMoeruFrom);
    DispJigsawPictureObj();
    playSound("PlayUnlockJigsawSound");

    engine::Handle<ShopController> self(this);
    // Drives a plain number and passes each value to the material. With linear easing it stands at
    // 0.625 after 2 s, halfway from 1 to 0.25.
    engine::TweenRef burn = engine::tweens().value(kMoeruFrom, kMoeruTo, kMoeruTime, [renderer](float v) {
        if (engine::Renderer* r = renderer.get()) r->material().setFloat(kProgress, v);
    });
    burn.setEase(engine::Ease::Linear).setLink(gameObject()).onComplete([self] {
        ShopController* shop = self.get();
        if (!shop) return;
        SetActive(shop->m_JigsawPuzzleMoeruObj, false);
        shop->DispJigsawNezumi();
        shop->startRoutine(shop->CoMoveScreen(685, 0.5f), "CoMoveScreen");
    });
}

void ShopController::OpenJigsawDoor() {
    if (m_OnOpenJigsawDoor) return;
    // Set before the door is looked up, so further calls do nothing, not even the sound, until
    // CloseJigsawDoor clears it.
    m_OnOpenJigsawDoor = true;
    playSound("PlayOpenDoorSound");
    engine::SceneObject* door = m_JigsawPictureDoorObj.get();
    if (!door) return;
    engine::TweenManager& tm = engine::tweens();
    // Kept in a member so that CloseJigsawDoor can stop the turn while it is still running.
    m_JigsawDoorSequence = tm.sequence();
    m_JigsawDoorSequence.append(tm.rotate(door, kJigsawDoorOpen, kJigsawDoorTime));
}

// Puts the door back in one step, without a tween or a sound. Does nothing unless OpenJigsawDoor
// has run since the last close.
void ShopController::CloseJigsawDoor() {
    if (!m_OnOpenJigsawDoor) return;
    m_OnOpenJigsawDoor = false;
    // The sequence has to be stopped before the rotation is reset, or a door closed within its 0.8
    // s would go on turning open afterwards.
    m_JigsawDoorSequence.kill(false);
    m_JigsawDoorSequence = {};
    // The identity quaternion, w first: no local turn, which is the closed door.
    if (engine::SceneObject* door = m_JigsawPictureDoorObj.get())
        door->transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

// ---------------------------------------------------------------- candle cups

void ShopController::DispEffCandleCupFlame(int cup) {
    // Cups are counted from 1 and the handles from 0, so cup 5 uses entry 4.
    const size_t i = size_t(cup - 1);
    // The old flame goes first, so that lighting a cup twice leaves one flame and not two with
    // only the newer one known.
    DestroyAndForget(m_EffCandleCupFlameObj[i]);
    if (engine::SceneObject* flame = Create(m_EffCandleCupFlameTemplate, "a candle cup's flame",
                                            CandleCupPlaces()[i].flame, kCandleFlameEuler))
        m_EffCandleCupFlameObj[i] = flame->handle();
}

// Swaps the still cups for five movable ones, slides them for 3 s to their new heights with their
// flames, then swaps in the object that shows them moved. Screen 422 follows one second after
// that.
void ShopController::MoveCandleCup() {
    std::vector<engine::ObjectHandle> cups;
    for (const CandleCupPlace& place : CandleCupPlaces()) {
        engine::SceneObject* cup =
            Create(m_CandleCupTemplate, "a movable candle cup", place.cup, glm::vec3(0.f));
        // All five or none: the cups made so far are destroyed and the method leaves before the
        // still cups are hidden, so the scene stays as it was.
        if (!cup) {
            for (const auto& made : cups) engine::world().destroy(made.get());
            return;
        }
        cups.push_back(cup->handle());
    }
    // The flames ride as children of the cups, so only the cups need tweens. A cup whose flame is
    // not lit is simply moved without one.
    for (size_t i = 0; i < cups.size(); ++i)
        if (engine::SceneObject* flame = m_EffCandleCupFlameObj[i].get())
            flame->setParent(cups[i].get(), true);
    SetActive(m_CandleCupUgokanaiObj, false);

    engine::TweenManager& tm = engine::tweens();
    engine::Handle<ShopController> self(this);
    engine::TweenRef first =
        tm.moveLocalY(cups[0].get(), CandleCupPlaces()[0].movedHeight, kCandleCupMoveTime);
    // The ending hangs on the first cup alone. All five tweens start together and last the same
    // time, so this runs once, when all have arrived. The handles are captured by value because
    // the local vector is gone by then.
    first.onComplete([self, cups] {
        ShopController* shop = self.get();
        if (!shop) return;
        SetActive(shop->m_CandleCupUgoitaatoObj, true);
        // Flames come off before the cups are destroyed, so that they do not go with their
        // parents.
        for (auto& flame : shop->m_EffCandleCupFlameObj)
            if (engine::SceneObject* f = flame.get()) f->setParent(nullptr, true);
        for (const auto& cup : cups)
            if (engine::SceneObject* c = cup.get()) engine::world().destroy(c);
        shop->startRoutine(shop->CoMoveScreen(422, 1.f), "CoMoveScreen");
    });
    engine::Sequence s = tm.sequence();
    s.append(first);
    // Joined, not appended: the cups move side by side in 3 s, where appending would move them one
    // after another for 15 s.
    for (size_t i = 1; i < cups.size(); ++i)
        s.join(tm.moveLocalY(cups[i].get(), CandleCupPlaces()[i].movedHeight, kCandleCupMoveTime));
}

void ShopController::ChangeEffCandleCupFlameToImages() {
    DeleteAllEffCandleCupFlame();
    SetActive(m_CandleFireObj, true);
}

// ---------------------------------------------------------------- pooled effects

void ShopController::DispEffTeaSteam() {
    // The first handle answers for both, since the two are always spawned together. Without this
    // test a second call would overwrite the handles, and the earlier pair could no longer be
    // given back.
    if (EffectPool::Get(EffectPool::kEffect).IsSpawned(m_EffTeaSteamTransform1.get())) return;
    engine::SceneObject* first = spawnEffect(kTeaSteam, kTeaSteamPos1);
    engine::SceneObject* second = spawnEffect(kTeaSteam, kTeaSteamPos2);
    // A failed spawn stores an empty handle and not the old one, which may name an object the pool
    // has since handed to another user.
    m_EffTeaSteamTransform1 = first ? first->handle() : engine::ObjectHandle{};
    m_EffTeaSteamTransform2 = second ? second->handle() : engine::ObjectHandle{};
}

void ShopController::UnDispEffTeaSteam() {
    despawnIfTaken(m_EffTeaSteamTransform1);
    despawnIfTaken(m_EffTeaSteamTransform2);
}

// The cake tower and the other place share one handle, so the earlier flame is returned first and
// at most one of the two burns.
void ShopController::DispEffKazariCandleFlame(const glm::vec3& position) {
    DeleteEffKazariCandleFlame();
    engine::SceneObject* flame = spawnEffect(kCandleCupFlame, position);
    m_EffKazariCandleCupFlameTransform = flame ? flame->handle() : engine::ObjectHandle{};
}

void ShopController::DispEffCandleFlameCakeTower() {
    DispEffKazariCandleFlame(kKazariCakeTowerPos);
}

void ShopController::DispEffCandleFlameRezi() {
    DispEffKazariCandleFlame(kKazariReziPos);
}

void ShopController::DeleteEffKazariCandleFlame() {
    despawnIfTaken(m_EffKazariCandleCupFlameTransform);
}

// ---------------------------------------------------------------- the mouse's cheese cake

void ShopController::WatasuCheeseCake() {
    SetActive(m_NezumiSaraObj, true);
    DispSetItemCakeCheese();
    startRoutine(CoMoveScreen(563, 1.f), "CoMoveScreen");
}

void ShopController::NeruNezumi() {
    // Needs flag 71, which stage 30 of the story table sets, and runs once: m_OnSleepNezumi stops
    // later calls from repeating the swap of the cake.
    if (!IsEventSet(71) || m_OnSleepNezumi) return;
    m_OnSleepNezumi = true;
    for (const engine::ObjectHandle& h : engine::world().findAllHandlesWithTag("Nezumi")) {
        engine::world().sendMessage(h, "PlayAnimeSleep");
        // Resolved after the message, so an object that went away while answering it is skipped.
        if (engine::SceneObject* mouse = h.get()) {
            mouse->transform().setLocalPosition(kNezumiSleepPos);
            mouse->transform().setLocalEulerAngles(kNezumiSleepEuler);
        }
    }
    DestroyAndForget(m_SetItemCakeCheeseObj);
    DispCakeCheeseZangai();
}

// ---------------------------------------------------------------- balance, last drawer, bookshelf

void ShopController::NoseruTenbinCoin() {
    // The angle follows the count as it stands at the call, so the new coin must be in it already.
    // A count of 3 takes row 3 and returns to screen 620; 8 takes row 6 and counts as full. The
    // angle table therefore needs seven rows, 0 to 6.
    const int count = AC::tenbinCoinCount;
    const size_t n = size_t(TenbinCoinsShown(count));
    DispTenbinCoin();
    playSound("PlayPutCoinSound");
    engine::SceneObject* arm = m_TenbinArmObj.get();
    if (!arm) return;
    engine::TweenManager& tm = engine::tweens();
    engine::Handle<ShopController> self(this);
    engine::TweenRef beam = tm.rotate(arm, {0.f, 0.f, m_TenbinArmKakudo[n]}, kTenbinTime);
    // Whether the balance is full is settled at the start, so a change of the count during the 1.1
    // s does not alter the ending.
    beam.setDelay(kTenbinDelay).onComplete([self, full = TenbinIsFull(count)] {
        if (!full) {
            MoveScreen(620);
            return;
        }
        // The flag is saved before the shop is looked up, so the solved balance is recorded even
        // when the shop is gone. Screen 622 comes a second later.
        AC::SaveEventInfoProc(80);
        if (ShopController* shop = self.get())
            shop->startRoutine(shop->CoMoveScreen(622, 1.f), "CoMoveScreen");
    });
    engine::Sequence s = tm.sequence();
    s.append(beam);
    // The pans turn with the beam, after its wait: joined without it they would stop 0.3 s before
    // the beam and be left hanging crooked by its last part.
    for (engine::SceneObject* pan : {m_TenbinSaraRObj.get(), m_TenbinSaraLObj.get()})
        if (pan) s.join(tm.rotate(pan, glm::vec3(0.f), kTenbinTime).setDelay(kTenbinDelay));
}

void ShopController::OpenSaigoShikakeHikidashi() {
    playSound("PlayOpenHikidashiSound");
    engine::SceneObject* drawer = m_SaigoShikakeHikidashiObj.get();
    if (!drawer) return;
    // The drawer stays out afterwards; OpenHondana pushes it back to its stored position.
    engine::tweens().moveLocalZ(drawer, kSaigoHikidashiOutZ, kSaigoHikidashiTime).onComplete([] {
        MoveScreen(625);
    });
}

// The finale in one sequence: the drawer slides in for 0.8 s, m_FlashRoomObj is switched on, and
// the shelf turns for 3 s.
void ShopController::OpenHondana() {
    engine::TweenManager& tm = engine::tweens();
    engine::Handle<ShopController> self(this);
    engine::Sequence s = tm.sequence();
    engine::SceneObject* drawer = m_SaigoShikakeHikidashiObj.get();
    // With no drawer to slide the room behind is switched on at once, so in both branches it is
    // there before the shelf starts to turn.
    if (IsEventSet(0) || !drawer) {
        SetActive(m_FlashRoomObj, true);
    } else {
        s.append(
            tm.moveLocalZ(drawer, m_SaigoShikakeHikidashiPosBK.z, kSaigoHikidashiTime).onComplete([self] {
                if (ShopController* shop = self.get()) SetActive(shop->m_FlashRoomObj, true);
            }));
    }
    engine::SceneObject* shelf = m_HondanaHirakuObj.get();
    if (!shelf) return;
    // Appended, so the shelf waits for the drawer when there is one. The sound hangs on the
    // tween's start for the same reason: played here directly, it would come 0.8 s early.
    s.append(tm.rotate(shelf, kHondanaOpen, kHondanaTime)
                 .onStart([] { playSound("PlayOpenHondanaSound"); })
                 .onComplete([] {
                     // The screen changes first and the clear display is asked for after it, both
                     // at the end of the turn.
                     MoveScreen(632);
                     SendToTagRequired("UIController", "DispGameClear");
                 }));
}

}  // namespace kissa
