#pragma once
// A template compiled once from its JSON: object nodes with their placement,
// component classes and decoded setting appliers. Making a copy reads no JSON.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/transform.h"

namespace engine {

class SceneObject;
class World;

struct ProtoComponent {
    const ClassInfo* cls = nullptr;
    std::vector<Applier> appliers;
    bool enabled = true;
    // Object references are relative to the root of the file the component was written in:
    // this many ancestors up from its own node.
    int refRootUp = 0;
};

struct ProtoNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
    std::optional<RectData> rect;
    std::vector<ProtoComponent> components;
    std::vector<ProtoNode> children;
};

struct Prototype {
    std::string path;  // resource path ("Screen/Screen100")
    ProtoNode root;
};

struct ScenePrototype {
    std::string name;
    std::vector<ProtoNode> roots;
};

// World placement for a new copy (instantiate with position and rotation).
struct Placement {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

// Builds a copy of the node tree off-world, applies its settings (references resolve
// against the copy) and hands it to the world under parent, where creation hooks run.
SceneObject* instantiatePrototype(World& world, const ProtoNode& root, SceneObject* parent,
                                  const Placement* placement = nullptr);
// A scene's roots at once: every root is in the world and active before the first
// creation hook runs, so managers can find each other when created.
std::vector<SceneObject*> instantiateRoots(World& world, const std::vector<ProtoNode>& roots);

size_t countObjects(const ProtoNode& n);

}  // namespace engine
