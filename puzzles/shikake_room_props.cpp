/*
 * Colours room props and keeps them in step with the input arrays they display. Each binding holds
 * a view of an array and a record of the values last shown; the end-of-frame hook runs Sync, which
 * calls the show callback for elements that differ. Widgets update the record through Note, so
 * Sync does not repeat what they have shown.
 */
#include "puzzles/shikake_room_props.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace kissa {

engine::Renderer* PropRenderer(engine::SceneObject* prop) {
    return prop ? prop->getComponent<engine::Renderer>() : nullptr;
}

void PaintProp(engine::Renderer* r, const engine::Color32& c) {
    if (r) r->material().setColor(engine::Material::kColor, c.toFloat());
}

int WrapIndex(int value, int count) {
    if (count <= 0) return 0;
    const int m = value % count;
    // The remainder keeps the sign of the value: -1 with count 6 gives -1, folded to 5.
    return m < 0 ? m + count : m;
}

ShikakeInputProps::ShikakeInputProps(engine::World& w) : world_(w) {
    hook_ = world_.addPhaseHook(engine::Phase::EndOfFrame, [this] { Sync(); });
}

ShikakeInputProps::~ShikakeInputProps() {
    // The hook captures this, so it must not outlive the object.
    world_.removePhaseHook(hook_);
}

void ShikakeInputProps::Bind(const std::string& key, std::span<int> input, ShowFn show) {
    Binding b{key, input, std::vector<int>(input.begin(), input.end()), std::move(show)};
    auto it =
        std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& x) { return x.key == key; });
    if (it != bindings_.end())
        *it = std::move(b);
    else
        bindings_.push_back(std::move(b));
}

void ShikakeInputProps::Note(const std::string& key, size_t index, int value) {
    for (Binding& b : bindings_)
        if (b.key == key && index < b.shown.size()) b.shown[index] = value;
}

void ShikakeInputProps::Sync() {
    for (Binding& b : bindings_)
        for (size_t i = 0; i < b.input.size() && i < b.shown.size(); ++i)
            if (b.input[i] != b.shown[i]) {
                b.shown[i] = b.input[i];
                if (b.show) b.show(i, b.input[i]);
            }
}

}  // namespace kissa
