#pragma once
// Room props that show an input array: the abacus beads and the height locks' level objects
// and knobs. The widgets move them only when tapped, and the props outlive every visit. A
// room rebuild (title, new game, debug stage skip) zeroes the arrays but not the props, so
// the player would see the old beads while the lock checks zeros.
//
// Each such widget registers, when created, how its props show an input. Once a frame the
// service compares every array with what its props were last laid out for and, when
// something else changed the array, puts the props at the array's pose at once (running
// moves of those props are dropped). A widget's own taps move the props by their tweens and
// then report the new values as shown.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace kissa {

class ShikakeFrame;

class RoomPropSync : public engine::Service {
public:
    using Layout = std::function<void(std::span<const int> input)>;

    explicit RoomPropSync(engine::World& w);
    ~RoomPropSync() override;

    // `key` names one set of props (the kind and their paths); a new registration of the same
    // key replaces the old one. The props are laid out at once unless they already show `input`.
    void Register(const std::string& key, std::span<int> input, std::vector<engine::ObjectHandle> props,
                  Layout layout);
    // The set's props now show the array as it is (a tap moved them).
    void Shown(const std::string& key);
    // Lays out every set whose array changed behind its back.
    void Sync();

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        std::span<int> input;
        std::vector<int> shown;
        std::vector<engine::ObjectHandle> props;
        Layout layout;
    };
    static bool Alive(const Entry& e);
    static void LayOut(Entry& e);

    engine::World& world_;
    int hook_ = 0;
    std::vector<Entry> entries_;
};

// A prop below the active object tagged `tag`, at `prefix` + `path`; null, logged with the
// widget and the setting, when either is missing. An empty `path` names no prop (the prefix
// alone would name the whole group of props).
engine::SceneObject* FindTaggedProp(const ShikakeFrame& widget, const std::string& tag,
                                    const std::string& prefix, const std::string& path,
                                    const std::string& setting);

// "m_Obj2Pass has 2 empty paths", or "" when every path is given.
std::string EmptyPathsFault(const char* setting, const std::vector<std::string>& paths);

// Stops the moves running on a prop (without finishing them), before it is put in place.
void StopPropMoves(engine::SceneObject* prop);

}  // namespace kissa
