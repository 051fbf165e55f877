// The property tweens: what each factory of the tween manager drives.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// a*(1-t) + b*t lands exactly on a at 0 and on b at 1.
template <class V>
V mixExact(const V& a, const V& b, float t) {
    // The form a + (b - a) * t could miss b by a rounding error at 1. t is not clamped, so values
    // outside 0 to 1 run past the ends: from 0 to 10, t = 1.1 gives 11.
    return a * (1.f - t) + b * t;
}

// The signed turn from a to b the shorter way, in (-180, 180].
float shortestTurn(float a, float b) {
    // fmod keeps the sign of b - a, so d starts within (-360, 360) and one correction is enough.
    // From 350 to 10, d is -340 and becomes 20; from 10 to 350, 340 becomes -20. An exact half
    // turn comes out as +180 whichever sign it had.
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// Common base of the targets that drive a transform. It keeps a handle, not a pointer, because the
// object may be destroyed while the tween still exists.
class ObjectTarget : public TweenTarget {
public:
    explicit ObjectTarget(SceneObject* obj) : obj_(obj->handle()) {}
    bool alive() const override { return obj_.get() != nullptr; }

protected:
    // Does not check the handle, so capture() and apply() may run only while alive() is true.
    Transform& tf() const { return obj_.get()->transform(); }
    ObjectHandle obj_;
};

class MoveTarget : public ObjectTarget {
public:
    MoveTarget(SceneObject* obj, glm::vec3 to, bool world) : ObjectTarget(obj), to_(to), world_(world) {}
    // The start is read in the same space that apply() writes, world or local; mixing the two
    // would make the object jump under a moved parent.
    void capture() override { from_ = world_ ? tf().position() : tf().localPosition(); }
    void apply(float t) override {
        glm::vec3 p = mixExact(from_, to_, t);
        if (world_)
            tf().setPosition(p);
        else
            tf().setLocalPosition(p);
    }

private:
    glm::vec3 from_{0.f}, to_;
    bool world_;
};

class MoveAxisTarget : public ObjectTarget {
public:
    MoveAxisTarget(SceneObject* obj, Axis axis, float to) : ObjectTarget(obj), axis_(int(axis)), to_(to) {}
    void capture() override { from_ = tf().localPosition()[axis_]; }
    void apply(float t) override {
        // The position is read afresh on every call and only one component replaced, so tweens on
        // x and y can run on the same object together, and code that moves the other axes is not
        // overruled.
        glm::vec3 p = tf().localPosition();
        p[axis_] = mixExact(from_, to_, t);
        tf().setLocalPosition(p);
    }

private:
    int axis_;
    float from_ = 0, to_;
};

class PathTarget : public ObjectTarget {
public:
    PathTarget(SceneObject* obj, std::vector<glm::vec3> points)
        : ObjectTarget(obj), points_(std::move(points)) {}
    void capture() override {
        // The object's position at this moment becomes the first point, and lengths_ then holds
        // running distances. Starting at (0,0,0) with points (3,0,0) and (3,4,0), lengths_ becomes
        // 0, 3, 7.
        points_.insert(points_.begin(), tf().localPosition());
        lengths_.assign(1, 0.f);
        for (size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(lengths_.back() + glm::length(points_[i] - points_[i - 1]));
    }
    void apply(float t) override {
        float total = lengths_.back();
        // The end is written directly, free of rounding. A total of 0 means there is only the
        // start, or that all points coincide, and no leg could be divided up.
        if (t >= 1.f || total <= 0.f) return tf().setLocalPosition(points_.back());
        // Progress is measured in distance, so the speed is even across long and short legs. A t
        // below 0 holds at the start.
        float s = std::max(t, 0.f) * total;
        // Finds the first point farther along than s. With lengths 0, 3, 7 and t = 0.5, s is 3.5
        // and i is 2; u is then 0.5 / 4 = 0.125, which gives (3, 0.5, 0).
        size_t i = size_t(std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin());
        // If rounding brings s up to the total, upper_bound returns the end, one past the last
        // point; the clamp brings it back to the last leg.
        i = std::clamp<size_t>(i, 1, points_.size() - 1);
        float seg = lengths_[i] - lengths_[i - 1];
        // A repeated last point can leave a leg of length 0 here; u = 1 avoids the division and
        // picks its end.
        float u = seg > 0.f ? (s - lengths_[i - 1]) / seg : 1.f;
        tf().setLocalPosition(mixExact(points_[i - 1], points_[i], u));
    }

private:
    std::vector<glm::vec3> points_;  // the start is put in front when the tween starts
    std::vector<float> lengths_;     // distance along the path to each point
};

class RotateTarget : public ObjectTarget {
public:
    RotateTarget(SceneObject* obj, glm::vec3 to, RotateMode mode, bool world)
        : ObjectTarget(obj), to_(to), mode_(mode), world_(world) {}
    void capture() override {
        from_ = world_ ? tf().eulerAngles() : tf().localEulerAngles();
        // end_ is kept apart from to_ because Fast may need an equivalent angle outside the usual
        // range: from 350 to 10 it becomes 370, so the turn runs forward through 360. In other
        // modes the angles are used as given, so 0 to 360 makes a full turn.
        end_ = to_;
        if (mode_ == RotateMode::Fast)
            for (int a = 0; a < 3; ++a) end_[a] = from_[a] + shortestTurn(from_[a], to_[a]);
    }
    void apply(float t) override {
        // From 1 on, the requested angles are written instead of end_, so the turn ends on 10
        // rather than 370. An eased t above 1 therefore does not overshoot here.
        glm::quat q = quatFromEuler(t >= 1.f ? to_ : mixExact(from_, end_, t));
        if (world_)
            tf().setRotation(q);
        else
            tf().setLocalRotation(q);
    }

private:
    glm::vec3 from_{0.f}, end_{0.f}, to_;
    RotateMode mode_;
    bool world_;
};

class RotateByTarget : public ObjectTarget {
public:
    RotateByTarget(SceneObject* obj, glm::vec3 by) : ObjectTarget(obj), by_(by) {}
    void capture() override { from_ = tf().localRotation(); }
    // The angles are scaled before they become a quaternion, so turns beyond 180 degrees are kept:
    // by 720, t = 0.25 stands at 180. Multiplying on the right turns about the object's own axes,
    // and starting from from_ each time keeps errors from adding up.
    void apply(float t) override { tf().setLocalRotation(from_ * quatFromEuler(by_ * t)); }

private:
    glm::vec3 by_;
    glm::quat from_{1.f, 0.f, 0.f, 0.f};
};

class ScaleTarget : public ObjectTarget {
public:
    ScaleTarget(SceneObject* obj, glm::vec3 to) : ObjectTarget(obj), to_(to) {}
    void capture() override { from_ = tf().localScale(); }
    void apply(float t) override { tf().setLocalScale(mixExact(from_, to_, t)); }

private:
    glm::vec3 from_{1.f}, to_;
};

class PunchScaleTarget : public ObjectTarget {
public:
    PunchScaleTarget(SceneObject* obj, glm::vec3 punch, int vibrato, float elasticity) : ObjectTarget(obj) {
        // Offsets at equal steps of progress: rest, the swings (each smaller than the last,
        // back swings scaled by elasticity), rest.
        int swings = std::max(vibrato, 1);
        // Keeps back swings from being larger than the fading size allows; at 0 they vanish and
        // the scale only swings one way.
        elasticity = std::clamp(elasticity, 0.f, 1.f);
        offsets_.push_back(glm::vec3(0.f));
        // With a punch of 1, vibrato 4 and elasticity 0.5 the offsets are 0, 1, -0.375, 0.5,
        // -0.125, 0. A vibrato below 1 still gives one swing.
        for (int i = 0; i < swings; ++i) {
            float size = float(swings - i) / float(swings);
            offsets_.push_back(i % 2 == 0 ? punch * size : -punch * size * elasticity);
        }
        offsets_.push_back(glm::vec3(0.f));
    }
    void capture() override { base_ = tf().localScale(); }
    void apply(float t) override {
        // Both ends write the captured scale itself, so a punch leaves no trace on the object's
        // scale.
        if (t <= 0.f || t >= 1.f) return tf().setLocalScale(base_);
        // Six offsets make five equal steps: t = 0.3 gives pos 1.5, halfway from 1 to -0.375,
        // which adds 0.3125 to the scale.
        float pos = t * float(offsets_.size() - 1);
        // Stops at the last but one offset, so that i + 1 stays in range even if pos rounds up to
        // the last index.
        size_t i = std::min(size_t(pos), offsets_.size() - 2);
        tf().setLocalScale(base_ + mixExact(offsets_[i], offsets_[i + 1], pos - float(i)));
    }

private:
    std::vector<glm::vec3> offsets_;
    glm::vec3 base_{1.f};
};

class ImageColorTarget : public TweenTarget {
public:
    ImageColorTarget(Image* img, glm::vec4 to, bool alphaOnly) : img_(img), to_(to), alphaOnly_(alphaOnly) {}
    bool alive() const override { return img_.get() != nullptr; }
    void capture() override { from_ = img_->color(); }
    void apply(float t) override {
        // The current colour is read so that a fade changes alpha alone and leaves red, green and
        // blue to whoever else sets them. A full colour tween replaces all four.
        glm::vec4 c = img_->color();
        if (alphaOnly_)
            c.a = mixExact(from_.a, to_.a, t);
        else
            c = mixExact(from_, to_, t);
        img_->setColor(c);
    }

private:
    Handle<Image> img_;
    glm::vec4 from_{1.f}, to_;
    bool alphaOnly_;
};

class MaterialColorTarget : public TweenTarget {
public:
    MaterialColorTarget(Renderer* r, std::string property, glm::vec4 to)
        : r_(r), property_(std::move(property)), to_(to) {}
    bool alive() const override { return r_.get() != nullptr; }
    void capture() override { from_ = r_->material().getColor(property_); }
    // The handle is to the renderer, not its material, so the material is asked for again on each
    // write.
    void apply(float t) override { r_->material().setColor(property_, mixExact(from_, to_, t)); }

private:
    Handle<Renderer> r_;
    std::string property_;
    glm::vec4 from_{1.f}, to_;
};

class FieldOfViewTarget : public TweenTarget {
public:
    FieldOfViewTarget(Camera* cam, float to) : cam_(cam), to_(to) {}
    bool alive() const override { return cam_.get() != nullptr; }
    void capture() override { from_ = cam_->fieldOfView(); }
    void apply(float t) override { cam_->setFieldOfView(mixExact(from_, to_, t)); }

private:
    Handle<Camera> cam_;
    float from_ = 60.f, to_;
};

class ValueTarget : public TweenTarget {
public:
    ValueTarget(float from, float to, std::function<void(float)> fn)
        : from_(from), to_(to), fn_(std::move(fn)) {}
    // There is no object to lose, so this target never ends the tween by itself; setLink() is the
    // way to tie it to one.
    bool alive() const override { return true; }
    void capture() override {}
    void apply(float t) override {
        if (fn_) fn_(mixExact(from_, to_, t));
    }

private:
    float from_, to_;
    std::function<void(float)> fn_;
};

// The empty ref lets callers chain setters without a null check, but there is no node to store
// them in: an onComplete set on it never runs.
TweenRef missing(const char* what) {
    Log::warning(std::string("tween: ") + what + " has no target; nothing will move");
    return TweenRef();
}

}  // namespace

TweenRef TweenManager::add(std::unique_ptr<TweenTarget> target, double duration, const SceneObject* obj,
                           const Component* comp) {
    // A negative or NaN duration becomes 0.
    auto n = std::make_shared<PropertyTween>(std::move(target), duration > 0 ? duration : 0);
    // Component targets pass no object of their own; it is taken from the component, and both
    // handles are linked.
    if (comp) obj = comp->gameObject();
    n->link(obj ? obj->handle() : ObjectHandle(), comp ? comp->handle() : Handle<Component>(), false);
    // TweenRef holds only a weak_ptr, so the manager must take the node here or it would be freed
    // on return.
    adopt(n);
    return TweenRef(n);
}

TweenRef TweenManager::moveLocal(SceneObject* obj, const glm::vec3& to, double duration) {
    // The check must come before the target is built, because its constructor calls obj->handle().
    // The other factories follow the same order.
    if (!obj) return missing("moveLocal");
    return add(std::make_unique<MoveTarget>(obj, to, false), duration, obj, nullptr);
}

TweenRef TweenManager::move(SceneObject* obj, const glm::vec3& to, double duration) {
    if (!obj) return missing("move");
    return add(std::make_unique<MoveTarget>(obj, to, true), duration, obj, nullptr);
}

TweenRef TweenManager::moveLocalAxis(SceneObject* obj, Axis axis, float to, double duration) {
    if (!obj) return missing("moveLocalAxis");
    return add(std::make_unique<MoveAxisTarget>(obj, axis, to), duration, obj, nullptr);
}

TweenRef TweenManager::pathLocal(SceneObject* obj, std::vector<glm::vec3> points, double duration) {
    if (!obj) return missing("pathLocal");
    if (points.empty())
        Log::warning("tween: pathLocal on " + obj->path() + " has no points; the object stays put");
    // An empty list still makes a real tween: the captured start is its only point, and apply()
    // keeps writing that position.
    return add(std::make_unique<PathTarget>(obj, std::move(points)), duration, obj, nullptr);
}

TweenRef TweenManager::rotateLocal(SceneObject* obj, const glm::vec3& euler, double duration,
                                   RotateMode mode) {
    if (!obj) return missing("rotateLocal");
    return add(std::make_unique<RotateTarget>(obj, euler, mode, false), duration, obj, nullptr);
}

TweenRef TweenManager::rotate(SceneObject* obj, const glm::vec3& euler, double duration, RotateMode mode) {
    if (!obj) return missing("rotate");
    return add(std::make_unique<RotateTarget>(obj, euler, mode, true), duration, obj, nullptr);
}

TweenRef TweenManager::rotateBy(SceneObject* obj, const glm::vec3& euler, double duration) {
    if (!obj) return missing("rotateBy");
    return add(std::make_unique<RotateByTarget>(obj, euler), duration, obj, nullptr);
}

TweenRef TweenManager::scaleLocal(SceneObject* obj, const glm::vec3& to, double duration) {
    if (!obj) return missing("scaleLocal");
    return add(std::make_unique<ScaleTarget>(obj, to), duration, obj, nullptr);
}

TweenRef TweenManager::punchScale(SceneObject* obj, const glm::vec3& punch, double duration, int vibrato,
                                  float elasticity) {
    if (!obj) return missing("punchScale");
    return add(std::make_unique<PunchScaleTarget>(obj, punch, vibrato, elasticity), duration, obj, nullptr);
}

TweenRef TweenManager::color(Image* image, const glm::vec4& to, double duration) {
    if (!image) return missing("color");
    return add(std::make_unique<ImageColorTarget>(image, to, false), duration, nullptr, image);
}

TweenRef TweenManager::fade(Image* image, float alpha, double duration) {
    if (!image) return missing("fade");
    // The zeros for red, green and blue are never used, since alphaOnly makes apply() read only
    // the alpha.
    return add(std::make_unique<ImageColorTarget>(image, glm::vec4(0.f, 0.f, 0.f, alpha), true), duration,
               nullptr, image);
}

TweenRef TweenManager::materialColor(Renderer* r, std::string property, const glm::vec4& to,
                                     double duration) {
    if (!r) return missing("materialColor");
    return add(std::make_unique<MaterialColorTarget>(r, std::move(property), to), duration, nullptr, r);
}

TweenRef TweenManager::fieldOfView(Camera* cam, float to, double duration) {
    if (!cam) return missing("fieldOfView");
    return add(std::make_unique<FieldOfViewTarget>(cam, to), duration, nullptr, cam);
}

TweenRef TweenManager::value(float from, float to, double duration, std::function<void(float)> fn) {
    return add(std::make_unique<ValueTarget>(from, to, std::move(fn)), duration, nullptr, nullptr);
}

}  // namespace engine
