#pragma once
// Keeps room props in step with the shared input array they show. The dials, levers, beads,
// coloured parts, rearranged objects and picture tiles of the room stay where the taps put
// them, while their input arrays are reset behind their backs whenever the room is rebuilt
// (title, new game, stage skip), with no lock on screen. Each lock registers its props here
// under a key (its class and prop paths) with a function that poses them from the array; the
// lock marks every change it makes and shows itself (Seen), and once a frame (after the frame's
// updates and routines, and again after its end-of-frame routines, before drawing) every
// registration whose array changed otherwise has its props posed from the array at once. So
// after a rebuild the room shows what the locks will check, and two locks of one kind that
// share an array both follow it.
//
// Colours go to "_Color" of the prop's own material copy, so only that object changes; they
// stay on the room object when the widget is gone.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace kissa {

class RoomInputMirrors : public engine::Service {
public:
    // Poses the props from the array (`now`); `was` holds what they showed until then. It may
    // write the array; what it leaves is what the props show.
    using Repose = std::function<void(std::span<const int> now, std::span<const int> was)>;
    // Shows element `index` of the array on its prop at once, with no motion.
    using ShowFn = std::function<void(size_t index, int value)>;

    // What a registration takes the props to show when it is made.
    enum class Start {
        // A new key's props show the array as they stand; a known key whose array changed since
        // it was last seen is first posed with its old function.
        kAsTheyStand,
        // The props are posed at once unless these very props already show this array.
        kPosed,
    };

    explicit RoomInputMirrors(engine::World& w);
    ~RoomInputMirrors() override;

    // Registers or renews `key`; returns whether the key was known. The registration lasts
    // while any of `props` exists.
    bool Watch(const std::string& key, std::span<int> input, std::vector<engine::ObjectHandle> props,
               Repose repose, Start start = Start::kAsTheyStand);
    // The owner of `key` changed its array and shows the change itself.
    void Seen(const std::string& key);
    // The owner of `key` has itself started showing `value` for element `index`.
    void Seen(const std::string& key, size_t index, int value);
    // Poses every registration whose array changed behind its back (run once a frame).
    void CatchUp();
    bool Knows(const std::string& key) const;
    size_t size() const { return mirrors_.size(); }

    // A repose that shows, element by element, only the elements that changed.
    static Repose EachChanged(ShowFn show);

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
        Repose repose;
        std::shared_ptr<void> data;
    };
    Mirror* find(const std::string& key);
    const Mirror* find(const std::string& key) const;
    static bool Stale(const Mirror& m);
    void PoseFromArray(const std::string& key);

    engine::World& world_;
    int lateHook_ = 0;
    int endHook_ = 0;
    std::vector<Mirror> mirrors_;
};

// The renderer that shows a prop's colour (on the prop itself); null when it has none.
engine::Renderer* PropRenderer(engine::SceneObject* prop);

// The renderer of each prop, as PropRenderer; a prop that has none is logged as
// "<owner>: <what> <path> has no renderer to colour" (a missing prop was named by the finder).
std::vector<engine::Handle<engine::Renderer>> PropRenderers(const std::vector<engine::ObjectHandle>& props,
                                                            const std::string& owner, const char* what);

// "_Color" of the renderer's own material, each 8-bit channel as a fraction of 255.
void PaintProp(engine::Renderer* r, const engine::Color32& c);

// A value folded into 0 .. count-1 (negative values too); 0 when count is not positive.
int WrapIndex(int value, int count);

// "m_Obj2Pass has 2 empty paths", or "" when every path is given.
std::string EmptyPathsFault(const char* setting, const std::vector<std::string>& paths);

// Stops the moves running on a prop (without finishing them), before it is put in place.
void StopPropMoves(engine::SceneObject* prop);

}  // namespace kissa
