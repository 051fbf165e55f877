// The kitchen's cut-scenes of the upstairs room script: the five ingredients into the bowl, the
// mixer, the batter on the plate, the plate into the oven, the firing and the sponges set out.
// Times in the comments count from the message. Created objects have no parent, so a tween of a
// local axis moves them in world space; the hatch's turns are turns of its world rotation.
#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "rooms/cafe2f/cafe2f_support.h"

namespace kissa {

namespace {

using namespace cafe2f;
using engine::Ease;

// Last step of a cut-scene, whether reached by a wait in a routine or by a tween's onComplete. It
// needs no controller, so a callback that does nothing else can call it without holding a handle.
void moveTo(int screenNo) {
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(screenNo));
}

// Sends the message with no argument, so the message name alone selects the sound.
void sound(const char* message) {
    SendToTagRequired("AudioMixerController", message);
}

// A step of a timeline on an object the content may lack: without it the step is a plain wait of
// the same length (logged), so the timeline still reaches its end and its screen move.
engine::TweenRef stand(const char* what, double seconds) {
    engine::Log::error(std::string("Cafe2FController: no ") + what + " to move; the cut-scene waits instead");
    // The setter is empty on purpose: the tween exists for its length and for the callbacks a
    // caller hangs on it.
    return engine::tweens().value(0.f, 1.f, seconds, [](float) {});
}

// Returns a tween in both cases, so callers can attach onStart and onComplete and append the
// result without testing the object. The oven scenes rely on this: their switches and screen moves
// hang on these callbacks and still run when the hatch is missing.
engine::TweenRef turn(engine::SceneObject* o, const char* what, const glm::vec3& euler, double seconds) {
    return o ? engine::tweens().rotate(o, euler, seconds) : stand(what, seconds);
}

// The target is a coordinate on the one axis, not a distance. The plate's slides pass only the x
// of the inside or outside position, so its other two coordinates stay as they were at creation.
engine::TweenRef moveAxis(engine::SceneObject* o, const char* what, engine::Axis axis, float to,
                          double seconds) {
    return o ? engine::tweens().moveLocalAxis(o, axis, to, seconds) : stand(what, seconds);
}

// The spoon's two poses above the bowl and its tip into it.
const glm::vec3 kSpoonRest{-3.041827f, 4.916f, 3.24781f};
// Same x and z as the rest pose and 0.167 higher, so a move in y alone from rest arrives exactly
// here.
const glm::vec3 kSpoonLifted{-3.041827f, 5.083f, 3.24781f};
const glm::vec3 kSpoonOverBowl{-3.1795f, 4.9599f, 3.0708f};
const glm::vec3 kSpoonHeld{14.747f, 17.054f, -39.685f};
const glm::vec3 kSpoonTipped{-20.015f, 9.27f, -55.935f};
constexpr const char* kSpoonSato = "anime_use_item_sato_spoon_sato";

}  // namespace

// ---------------------------------------------------------------------------- ingredients

void Cafe2FController::UseItemHakurikiko() {
    startRoutine(CoUseItemHakurikiko(), "CoUseItemHakurikiko");
}

// The pattern of the ingredient routines: create the moving prop, wait out its animation, then
// remove it, show the used ingredient and change the screen in one step. The prop is kept as a
// handle, not a pointer, because it could be gone by the time a wait ends.
engine::Routine Cafe2FController::CoUseItemHakurikiko() {
    engine::ObjectHandle flour =
        HandleOf(Create(m_AnimeUseItemHakurikikoTemplate, "m_AnimeUseItemHakurikikoTemplate",
                        {-3.468f, 4.926f, 3.147f}, {-9.969001f, 1.401f, -98.04201f}));
    co_await engine::waitSeconds(0.5f);
    // Its handle is not kept, so nothing in this routine removes the effect; the Destroy below
    // concerns the flour prop only.
    Create(m_EffHakurikikoTemplate, "m_EffHakurikikoTemplate", {-3.34f, 4.889f, 3.169f});
    co_await engine::waitSeconds(4.5f);  // 5.0 s
    Destroy(flour);
    Show(m_UsedHakurikikoObj, true);
    moveTo(730);
}

void Cafe2FController::UseItemSato() {
    startRoutine(CoUseItemSato(), "CoUseItemSato");
}

// Two spoonfuls on one spoon. A round of CoDoAnimeSpoon lasts 3.3 s, so the first runs from 0.8 to
// 4.1 s and the second from 4.3 to 7.6 s, before both props go at 8.3 s. The waits are the only
// link to the rounds: a round longer than 3.5 s would leave two sequences driving the same spoon.
engine::Routine Cafe2FController::CoUseItemSato() {
    engine::ObjectHandle sugar =
        HandleOf(Create(m_AnimeUseItemSatoTemplate, "m_AnimeUseItemSatoTemplate", kSpoonRest));
    engine::ObjectHandle spoon =
        HandleOf(Create(m_AnimeUseItemSatoSpoonTemplate, "m_AnimeUseItemSatoSpoonTemplate", kSpoonRest));
    co_await engine::waitSeconds(0.8f);
    startRoutine(CoDoAnimeSpoon(spoon), "CoDoAnimeSpoon");
    co_await engine::waitSeconds(3.5f);  // 4.3 s
    startRoutine(CoDoAnimeSpoon(spoon), "CoDoAnimeSpoon");
    co_await engine::waitSeconds(4.0f);  // 8.3 s
    Destroy(sugar);
    Destroy(spoon);
    Show(m_UsedSatoObj, true);
    moveTo(730);
}

// Plays one round from rest back to rest. The routine itself ends a frame after building the
// sequence, while the tweens run on, so its end does not tell a caller that the round is over. The
// raw pointers are used only before the co_await; later callbacks go through handles.
engine::Routine Cafe2FController::CoDoAnimeSpoon(engine::ObjectHandle spoon) {
    engine::SceneObject* s = spoon.get();
    if (!s) co_return;
    engine::SceneObject* sato = s->find(kSpoonSato);
    // A missing child is only logged: the spoon still goes through its whole round, so the timing
    // of the scene is unchanged.
    if (!sato)
        engine::Log::error(std::string("Cafe2FController: no \"") + kSpoonSato + "\" below " + s->path());
    const engine::ObjectHandle satoH = HandleOf(sato);
    const engine::Handle<Cafe2FController> self(this);
    engine::TweenManager& tm = engine::tweens();

    // Built ahead of the sequence so that a callback can be attached; its place in time comes from
    // the append further down.
    engine::TweenRef tip = tm.rotate(s, kSpoonTipped, 0.3);
    // Runs 1.3 s into the round, when the spoon is fully tipped. The effect starts at once, and
    // the sugar on the spoon vanishes 0.5 s later, at 1.8 s, inside the one-second hold.
    tip.onComplete([self, satoH] {
        Cafe2FController* c = self.get();
        if (!c) return;
        c->Create(c->m_EffSatoTemplate, "m_EffSatoTemplate", {-3.2073f, 4.927f, 3.039f});
        c->startRoutine(c->UnDispSpoonSato(satoH), "UnDispSpoonSato");
    });
    engine::TweenRef down = tm.move(s, kSpoonRest, 0.5);
    // Back at rest, 3.3 s into the round, the spoon is filled again, which is what lets the second
    // round start with sugar on it.
    down.onComplete([satoH] { Show(satoH, true); });

    engine::Sequence seq = tm.sequence();
    // A join runs beside the step appended just before it, so lift and turn share the same half
    // second and add only 0.5 s to the round.
    seq.append(tm.moveLocalY(s, kSpoonLifted.y, 0.5)).join(tm.rotate(s, kSpoonHeld, 0.5));  // 0.0-0.5
    seq.append(tm.move(s, kSpoonOverBowl, 0.5));                                            // 0.5-1.0
    seq.append(tip);                                                                        // 1.0-1.3
    seq.appendInterval(1.0);                                                                // 1.3-2.3
    seq.append(tm.move(s, kSpoonLifted, 0.5)).join(tm.rotate(s, kSpoonHeld, 0.5));          // 2.3-2.8
    seq.append(down).join(tm.rotate(s, glm::vec3(0.f), 0.5));                               // 2.8-3.3
    co_await engine::nextFrame();
}

// The handle is taken by value because the routine goes on after the callback that started it has
// returned; a reference into that closure could be left dangling.
engine::Routine Cafe2FController::UnDispSpoonSato(engine::ObjectHandle spoonSato) {
    co_await engine::waitSeconds(0.5f);
    Show(spoonSato, false);
}

void Cafe2FController::UseItemTamago() {
    startRoutine(CoUseItemTamago(), "CoUseItemTamago");
}

// Eggs start at 0, 0.5 and 1.0 s, each at its own place. No handle is kept, and the used eggs
// appear 1.5 s after the last one starts.
engine::Routine Cafe2FController::CoUseItemTamago() {
    // Each egg cracks and lets its yolk fall by itself (AnimeUseItemTamago) and then goes.
    Create(m_AnimeUseItemTamagoTemplate, "m_AnimeUseItemTamagoTemplate", {-3.207f, 4.9811f, 3.108f});
    co_await engine::waitSeconds(0.5f);
    Create(m_AnimeUseItemTamagoTemplate, "m_AnimeUseItemTamagoTemplate", {-3.133f, 4.896f, 2.997f});
    co_await engine::waitSeconds(0.5f);
    Create(m_AnimeUseItemTamagoTemplate, "m_AnimeUseItemTamagoTemplate", {-3.346f, 4.937f, 3.181f});
    co_await engine::waitSeconds(1.5f);  // 2.5 s
    Show(m_UsedTamagoObj, true);
    moveTo(730);
}

void Cafe2FController::UseItemMilk() {
    startRoutine(CoUseItemMilk(), "CoUseItemMilk");
}

engine::Routine Cafe2FController::CoUseItemMilk() {
    engine::ObjectHandle milk = HandleOf(
        Create(m_AnimeUseItemMilkTemplate, "m_AnimeUseItemMilkTemplate", {-3.398f, 4.977f, 3.096546f}));
    co_await engine::waitSeconds(4.5f);
    Destroy(milk);
    Show(m_UsedMilkObj, true);
    moveTo(730);
}

void Cafe2FController::UseItemButter() {
    startRoutine(CoUseItemButter(), "CoUseItemButter");
}

// Two pieces fall one after the other. Each takes 0.6 s, so the first is gone at 0.6 s, before the
// second starts at 1.0 s, and the second is gone at 1.6 s, before the used butter shows at 2.0 s.
engine::Routine Cafe2FController::CoUseItemButter() {
    AnimeButter();
    co_await engine::waitSeconds(1.0f);
    AnimeButter();
    co_await engine::waitSeconds(1.0f);  // 2.0 s
    Show(m_UsedButterObj, true);
    moveTo(730);
}

// Drops one piece by 0.441 at constant speed and destroys it at the end of the fall. The tween
// owns the clean-up, so the caller gets nothing back; with no piece created it returns and the
// caller's waits run unchanged.
void Cafe2FController::AnimeButter() {
    engine::SceneObject* butter =
        Create(m_AnimeUseItemButterTemplate, "m_AnimeUseItemButterTemplate", {-3.199f, 4.982f, 3.059f});
    if (!butter) return;
    engine::tweens().moveLocalY(butter, 4.541f, 0.6).setEase(Ease::Linear).onComplete([h = butter->handle()] {
        if (engine::SceneObject* o = h.get()) engine::world().destroy(o);
    });
}

// ---------------------------------------------------------------------------- the mixer and the plate

void Cafe2FController::UseItemHandMixer() {
    startRoutine(CoUseItemHandMixer(), "CoUseItemHandMixer");
}

engine::Routine Cafe2FController::CoUseItemHandMixer() {
    engine::SceneObject* m = Create(m_AnimeItemHandMixerTemplate, "m_AnimeItemHandMixerTemplate",
                                    {-3.066f, 5.099f, 3.002f}, {0.f, 229.77f, 0.f});
    engine::ObjectHandle mixer = HandleOf(m);
    // Both handles stay empty if the mixer was not created, and one stays empty if its beater is
    // not found.
    engine::ObjectHandle beaters[2];
    if (m) {
        const char* names[2] = {"hand_mixer_beaterL", "hand_mixer_beaterR"};
        for (int i = 0; i < 2; ++i) {
            beaters[i] = HandleOf(m->find(names[i]));
            if (!beaters[i])
                engine::Log::error(std::string("Cafe2FController: no \"") + names[i] + "\" below " +
                                   m->path());
        }
    }
    co_await engine::waitSeconds(1.f);
    sound("PlayHandMixerSound");
    for (auto& b : beaters) engine::world().sendMessage(b, "StartTurnBeater");
    co_await engine::waitSeconds(1.f);  // 2 s: into the bowl
    if (engine::SceneObject* o = mixer.get()) engine::tweens().moveLocalY(o, 4.86f, 0.5);
    co_await engine::waitSeconds(1.f);  // 3 s
    Show(m_CakeKijiBowlObj, true);
    co_await engine::waitSeconds(1.f);  // 4 s: out again
    if (engine::SceneObject* o = mixer.get()) engine::tweens().moveLocalY(o, 5.099f, 0.5);
    co_await engine::waitSeconds(0.5f);  // 4.5 s
    for (auto& b : beaters) engine::world().sendMessage(b, "StopTurnBeater");
    co_await engine::waitSeconds(1.f);  // 5.5 s
    Destroy(mixer);
    moveTo(736);
}

// Works on an object already in the room instead of creating one. The batter is shown low and
// rises by 0.047 in two seconds; the screen follows from the tween's end, or at once if there is
// no batter.
void Cafe2FController::UseItemCakeKiji() {
    engine::SceneObject* batter = m_OvenPlateCakeKijiObj.get();
    if (!batter) {
        engine::Log::error("Cafe2FController: no batter on the oven plate to pour; moving on to 750");
        moveTo(750);
        return;
    }
    glm::vec3 p = batter->transform().localPosition();
    // Set before the object is activated, so the batter is not seen at its old height first. x and
    // z are kept.
    batter->transform().setLocalPosition({p.x, -0.055f, p.z});
    batter->setActive(true);
    engine::tweens().moveLocalY(batter, -0.008f, 2.0).setEase(Ease::Linear).onComplete([] { moveTo(750); });
}

// ---------------------------------------------------------------------------- the oven

void Cafe2FController::SetItemOvenPlateToOven() {
    // The old plate must go before the member is overwritten, since the new handle replaces the
    // only one held here. The new plate stays in the member after the scene, until CoFireOven
    // destroys it.
    Destroy(m_AnimeItemOvenPlateObj);
    engine::SceneObject* plate =
        Create(m_AnimeItemOvenPlateTemplate, "m_AnimeItemOvenPlateTemplate", kOvenPlateOutside);
    m_AnimeItemOvenPlateObj = HandleOf(plate);
    engine::TweenManager& tm = engine::tweens();
    const engine::Handle<Cafe2FController> self(this);

    // Zero rotation is the shut hatch; CoFireOven opens it to -90 degrees about z.
    engine::TweenRef close = turn(m_OvenHatchObj.get(), "oven hatch", glm::vec3(0.f), 0.8);
    // The start comes at 3.5 s and the routine waits 0.5 s more, so the sound falls at 4.0 s, 0.3
    // s before the hatch is shut.
    close.onStart([self] {
        if (Cafe2FController* c = self.get())
            c->startRoutine(c->CoPlayOpenOvenSound(), "CoPlayOpenOvenSound");
    });
    close.onComplete([self] {
        Cafe2FController* c = self.get();
        if (!c) return;
        // The two switch objects are shown in turn, never together: this pair of calls is reversed
        // in CoFireOven. The screen change follows at 5.3 s.
        Show(c->m_OvenSwitchObj, true);
        Show(c->m_OvenSwitchGRPObj, false);
        c->startRoutine(c->CoMoveScreen(763, 1.0f), "CoMoveScreen");
    });
    engine::Sequence seq = tm.sequence();
    seq.appendInterval(0.5);                                                                      // 0.0-0.5
    seq.append(moveAxis(plate, "plate for the oven", engine::Axis::X, kOvenPlateInside.x, 2.5));  // 0.5-3.0
    seq.appendInterval(0.5);                                                                      // 3.0-3.5
    seq.append(close);                                                                            // 3.5-4.3
}

engine::Routine Cafe2FController::CoPlayOpenOvenSound() {
    co_await engine::waitSeconds(0.5f);
    sound("PlayOpenOvenSound");
}

void Cafe2FController::FireOven() {
    startRoutine(CoFireOven(), "CoFireOven");
}

// The plates are swapped at the very start, four seconds before the hatch begins to open. After
// the last wait the routine only builds the sequence and ends; the tweens carry the scene to its
// screen move at 8.3 s.
engine::Routine Cafe2FController::CoFireOven() {
    engine::ObjectHandle fire =
        HandleOf(Create(m_OvenFireTemplate, "m_OvenFireTemplate", {-6.090173f, 5.110462f, 1.522648f}));
    DeleteGetItemOvenPlateYaita();
    // Placed at the x where the slide into the oven ended. The handle goes into a member because
    // the baked plate outlasts this routine.
    m_GetItemOvenPlateYaitaObj = HandleOf(
        Create(m_GetItemOvenPlateYaitaTemplate, "m_GetItemOvenPlateYaitaTemplate", kOvenPlateInside));
    Destroy(m_AnimeItemOvenPlateObj);
    Show(m_OvenSwitchObj, false);
    Show(m_OvenSwitchGRPObj, true);
    co_await engine::waitSeconds(3.f);
    Destroy(fire);
    co_await engine::waitSeconds(1.f);  // 4 s
    sound("PlayOpenOvenSound");

    const engine::Handle<Cafe2FController> self(this);
    engine::TweenRef open = turn(m_OvenHatchObj.get(), "oven hatch", glm::vec3(0.f, 0.f, -90.f), 0.8);
    // Steam starts when the hatch is fully open, at 4.8 s, half a second before the plate starts
    // to slide.
    open.onComplete([self] {
        if (Cafe2FController* c = self.get())
            c->Create(c->m_EffOvenSteamTemplate, "m_EffOvenSteamTemplate", {-5.881f, 5.211f, 1.536f},
                      {-90.f, 0.f, 0.f});
    });
    // The plate is looked up here, at 4.0 s, although its slide only begins at 5.3 s.
    engine::TweenRef out =
        moveAxis(m_GetItemOvenPlateYaitaObj.get(), "baked plate", engine::Axis::X, kOvenPlateOutside.x, 2.5);
    out.onComplete([self] {
        if (Cafe2FController* c = self.get()) c->startRoutine(c->CoMoveScreen(767, 0.5f), "CoMoveScreen");
    });
    engine::Sequence seq = engine::tweens().sequence();
    seq.append(open);         // 4.0-4.8
    seq.appendInterval(0.5);  // 4.8-5.3
    seq.append(out);          // 5.3-7.8
}

// ---------------------------------------------------------------------------- the sponges

void Cafe2FController::SetCakeSponge() {
    startRoutine(CoSetCakeSponge(), "CoSetCakeSponge");
}

// Sets six sponges in three columns of two, one every half second from 0 to 2.5 s. The loop also
// waits after the last, so it ends at 3.0 s.
engine::Routine Cafe2FController::CoSetCakeSponge() {
    constexpr float y = 4.896354f;
    const glm::vec3 places[] = {{-6.65248f, y, -6.180015f}, {-6.65248f, y, -5.9074f},
                                {-6.37389f, y, -6.180015f}, {-6.37389f, y, -5.9074f},
                                {-6.09233f, y, -6.180015f}, {-6.09233f, y, -5.9074f}};
    for (const glm::vec3& at : places) {
        Create(m_CakeSpongeTemplate, "m_CakeSpongeTemplate", at);
        co_await engine::waitSeconds(0.5f);
    }
    co_await engine::waitSeconds(1.f);  // 4.0 s
    // The group is shown in the same step as the single sponges are destroyed, with no wait
    // between, so the group takes their place directly.
    Show(m_CakeSpongeGRPObj, true);
    // No handles were kept in the loop, so the sponges are found by tag; anything else in the
    // world with this tag goes too.
    for (engine::SceneObject* o : engine::world().findAllWithTag("CakeSponge")) engine::world().destroy(o);
    DispGetItemCakeSponge();
    moveTo(830);
}

void Cafe2FController::UnDispGetItemCakeSponge() {
    Show(m_GetItemCakeSpongeObj, false);
}

// Shared by the oven scenes and by the gate and delivery fallbacks, which use the wait in place of
// the missing animation: 0.8 s for the gate bar, 8 s for the bird.
engine::Routine Cafe2FController::CoMoveScreen(int screenNo, float wait) {
    co_await engine::waitSeconds(wait);
    moveTo(screenNo);
}

}  // namespace kissa
