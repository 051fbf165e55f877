#pragma once
// The world's tweens. Tweens belong to no object: they run on after whoever
// started them is gone, but each holds a handle to its target and dies quietly
// (no callback) when the target is destroyed.
//
// Every frame, in the Tweens phase, tweens advance by the world's scaled frame
// time (unscaled on request) in the order they were made, so where two tweens
// drive one property the later one wins, and callbacks of one frame run in that
// order too (a sequence's children at the sequence's place). A tween made during
// a frame starts counting with the next frame, so a 0.8 s tween made at time T
// writes its end value and completes in the first frame at or after T + 0.8.
// Start values are read when a tween starts (after its delay), so tweens in a
// sequence continue from where the previous ones left off.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_ref.h"

namespace engine {

class Image;
class Renderer;
class Camera;

enum class Axis { X, Y, Z };

enum class RotateMode {
    Fast,       // each Euler angle turns the shorter way (never more than 180 degrees)
    Beyond360,  // Euler values interpolate literally: 0 -> 720 turns twice
};

class TweenManager : public Service {
public:
    explicit TweenManager(World& w);
    ~TweenManager() override;

    // --- transforms --------------------------------------------------------------
    TweenRef moveLocal(SceneObject* obj, const glm::vec3& to, double duration);
    TweenRef move(SceneObject* obj, const glm::vec3& to, double duration);  // world position
    // Only that axis of the local position is written; the others stay free for other code.
    TweenRef moveLocalAxis(SceneObject* obj, Axis axis, float to, double duration);
    TweenRef moveLocalX(SceneObject* obj, float to, double duration) {
        return moveLocalAxis(obj, Axis::X, to, duration);
    }
    TweenRef moveLocalY(SceneObject* obj, float to, double duration) {
        return moveLocalAxis(obj, Axis::Y, to, duration);
    }
    TweenRef moveLocalZ(SceneObject* obj, float to, double duration) {
        return moveLocalAxis(obj, Axis::Z, to, duration);
    }
    // Through the points in turn, from where the object stands when the tween starts, along
    // straight segments at constant speed (each segment takes time in proportion to its length).
    TweenRef pathLocal(SceneObject* obj, std::vector<glm::vec3> points, double duration);

    // To Euler angles (degrees). The end pose is exactly the rotation of `euler`.
    TweenRef rotateLocal(SceneObject* obj, const glm::vec3& euler, double duration,
                         RotateMode mode = RotateMode::Fast);
    TweenRef rotate(SceneObject* obj, const glm::vec3& euler, double duration,
                    RotateMode mode = RotateMode::Fast);
    // Adds `euler` degrees about the object's own axes to the rotation it has when the tween starts.
    TweenRef rotateBy(SceneObject* obj, const glm::vec3& euler, double duration);

    TweenRef scaleLocal(SceneObject* obj, const glm::vec3& to, double duration);
    TweenRef scaleLocal(SceneObject* obj, float to, double duration) {
        return scaleLocal(obj, glm::vec3(to), duration);
    }
    // Swings the scale out by `punch` and back, ending exactly at the starting scale. vibrato:
    // the number of swings; elasticity 0..1: how far each back swing goes past the start.
    // vibrato 1, elasticity 0: out to scale + punch in the first half, back in the second.
    TweenRef punchScale(SceneObject* obj, const glm::vec3& punch, double duration, int vibrato = 10,
                        float elasticity = 1.f);

    // --- components ---------------------------------------------------------------
    TweenRef color(Image* image, const glm::vec4& to, double duration);
    TweenRef fade(Image* image, float alpha, double duration);  // alpha only
    TweenRef materialColor(Renderer* r, std::string property, const glm::vec4& to, double duration);
    TweenRef fieldOfView(Camera* cam, float to, double duration);

    // --- free values --------------------------------------------------------------
    // fn receives the value every frame; tie it to an object with setLink.
    TweenRef value(float from, float to, double duration, std::function<void(float)> fn);

    // An empty sequence, playing from the next frame.
    Sequence sequence();

    // --- killing ------------------------------------------------------------------
    // Kills the tweens that drive obj (its transform, or any of its components), including
    // those inside sequences (the rest of the sequence plays on). Returns how many.
    int killTweensOf(const SceneObject* obj, bool complete = false);
    // Only the tweens that drive this component.
    int killTweensOf(const Component* comp, bool complete = false);
    void killAll(bool complete = false);

    // Top-level tweens and sequences still running (a sequence counts once).
    size_t activeCount() const;

private:
    TweenRef add(std::unique_ptr<TweenTarget> target, double duration, const SceneObject* obj,
                 const Component* comp);
    void adopt(const std::shared_ptr<TweenNode>& n);
    void update();

    World& world_;
    int hook_ = 0;
    std::vector<std::shared_ptr<TweenNode>> live_;  // in creation order
};

inline TweenManager& tweens() {
    return world().service<TweenManager>();
}

}  // namespace engine
