#pragma once
// Per-world bookkeeping of the UI: the canvases and scroll views that are
// enabled. Each frame, in the Late phase, canvases are sized for the screen and
// scroll views lay out their content; input and geometry queries refresh first
// so they never see a stale layout.
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {

class Canvas;
class ScrollView;

class UiSystem : public Service {
public:
    explicit UiSystem(World& w);
    ~UiSystem() override;

    void add(Canvas* c);
    void remove(Canvas* c);
    void add(ScrollView* s);
    void remove(ScrollView* s);

    // Canvas scaling, then layouts.
    void refresh();
    // Root canvases that are active and enabled, back to front: by sort order, then hierarchy order.
    std::vector<Canvas*> canvasesInDrawOrder();

private:
    World& world_;
    int hook_ = 0;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<ScrollView>> scrollViews_;
};

// The world's UI system if it has one (no service is created for a query).
UiSystem* uiSystemIf();

// Hierarchy order of two objects: depth-first, parents before children.
bool hierarchyBefore(const SceneObject* a, const SceneObject* b);

}  // namespace engine
