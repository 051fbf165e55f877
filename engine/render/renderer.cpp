/*
 * Resolves a renderer's material by name through the world's library until material() makes a
 * private copy, which then wins until setSharedMaterial drops it.
 */
#include "engine/render/renderer.h"

#include "engine/render/material_library.h"
#include "engine/scene/world.h"

namespace engine {

KISSA_REGISTER(Renderer)

namespace {
const std::string kDefaultMaterial = "Default";
}

Material& Renderer::material() {
    if (!own_) own_ = std::make_unique<Material>(sharedMaterial());
    return *own_;
}

const Material& Renderer::sharedMaterial() const {
    if (own_) return *own_;
    return world().service<MaterialLibrary>().get(materialName_.empty() ? kDefaultMaterial : materialName_);
}

void Renderer::setSharedMaterial(const std::string& name) {
    materialName_ = name;
    // References obtained from material() dangle after this.
    own_.reset();
}

}  // namespace engine
