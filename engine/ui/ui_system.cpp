/*
 * Tracks canvases and scroll views and brings their layout up to date, in the Late phase and
 * whenever a query asks for it. The lists hold handles, so a destroyed component leaves an empty
 * entry that readers skip. Draw order is filtered and sorted anew on each request, so a changed
 * sort order or hierarchy needs no notice here.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {

template <class T>
void addUnique(std::vector<Handle<T>>& list, T* c) {
    Handle<T> h(c);
    // A component added twice keeps one entry; a second would refresh it twice and list its canvas
    // twice in the draw order.
    for (auto& e : list)
        if (e == h) return;
    list.push_back(h);
}

template <class T>
void removeDead(std::vector<Handle<T>>& list, T* c) {
    Handle<T> h(c);
    // Also drops the entries whose component has died, which are otherwise left in the list.
    std::erase_if(list, [&](const Handle<T>& e) { return e == h || !e; });
}

// Sibling indices from the root down.
std::vector<int> hierarchyKey(const SceneObject* o) {
    std::vector<int> key;
    for (; o; o = o->parent()) key.push_back(o->siblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

UiSystem::UiSystem(World& w) : world_(w) {
    hook_ = world_.addPhaseHook(Phase::Late, [this] { refresh(); });
}

UiSystem::~UiSystem() {
    world_.removePhaseHook(hook_);
}

void UiSystem::add(Canvas* c) {
    addUnique(canvases_, c);
}
void UiSystem::remove(Canvas* c) {
    removeDead(canvases_, c);
}
void UiSystem::add(ScrollView* s) {
    addUnique(scrollViews_, s);
}
void UiSystem::remove(ScrollView* s) {
    removeDead(scrollViews_, s);
}

void UiSystem::refresh() {
    // Handlers run from here may enable or disable components: iterate over copies.
    auto canvases = canvases_;
    // Each handle is read at its turn, so a component destroyed or disabled by an earlier one is
    // skipped although the copy still lists it.
    for (auto& h : canvases)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled()) c->refresh();
    auto views = scrollViews_;
    for (auto& h : views)
        if (ScrollView* s = h.get(); s && s->isActiveAndEnabled()) s->layout();
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortOrder() != b->sortOrder()) return a->sortOrder() < b->sortOrder();
        return hierarchyBefore(a->gameObject(), b->gameObject());
    });
    return out;
}

UiSystem* uiSystemIf() {
    return World::exists() ? world().serviceIf<UiSystem>() : nullptr;
}

bool hierarchyBefore(const SceneObject* a, const SceneObject* b) {
    // Vectors compare element by element and a prefix sorts first: {0, 2} comes before its child
    // {0, 2, 1}, and both before {1}.
    return hierarchyKey(a) < hierarchyKey(b);
}

}  // namespace engine
