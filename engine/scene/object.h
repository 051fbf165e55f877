#pragma once
// A scene object: name, one tag, an active flag, ordered children, a transform
// and components in order. Objects are owned by their parent (roots by the world).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
struct ClassInfo;
class World;

class SceneObject {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int i);
    // Moves under a new parent (nullptr: a root of the current scene).
    void setParent(SceneObject* newParent, bool keepWorldPlacement = true);
    // Below this object by "A/B/C", inactive objects included.
    SceneObject* find(std::string_view path) const;
    SceneObject* findChild(std::string_view name) const;
    bool isChildOf(const SceneObject* ancestor) const;
    // Appends a child to an object tree that has not joined the world yet (template building).
    SceneObject* attachChild(std::unique_ptr<SceneObject> child);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* addComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(const ClassInfo& cls);
    Component* attach(std::unique_ptr<Component> c);

    ObjectHandle handle() const { return ObjectHandle::fromRaw(slot_, SlotTable::instance().gen(slot_)); }
    bool pendingDestroy() const { return pendingDestroy_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Full path from its root ("Root/Child/Leaf"), for logs.
    std::string path() const;

private:
    friend class World;
    friend class Component;
    void refreshActive(bool parentActive);
    void awakeTree();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the object joins the world
    bool live_ = false;               // joined the world (creation hooks may run)
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    uint32_t slot_;

    // The frame's update walk skips subtrees with no component that has an update of its own
    // ("quiet"). A component's hasUpdate_ only ever clears, so what is remembered holds until the
    // tree gains a component or a child, which moves the version on.
    static inline uint64_t treeVersion_ = 1;
    uint64_t quietAt_ = 0;  // the version at which this subtree was seen quiet
    uint64_t noisyAt_ = 0;  // ... seen not quiet while inactive (where nothing could clear)
};

template <class T>
Handle<T>::Handle(const T* p) {
    if (!p) return;
    auto h = p->handle();
    idx_ = h.rawIndex();
    gen_ = h.rawGen();
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
