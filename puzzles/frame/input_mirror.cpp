/*
 * Keeps a list of registrations, each pairing a live input array with a copy of the values its
 * props last showed, and poses the props again when the two differ. Watch adds or renews an entry,
 * Seen updates the copy for changes the owner shows itself, and CatchUp, run by two phase hooks,
 * drops dead entries and poses stale ones through PoseFromArray. The arrays are held as spans, not
 * copies, so their storage must outlive the entries.
 */
#include "puzzles/frame/input_mirror.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

RoomInputMirrors::RoomInputMirrors(engine::World& w) : world_(w) {
    // After the updates and routines of the frame (where rebuilds happen), and again after the
    // end-of-frame routines, so what is drawn matches the arrays.
    lateHook_ = world_.addPhaseHook(engine::Phase::Late, [this] { CatchUp(); });
    endHook_ = world_.addPhaseHook(engine::Phase::EndOfFrame, [this] { CatchUp(); });
}

RoomInputMirrors::~RoomInputMirrors() {
    // Both hooks capture this, so they must be gone before the object is.
    world_.removePhaseHook(endHook_);
    world_.removePhaseHook(lateHook_);
}

RoomInputMirrors::Mirror* RoomInputMirrors::find(const std::string& key) {
    for (Mirror& m : mirrors_)
        if (m.key == key) return &m;
    return nullptr;
}

const RoomInputMirrors::Mirror* RoomInputMirrors::find(const std::string& key) const {
    for (const Mirror& m : mirrors_)
        if (m.key == key) return &m;
    return nullptr;
}

bool RoomInputMirrors::Knows(const std::string& key) const {
    return find(key) != nullptr;
}

bool RoomInputMirrors::Stale(const Mirror& m) {
    // The four-iterator form compares lengths too, so an entry with an empty seen is stale as soon
    // as its array has elements.
    return !std::equal(m.input.begin(), m.input.end(), m.seen.begin(), m.seen.end());
}

void RoomInputMirrors::PoseFromArray(const std::string& key) {
    // The function may write the array (the picture puts its placed tile back); what it leaves
    // is what the props show. Looked up again after it ran, in case it registered something.
    Mirror* m = find(key);
    if (!m) return;
    // The old values and the function are copied out first: a Watch call inside the function may
    // grow the vector or replace this entry's function while it runs, and m could then dangle.
    const std::vector<int> was = m->seen;
    const std::span<const int> now = m->input;
    Repose fn = m->repose;
    if (fn) fn(now, was);
    // The copy is refreshed even when no function is set; otherwise the entry would stay stale and
    // come back every frame.
    if ((m = find(key))) m->seen.assign(m->input.begin(), m->input.end());
}

bool RoomInputMirrors::Watch(const std::string& key, std::span<int> input,
                             std::vector<engine::ObjectHandle> props, Repose repose, Start start) {
    Mirror* m = find(key);
    const bool known = m != nullptr;
    if (start == Start::kPosed) {
        if (!m) {
            // A new entry starts with an empty seen, so its first pose gets an empty `was`, and an
            // EachChanged function then shows every element.
            mirrors_.push_back(Mirror{key, input, {}, {}, {}, {}});
            m = &mirrors_.back();
        }
        // Worked out before the fields below are overwritten. The same storage, the same values
        // and the same props in the same order are all required to skip the pose.
        const bool showsInput = m->input.data() == input.data() &&
                                std::equal(input.begin(), input.end(), m->seen.begin(), m->seen.end()) &&
                                m->props == props;
        m->input = input;
        m->props = std::move(props);
        m->repose = std::move(repose);
        // A first visit, or props that were laid out for other values: bring them to the array.
        if (!showsInput) PoseFromArray(key);
        return known;
    }
    if (m) {
        // A change that came before this renewal is posed with the old function, array and props,
        // while the entry still holds them.
        if (Stale(*m)) {
            PoseFromArray(key);
            // The function may have added entries and moved the vector's contents, so the old
            // pointer is not reused.
            m = find(key);
        }
        // The copy in seen is left alone: if the new array holds other values, the entry counts as
        // stale and the next CatchUp poses the new props.
        m->input = input;
        m->props = std::move(props);
        m->repose = std::move(repose);
        return true;
    }
    Mirror fresh;
    fresh.key = key;
    fresh.input = input;
    // Copying the array into seen declares the props correct as they stand, so CatchUp leaves them
    // alone until the array changes.
    fresh.seen.assign(input.begin(), input.end());
    fresh.props = std::move(props);
    fresh.repose = std::move(repose);
    mirrors_.push_back(std::move(fresh));
    return false;
}

void RoomInputMirrors::Seen(const std::string& key) {
    if (Mirror* m = find(key)) m->seen.assign(m->input.begin(), m->input.end());
}

void RoomInputMirrors::Seen(const std::string& key, size_t index, int value) {
    if (Mirror* m = find(key); m && index < m->seen.size()) m->seen[index] = value;
}

void RoomInputMirrors::CatchUp() {
    // none_of is also true for an empty list, so a registration made without props is dropped at
    // the next pass.
    std::erase_if(mirrors_, [](const Mirror& m) {
        return std::none_of(m.props.begin(), m.props.end(),
                            [](const engine::ObjectHandle& h) { return bool(h); });
    });
    // Keys are gathered before anything is posed, because a repose function may register entries
    // and invalidate a loop over mirrors_.
    std::vector<std::string> stale;
    for (const Mirror& m : mirrors_)
        if (Stale(m)) stale.push_back(m.key);
    for (const std::string& key : stale) PoseFromArray(key);
}

RoomInputMirrors::Repose RoomInputMirrors::EachChanged(ShowFn show) {
    return [show = std::move(show)](std::span<const int> now, std::span<const int> was) {
        if (!show) return;
        // With was {1, 3, 2} and now {1, 5, 2} the only call is show(1, 5). Elements beyond the
        // end of `was` count as changed.
        for (size_t i = 0; i < now.size(); ++i)
            if (i >= was.size() || now[i] != was[i]) show(i, now[i]);
    };
}

engine::Renderer* PropRenderer(engine::SceneObject* prop) {
    return prop ? prop->getComponent<engine::Renderer>() : nullptr;
}

std::vector<engine::Handle<engine::Renderer>> PropRenderers(const std::vector<engine::ObjectHandle>& props,
                                                            const std::string& owner, const char* what) {
    std::vector<engine::Handle<engine::Renderer>> renderers;
    for (const engine::ObjectHandle& h : props) {
        engine::SceneObject* prop = h.get();
        engine::Renderer* r = PropRenderer(prop);
        if (prop && !r)
            engine::Log::error(owner + ": " + what + " " + prop->path() + " has no renderer to colour");
        // A prop without a renderer still adds an empty handle, so entry i of the result belongs
        // to prop i.
        renderers.emplace_back(r);
    }
    return renderers;
}

void PaintProp(engine::Renderer* r, const engine::Color32& c) {
    if (r) r->material().setColor(engine::Material::kColor, c.toFloat());
}

int WrapIndex(int value, int count) {
    if (count <= 0) return 0;
    // The remainder keeps the sign of the value: with count 5, -1 gives -1 and is folded to 4,
    // while 7 gives 2.
    const int m = value % count;
    return m < 0 ? m + count : m;
}

std::string EmptyPathsFault(const char* setting, const std::vector<std::string>& paths) {
    const auto empty = std::count(paths.begin(), paths.end(), std::string());
    if (empty == 0) return "";
    return std::string(setting) + " has " + std::to_string(empty) + " empty path" + (empty == 1 ? "" : "s");
}

void StopPropMoves(engine::SceneObject* prop) {
    if (prop) engine::tweens().killTweensOf(prop);
}

}  // namespace kissa
