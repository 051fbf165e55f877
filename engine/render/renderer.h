#pragma once
// Base of everything drawn in the room. A renderer points at a shared material
// by name; material() makes a per-object copy on first use, so changing one
// object's colour never touches the others that share the material.
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
    KISSA_COMPONENT(Renderer, Component)
public:
    std::string materialName_;  // "" = the default material
    std::string layer_;

    static void bind(Binder<Renderer>& b) {
        b.setting("material", &Renderer::materialName_);
        b.setting("layer", &Renderer::layer_);
    }

    // This object's own copy (made from the shared material on first call).
    Material& material();
    // The material as drawn: the own copy once one exists, otherwise the shared one.
    const Material& sharedMaterial() const;
    // Points the renderer at another shared material and drops its own copy.
    void setSharedMaterial(const std::string& name);
    bool hasOwnMaterial() const { return own_ != nullptr; }

    // Drawn only when enabled and on an object active in the hierarchy.
    bool visible() const { return isActiveAndEnabled(); }

protected:
    std::unique_ptr<Material> own_;
};

}  // namespace engine
