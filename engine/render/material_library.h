#pragma once
// The shared materials of a world, by name. Renderers point at one of these
// until they ask for their own copy (Renderer::material()).
#include <map>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace engine {

class MaterialLibrary : public Service {
public:
    explicit MaterialLibrary(World&) {}

    // The shared material of that name, made (white, no properties) on first use,
    // so content may name a material that code colours later.
    Material& get(const std::string& name);
    const Material* find(const std::string& name) const;
    // Replaces (or adds) a shared material; its name is set to `name`.
    Material& define(const std::string& name, Material m);
    bool has(const std::string& name) const { return materials_.count(name) != 0; }
    size_t size() const { return materials_.size(); }

private:
    // Node-stable: renderers keep pointers only within a call, but references handed out stay valid.
    std::map<std::string, std::unique_ptr<Material>> materials_;
};

}  // namespace engine
