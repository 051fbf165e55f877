/*
 * Keeps room props in step with int arrays that are stored elsewhere. Each entry pairs a view of
 * the live array with a copy of the values last laid out, and a difference between the two is what
 * triggers a layout. Register and Shown refresh that copy when a widget acts, while the late-phase
 * hook runs Sync to catch other changes.
 */
#include "puzzles/room_prop_sync.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

RoomPropSync::RoomPropSync(engine::World& w) : world_(w) {
    hook_ = world_.addPhaseHook(engine::Phase::Late, [this] { Sync(); });
}

RoomPropSync::~RoomPropSync() {
    // The hook's lambda holds this, so it has to go before the object does.
    world_.removePhaseHook(hook_);
}

// One surviving prop keeps the entry; an entry registered without props counts as dead and goes at
// the next Sync.
bool RoomPropSync::Alive(const Entry& e) {
    return std::any_of(e.props.begin(), e.props.end(),
                       [](const engine::ObjectHandle& h) { return bool(h.get()); });
}

void RoomPropSync::LayOut(Entry& e) {
    e.shown.assign(e.input.begin(), e.input.end());
    if (e.layout) e.layout(std::span<const int>(e.shown));
}

void RoomPropSync::Register(const std::string& key, std::span<int> input,
                            std::vector<engine::ObjectHandle> props, Layout layout) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) {
        entries_.push_back({key, input, {}, {}, {}});
        it = entries_.end() - 1;
    }
    // Worked out before the fields below are overwritten. The size test guards std::equal, which
    // reads input.size() values from shown: a new entry has an empty shown, so an input of three
    // values compares 3 with 0 and is laid out.
    const bool showsInput = it->input.data() == input.data() && it->shown.size() == input.size() &&
                            std::equal(input.begin(), input.end(), it->shown.begin()) && it->props == props;
    it->input = input;
    it->props = std::move(props);
    it->layout = std::move(layout);
    // A first visit, or props that were laid out for other values: bring them to the array.
    if (!showsInput) LayOut(*it);
}

void RoomPropSync::Shown(const std::string& key) {
    for (Entry& e : entries_)
        if (e.key == key) e.shown.assign(e.input.begin(), e.input.end());
}

void RoomPropSync::Sync() {
    // Dead entries go first, so their arrays are not read. The spans own nothing: an array must
    // stay valid while a prop of its entry lives.
    std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
    for (Entry& e : entries_)
        if (!std::equal(e.input.begin(), e.input.end(), e.shown.begin(), e.shown.end())) LayOut(e);
}

engine::SceneObject* FindTaggedProp(const ShikakeFrame& widget, const std::string& tag,
                                    const std::string& prefix, const std::string& path,
                                    const std::string& setting) {
    if (path.empty()) {
        engine::Log::error(widget.Describe() + ": " + setting + " is empty");
        return nullptr;
    }
    engine::SceneObject* holder = tag.empty() ? nullptr : engine::world().findWithTag(tag);
    if (!holder) {
        engine::Log::error(widget.Describe() + ": no active object tagged \"" + tag + "\" for " + setting);
        return nullptr;
    }
    // The prefix is joined as it stands, so it must bring its own trailing slash when it names a
    // parent.
    engine::SceneObject* obj = holder->find(prefix + path);
    if (!obj)
        engine::Log::error(widget.Describe() + ": " + setting + " \"" + prefix + path +
                           "\" names no object below " + holder->path());
    return obj;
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
