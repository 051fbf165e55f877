/*
 * Runs a guest's order: a bubble that reveals the wished cake, a large picture of it, and the
 * serving. Each tap in OnCakeButton takes one step, chosen from the order's saved flags and from
 * which picture is up. CheckCake compares the decoration in the game state with the wish, and
 * Serve ends the visit to this screen. m_OnButton blocks taps while a refusal or the zoom is
 * running, and whichever of the two set it must clear it again. order_ is read without a check, so
 * it must be set before the first tap.
 */
#include "rooms/screens/guest_order_screens.h"

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(GuestOrderScreen)
KISSA_REGISTER(Screen910)
KISSA_REGISTER(Screen920)
KISSA_REGISTER(Screen960)
KISSA_REGISTER(Screen970)

namespace {

using AC = ApplicationController;

void show(const engine::ObjectRef& r, bool on) {
    if (engine::SceneObject* o = r.get()) o->setActive(on);
}

bool shown(const engine::ObjectRef& r) {
    engine::SceneObject* o = r.get();
    return o && o->activeSelf();
}

// Where the large picture starts (by the bubble) and where it settles.
const glm::vec3 kZoomFrom{-127.f, 205.f, 0.f};
const glm::vec3 kZoomTo{0.f, 10.f, 0.f};
constexpr float kZoomFromScale = 0.6f;
constexpr double kZoomSeconds = 0.2;

// A guest given its cake: the cut-scene of serving it.
[[maybe_unused]] const bool kScriptedMoves =
    DeclareScriptedMoves({{910, {911}}, {920, {921}}, {960, {961}}, {970, {971}}});

}  // namespace

// The cloud comes up even when the wish was revealed on an earlier visit; a tap then swaps it for
// the cake picture in OnCakeButton's last branch.
void GuestOrderScreen::awake() {
    show(m_FukidashiKumoObj, true);
    show(m_FukidashiCakeObj, false);
    show(m_ZoomCakeObj, false);
    m_OnButton = false;
}

// Each slot must match. A wish of KIWI outside and MANGO inside refuses a cake with MANGO outside
// and KIWI inside.
bool GuestOrderScreen::CheckCake() const {
    const cake::Decoration held = cake::Current();
    return held.cream == order_->wish.cream && held.fruitsOut == order_->wish.fruitsOut &&
           held.fruitsIn == order_->wish.fruitsIn;
}

// The order of the tests decides what a tap means. The first tap only reveals the wish, even with
// a cake selected, and an open large picture is closed before a cake is judged.
void GuestOrderScreen::OnCakeButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    const GuestOrder& o = *order_;
    if (IsEventSet(o.coinTakenEvent)) {
        // done: the guest has paid
    } else if (!IsEventSet(o.wishShownEvent)) {
        AC::SaveEventInfoProc(o.wishShownEvent);
        show(m_FukidashiKumoObj, false);
        show(m_FukidashiCakeObj, true);
    } else if (shown(m_ZoomCakeObj)) {
        show(m_ZoomCakeObj, false);
        show(m_FukidashiCakeObj, true);
    } else if (IsItemSelected(Const::Item::CAKE) && !IsEventSet(o.servedEvent)) {
        if (!CheckCake()) {
            show(m_FukidashiKumoObj, false);
            show(m_FukidashiCakeObj, false);
            engine::world().sendToTag(o.tag, "PlayAnimeTigau");
            // The return below skips the release at the end of the method, so this routine has to
            // clear m_OnButton.
            startRoutine(CoDelayEnableButton(), "CoDelayEnableButton");
            return;  // busy until the bubble is back
        }
        Serve();
    } else if (shown(m_FukidashiKumoObj)) {
        show(m_FukidashiKumoObj, false);
        show(m_FukidashiCakeObj, true);
    }
    m_OnButton = false;
}

void GuestOrderScreen::Serve() {
    const GuestOrder& o = *order_;
    // Once this flag is set, OnCakeButton no longer reaches the serving branch, so a guest is
    // served once.
    AC::SaveEventInfoProc(o.servedEvent);
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(int(Const::Item::CAKE)));
    SendToTagRequired("Cafe2FController", "CheckDeleteItemPalletKnife");
    SendToTagRequired("Cafe2FController", "DispGetItemCakeSponge");
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(o.screenAfterServing));
}

engine::Routine GuestOrderScreen::CoDelayEnableButton() {
    co_await engine::waitSeconds(kRefusalSeconds);
    // The cake picture comes back even if the cloud was up before the refusal.
    show(m_FukidashiCakeObj, true);
    m_OnButton = false;
}

void GuestOrderScreen::OnZoomButton() {
    if (m_OnButton) return;
    engine::SceneObject* zoom = m_ZoomCakeObj.get();
    // Checked before the lock is taken, because only the end of the move tween releases it.
    if (!zoom) return;
    m_OnButton = true;
    show(m_FukidashiCakeObj, false);
    // Placed and shrunk before it is activated, so it does not appear at its old place and size.
    zoom->transform().setLocalPosition(kZoomFrom);
    zoom->transform().setLocalScale(glm::vec3(kZoomFromScale));
    zoom->setActive(true);
    engine::TweenManager& tm = engine::tweens();
    const engine::Handle<GuestOrderScreen> self(this);
    engine::Sequence seq = tm.sequence();
    // The joined scale runs alongside the move for the same 0.2 s, from 0.6 to 1, so taps come
    // back when both are done. The callback checks its handle because the screen may be gone by
    // then.
    seq.append(tm.moveLocal(zoom, kZoomTo, kZoomSeconds).onComplete([self] {
           if (GuestOrderScreen* s = self.get()) s->m_OnButton = false;
       }))
        .join(tm.scaleLocal(zoom, 1.f, kZoomSeconds));
}

}  // namespace kissa
