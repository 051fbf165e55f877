#pragma once
// Keeps room props in step with the shared input array they show. The dials, rearranged
// objects and picture tiles of the room stand where the taps put them, while their input
// arrays are reset behind their backs whenever the room is rebuilt (title, new game, stage
// skip), with no lock on screen. Each lock registers its props here under a key (its class
// and prop paths) with a function that poses them from the array; the lock marks every change
// it makes and shows itself (Seen), and once a frame every registration whose array changed
// otherwise has its props posed from the array. So after a rebuild the room shows what the
// locks will check, and two locks of one kind that share an array both follow it.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace kissa {

class RoomInputMirrors : public engine::Service {
public:
    explicit RoomInputMirrors(engine::World& w);
    ~RoomInputMirrors() override;

    // Registers or renews `key`. A known key whose array changed since it was last seen is first
    // posed with its old function; a new key takes the props as they stand as matching the array.
    // Returns whether the key was known. The registration lasts while any of `props` exists.
    bool Watch(const std::string& key, std::span<int> input, std::vector<engine::ObjectHandle> props,
               std::function<void()> repose);
    // The owner of `key` changed its array and shows the change itself.
    void Seen(const std::string& key);
    // Poses every registration whose array changed behind its back (run once a frame).
    void CatchUp();
    bool Knows(const std::string& key) const;

    // Data a lock keeps with its props across visits (the rearranged objects' places), made
    // on first use.
    template <class T>
    std::shared_ptr<T> Data(const std::string& key) {
        Mirror* m = find(key);
        if (!m) return nullptr;
        if (!m->data) m->data = std::make_shared<T>();
        return std::static_pointer_cast<T>(m->data);
    }

private:
    struct Mirror {
        std::string key;
        std::span<int> input;
        std::vector<int> seen;
        std::vector<engine::ObjectHandle> props;
        std::function<void()> repose;
        std::shared_ptr<void> data;
    };
    Mirror* find(const std::string& key);
    const Mirror* find(const std::string& key) const;
    static bool Stale(const Mirror& m);
    void Repose(const std::string& key);

    engine::World& world_;
    int hook_ = 0;
    std::vector<Mirror> mirrors_;
};

}  // namespace kissa
