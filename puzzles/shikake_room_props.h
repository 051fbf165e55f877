#pragma once
// Room props that widgets recolour or move, and the props that show an input array.
//
// Colours go to "_Color" of the prop's own material copy, so only that object changes;
// they stay on the room object when the widget is gone.
//
// The colour-match parts and the levers show their kind's shared input array, which a
// room rebuild zeroes while the room itself stays loaded. ShikakeInputProps keeps the
// props and the array in step: every widget of these kinds binds its props when created,
// notes each value it shows itself, and once a frame (end of frame, before drawing) any
// prop whose array element changed behind its back is put to the pose or colour of the
// element at once. So a rebuild turns the parts to palette entry 0 and the levers to
// neutral in the frame it happens, and what the player sees is what the lock checks.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/message/codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace kissa {

// The renderer that shows a prop's colour (on the prop itself); null when it has none.
engine::Renderer* PropRenderer(engine::SceneObject* prop);

// "_Color" of the renderer's own material, each 8-bit channel as a fraction of 255.
void PaintProp(engine::Renderer* r, const engine::Color32& c);

// A value folded into 0 .. count-1 (negative values too); 0 when count is not positive.
int WrapIndex(int value, int count);

class ShikakeInputProps : public engine::Service {
public:
    // Shows element `index` of the array on its prop at once, with no motion.
    using ShowFn = std::function<void(size_t index, int value)>;

    explicit ShikakeInputProps(engine::World& w);
    ~ShikakeInputProps() override;

    // The props of one widget (key: its kind and prop paths) now show `input`. A widget
    // created again with the same props replaces its earlier binding.
    void Bind(const std::string& key, std::span<int> input, ShowFn show);
    // The widget has itself started showing `value` for element `index`.
    void Note(const std::string& key, size_t index, int value);
    // Puts every prop whose element differs from what it shows to the element's value.
    void Sync();

    size_t bindingCount() const { return bindings_.size(); }

private:
    struct Binding {
        std::string key;
        std::span<int> input;
        std::vector<int> shown;
        ShowFn show;
    };
    engine::World& world_;
    int hook_ = 0;
    std::vector<Binding> bindings_;
};

}  // namespace kissa
