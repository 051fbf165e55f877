#pragma once
// The one pointer. A press is hit-tested against the images of the root
// canvases, front to back (see Canvas): the first active, enabled image with
// raycastTarget on whose rect holds the point is hit, whatever its alpha. The
// event then goes to the nearest enabled Button at or above that image (and a
// Slider or ScrollView found the same way follows drags). Events queued with
// tap/pointerDown/pointerMove/pointerUp are delivered in the next Input phase;
// the ...Now forms deliver at once.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {

class Button;
class Slider;
class ScrollView;

class UiInput : public Service {
public:
    explicit UiInput(World& w);
    ~UiInput() override;

    // Queued for the next Input phase (screen pixels, origin bottom-left, y up).
    void tap(glm::vec2 screenPoint);
    void pointerDown(glm::vec2 screenPoint);
    void pointerMove(glm::vec2 screenPoint);
    void pointerUp(glm::vec2 screenPoint);

    // Delivered at once; each returns the object whose image was hit (nullptr: none).
    SceneObject* tapNow(glm::vec2 screenPoint);
    SceneObject* pointerDownNow(glm::vec2 screenPoint);
    void pointerMoveNow(glm::vec2 screenPoint);
    SceneObject* pointerUpNow(glm::vec2 screenPoint);

    // Taps the centre of the object's rect, through hit-testing: whatever covers
    // that point takes the tap, as it would for a player.
    SceneObject* tapObject(SceneObject* obj);
    // The same by world path ("Canvas/Board/OKButton").
    SceneObject* tapPath(std::string_view path);

    // The image object under a screen point, without delivering anything.
    SceneObject* hitTest(glm::vec2 screenPoint);

    // Path of the object hit by the last press or tap ("" when it hit nothing).
    const std::string& lastHit() const { return lastHit_; }
    SceneObject* lastHitObject() const { return lastHitObj_.get(); }

    // How far (pixels) the pointer may move before a press becomes a drag and no longer clicks.
    float dragThreshold = 10.f;

private:
    enum class Kind { Tap, Down, Move, Up };
    struct Event {
        Kind kind;
        glm::vec2 point;
    };
    void deliver();
    void record(SceneObject* hit);

    World& world_;
    int hook_ = 0;
    std::vector<Event> queue_;
    std::string lastHit_;
    ObjectHandle lastHitObj_;

    // The current press.
    bool pressed_ = false;
    bool dragging_ = false;
    glm::vec2 downPoint_{0.f}, lastPoint_{0.f};
    Handle<Button> pressedButton_;
    Handle<Slider> pressedSlider_;
    Handle<ScrollView> pressedScroll_;
};

}  // namespace engine
