#include "puzzles/input_mirror.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace kissa {

RoomInputMirrors::RoomInputMirrors(engine::World& w) : world_(w) {
    // After the updates and routines of the frame (where rebuilds happen), before it is drawn.
    hook_ = world_.addPhaseHook(engine::Phase::Late, [this] { CatchUp(); });
}

RoomInputMirrors::~RoomInputMirrors() {
    world_.removePhaseHook(hook_);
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
    return !std::equal(m.input.begin(), m.input.end(), m.seen.begin(), m.seen.end());
}

void RoomInputMirrors::Repose(const std::string& key) {
    // The function may write the array (the picture puts its placed tile back); what it leaves
    // is what the props show. Looked up again after it ran, in case it registered something.
    Mirror* m = find(key);
    if (!m) return;
    std::function<void()> fn = m->repose;
    if (fn) fn();
    if ((m = find(key))) m->seen.assign(m->input.begin(), m->input.end());
}

bool RoomInputMirrors::Watch(const std::string& key, std::span<int> input,
                             std::vector<engine::ObjectHandle> props, std::function<void()> repose) {
    if (Mirror* m = find(key)) {
        if (Stale(*m)) {
            Repose(key);
            m = find(key);
        }
        m->input = input;
        m->props = std::move(props);
        m->repose = std::move(repose);
        return true;
    }
    Mirror m;
    m.key = key;
    m.input = input;
    m.seen.assign(input.begin(), input.end());
    m.props = std::move(props);
    m.repose = std::move(repose);
    mirrors_.push_back(std::move(m));
    return false;
}

void RoomInputMirrors::Seen(const std::string& key) {
    if (Mirror* m = find(key)) m->seen.assign(m->input.begin(), m->input.end());
}

void RoomInputMirrors::CatchUp() {
    std::erase_if(mirrors_, [](const Mirror& m) {
        return std::none_of(m.props.begin(), m.props.end(),
                            [](const engine::ObjectHandle& h) { return bool(h); });
    });
    std::vector<std::string> stale;
    for (const Mirror& m : mirrors_)
        if (Stale(m)) stale.push_back(m.key);
    for (const std::string& key : stale) Repose(key);
}

}  // namespace kissa
