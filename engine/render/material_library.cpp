/*
 * Keeps one heap-allocated material per name; get and define create a missing entry, while find
 * leaves the map untouched and returns null.
 */
#include "engine/render/material_library.h"

namespace engine {

Material& MaterialLibrary::get(const std::string& name) {
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_unique<Material>();
        slot->name = name;
    }
    return *slot;
}

const Material* MaterialLibrary::find(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second.get();
}

Material& MaterialLibrary::define(const std::string& name, Material m) {
    m.name = name;
    auto& slot = materials_[name];
    // Assigning into the existing object keeps its address, so references handed out earlier see
    // the new values.
    if (slot)
        *slot = std::move(m);
    else
        slot = std::make_unique<Material>(std::move(m));
    return *slot;
}

}  // namespace engine
