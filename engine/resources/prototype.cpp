/*
 * Turns compiled node trees into live objects in two passes. The first builds the whole tree
 * off-world and notes each component together with its prototype and reference root. The second
 * applies the settings from that list, in a callback handed to the world's adoptAll.
 */
#include "engine/resources/prototype.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The pointers are borrowed: proto points into the node tree, which must outlive the list.
struct Built {
    Component* comp;
    const ProtoComponent* proto;
    SceneObject* refRoot;
};

void applySettings(const std::vector<Built>& built) {
    for (const Built& b : built) {
        InstCtx ctx{b.refRoot};
        for (const Applier& a : b.proto->appliers) a(b.comp, ctx);
    }
}

// On entry chain holds the ancestors of n, outermost first; each call pops what it pushed, so the
// caller finds it unchanged.
std::unique_ptr<SceneObject> build(const ProtoNode& n, std::vector<SceneObject*>& chain,
                                   std::vector<Built>& out) {
    auto obj = std::make_unique<SceneObject>(n.name);
    obj->setTag(n.tag);
    obj->setActive(n.active);  // only the flag: the object is not live yet
    Transform& t = obj->transform();
    t.setLocalPosition(n.position);
    t.setLocalRotation(n.rotation);
    t.setLocalScale(n.scale);
    if (n.rect) t.rectData() = *n.rect;
    chain.push_back(obj.get());
    for (const ProtoComponent& pc : n.components) {
        // Not live: attach runs no hooks, they come with World::adopt.
        Component* c = obj->attach(pc.cls->create());
        if (!pc.enabled) c->setEnabled(false);
        // With three objects in chain, refRootUp 0 picks index 2, this object, and 2 picks index
        // 0. The value must stay below the chain's length.
        out.push_back({c, &pc, chain[chain.size() - 1 - size_t(pc.refRootUp)]});
    }
    for (const ProtoNode& ch : n.children) obj->attachChild(build(ch, chain, out));
    chain.pop_back();
    return obj;
}

}  // namespace

SceneObject* instantiatePrototype(World& world, const ProtoNode& root, SceneObject* parent,
                                  const Placement* placement) {
    std::vector<SceneObject*> chain;
    std::vector<Built> built;
    std::unique_ptr<SceneObject> obj = build(root, chain, built);
    if (placement) {
        // The copy has no parent yet: turn the world placement into the local one it will have.
        Transform& t = obj->transform();
        // The position uses w = 1 so the parent's translation is undone too. The scale stays the
        // prototype's own.
        if (parent) {
            glm::mat4 inv = glm::inverse(parent->transform().worldMatrix());
            t.setLocalPosition(glm::vec3(inv * glm::vec4(placement->position, 1.f)));
            t.setLocalRotation(glm::inverse(parent->transform().rotation()) * placement->rotation);
        } else {
            t.setLocalPosition(placement->position);
            t.setLocalRotation(placement->rotation);
        }
    }
    std::vector<std::unique_ptr<SceneObject>> one;
    one.push_back(std::move(obj));
    // Settings go in once the copy is in the world, so "/Scene/Path" references find it.
    return world.adoptAll(std::move(one), parent, [&] { applySettings(built); }).front();
}

// The chain is empty again between roots, so refRootUp counts within a single root. One list
// gathers the settings of all of them.
std::vector<SceneObject*> instantiateRoots(World& world, const std::vector<ProtoNode>& roots) {
    std::vector<SceneObject*> chain;
    std::vector<Built> built;
    std::vector<std::unique_ptr<SceneObject>> objs;
    for (const ProtoNode& r : roots) objs.push_back(build(r, chain, built));
    return world.adoptAll(std::move(objs), nullptr, [&] { applySettings(built); });
}

// Counts the node itself, so a leaf gives 1.
size_t countObjects(const ProtoNode& n) {
    size_t c = 1;
    for (auto& ch : n.children) c += countObjects(ch);
    return c;
}

}  // namespace engine
