/*
 * Turns pointer events into calls on buttons, sliders and scroll views. Queued events end up in
 * the same ...Now functions that can be called directly. A press hit-tests the screen and
 * remembers the nearest handlers; moves and the release then act on those, not on what lies under
 * the pointer by that time. The release hit-tests again to decide whether the press was a click.
 * Handlers may destroy objects, so whatever is needed after a call is held in a handle and read
 * again.
 */
#include "engine/ui/ui_input.h"

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool catchesTap(const SceneObject* o, glm::vec2 p) {
    // The first enabled raycast image settles it, even with a miss: all images of an object are
    // tested against the same rect, so another one could not change the answer.
    for (Image* img : o->getComponents<Image>())
        if (img->enabled() && img->raycastTarget()) return rectHoldsScreenPoint(o, p);
    return false;
}

// Front to back within a tree: later children draw over earlier ones and over their parent.
SceneObject* hitInTree(SceneObject* o, glm::vec2 p) {
    if (!o->activeInHierarchy() || o->pendingDestroy()) return nullptr;
    if (auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return nullptr;  // a hidden nested canvas
    const auto& kids = o->children();
    // Children are tried before the object's own rect is looked at, so a child that sticks out of
    // its parent can still be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (SceneObject* hit = hitInTree(it->get(), p)) return hit;
    return catchesTap(o, p) ? o : nullptr;
}

// The event goes to the nearest handler at or above the object hit.
template <class T>
T* nearest(SceneObject* o) {
    // A disabled handler is passed over and the search goes on upwards. A null object gives
    // nullptr, so callers can pass on a missed hit unchecked.
    for (; o; o = o->parent())
        for (T* c : o->getComponents<T>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

UiInput::UiInput(World& w) : world_(w) {
    hook_ = world_.addPhaseHook(Phase::Input, [this] { deliver(); });
}

UiInput::~UiInput() {
    world_.removePhaseHook(hook_);
}

void UiInput::tap(glm::vec2 p) {
    queue_.push_back({Kind::Tap, p});
}
void UiInput::pointerDown(glm::vec2 p) {
    queue_.push_back({Kind::Down, p});
}
void UiInput::pointerMove(glm::vec2 p) {
    queue_.push_back({Kind::Move, p});
}
void UiInput::pointerUp(glm::vec2 p) {
    queue_.push_back({Kind::Up, p});
}

void UiInput::deliver() {
    // Events queued by handlers wait for the next frame.
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::Tap:
                tapNow(e.point);
                break;
            case Kind::Down:
                pointerDownNow(e.point);
                break;
            case Kind::Move:
                pointerMoveNow(e.point);
                break;
            case Kind::Up:
                pointerUpNow(e.point);
                break;
        }
    }
}

SceneObject* UiInput::hitTest(glm::vec2 p) {
    UiSystem& ui = world_.service<UiSystem>();
    ui.refresh();
    auto canvases = ui.canvasesInDrawOrder();
    // The list is back to front, so it is walked in reverse to let the topmost canvas answer
    // first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (SceneObject* hit = hitInTree((*it)->gameObject(), p)) return hit;
    return nullptr;
}

void UiInput::record(SceneObject* hit) {
    lastHitObj_ = ObjectHandle(hit);
    lastHit_ = hit ? hit->path() : std::string();
}

SceneObject* UiInput::tapNow(glm::vec2 p) {
    pointerDownNow(p);
    // The result is what the press hit. It is copied before the release because a click handler
    // may tap something itself and overwrite lastHitObj_.
    ObjectHandle hit = lastHitObj_;
    pointerUpNow(p);
    return hit.get();
}

SceneObject* UiInput::pointerDownNow(glm::vec2 p) {
    SceneObject* hit = hitTest(p);
    record(hit);
    pressed_ = true;
    dragging_ = false;
    downPoint_ = lastPoint_ = p;
    // The three searches are independent, so one press can hold a button and the scroll view
    // around it; pointerMoveNow and pointerUpNow decide which of them acts.
    pressedButton_ = Handle<Button>(nearest<Button>(hit));
    pressedSlider_ = Handle<Slider>(nearest<Slider>(hit));
    pressedScroll_ = Handle<ScrollView>(nearest<ScrollView>(hit));
    // Taken before the handlers run, so the result is nullptr if one of them destroys the object.
    ObjectHandle keep = lastHitObj_;
    if (Button* b = pressedButton_.get()) b->pointerDown();
    if (Slider* s = pressedSlider_.get()) s->dragTo(p);
    return keep.get();
}

void UiInput::pointerMoveNow(glm::vec2 p) {
    if (!pressed_) return;
    // The distance counts from the press point, not from the last move: with a threshold of 10,
    // moves to 6 and then 12 pixels start a drag at the second, which scrolls by the last 6 only.
    // Without a scroll view no drag begins, so a release over the same button clicks however far
    // the pointer went.
    if (pressedScroll_ && !dragging_ && glm::distance(p, downPoint_) > dragThreshold) dragging_ = true;
    if (Slider* s = pressedSlider_.get()) s->dragTo(p);
    if (ScrollView* sv = pressedScroll_.get(); sv && dragging_) sv->dragBy(p - lastPoint_);
    // Kept up to date before a drag begins too, or the first dragBy would jump by the whole way
    // from the press point.
    lastPoint_ = p;
}

SceneObject* UiInput::pointerUpNow(glm::vec2 p) {
    SceneObject* hit = hitTest(p);
    ObjectHandle hitHandle(hit);
    // A release without a press reports what is under the point but calls no handler.
    if (!pressed_) return hit;
    pressed_ = false;
    Handle<Button> pressed = pressedButton_;
    Handle<Button> under(nearest<Button>(hit));
    bool clicks = !dragging_ && pressed && under == pressed;
    // The press is cleared before any handler runs, so a press begun inside pointerUp or click is
    // not wiped afterwards.
    pressedButton_.reset();
    pressedSlider_.reset();
    pressedScroll_.reset();
    dragging_ = false;
    if (Button* b = pressed.get()) b->pointerUp();
    // The handle is read again because pointerUp may have destroyed the button.
    if (clicks)
        if (Button* b = pressed.get()) b->click();
    return hitHandle.get();
}

SceneObject* UiInput::tapObject(SceneObject* obj) {
    if (!obj) {
        Log::warning("tap: no object");
        // A refused tap clears the last hit too, so lastHit() does not go on showing an earlier
        // one.
        record(nullptr);
        return nullptr;
    }
    // Copied now because the tap may destroy the object before the last log line needs its path.
    const std::string path = obj->path();
    if (!obj->activeInHierarchy()) {
        Log::warning("tap " + path + ": the object is inactive");
        record(nullptr);
        return nullptr;
    }
    if (!obj->transform().isRect()) {
        Log::warning("tap " + path + ": not a UI object");
        record(nullptr);
        return nullptr;
    }
    world_.service<UiSystem>().refresh();
    ObjectHandle target(obj);
    SceneObject* hit = tapNow(localToScreen(obj, obj->transform().rect().center()));
    SceneObject* t = target.get();
    // A hit on a descendant, such as an image inside a button, counts as the object itself.
    // lastHit_ is text, so it can be logged even if the object that took the tap is gone.
    if (!t || !hit || (hit != t && !hit->isChildOf(t)))
        Log::info("tap " + path + ": taken by " + (lastHit_.empty() ? std::string("nothing") : lastHit_));
    return hit;
}

SceneObject* UiInput::tapPath(std::string_view path) {
    SceneObject* obj = world_.find(path);
    if (!obj) {
        Log::warning("tap: no object \"" + std::string(path) + "\"");
        record(nullptr);
        return nullptr;
    }
    return tapObject(obj);
}

}  // namespace engine
