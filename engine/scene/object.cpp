/*
 * Maintains the object tree, in which parents own their children, and reports changes to the
 * world. Before an object is live, its changes only link things up; afterwards a new component or
 * a change of active state goes to World, which runs the hooks. Growth of the tree raises the
 * shared treeVersion_, which voids what the update walk remembered about quiet subtrees.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {
    slot_ = SlotTable::instance().add(this);
}

SceneObject::~SceneObject() {
    // Children and components go first so that their handles empty before ours.
    children_.clear();
    components_.clear();
    SlotTable::instance().remove(slot_);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::current().roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void SceneObject::setSiblingIndex(int i) {
    if (!parent_) return;  // roots keep their order
    auto& list = parent_->children_;
    int cur = siblingIndex();
    if (cur < 0) return;
    // Out-of-range positions mean first or last. With children A B C D, moving A to 2 leaves B C D
    // after the erase and gives B C A D after the insert.
    i = std::clamp(i, 0, int(list.size()) - 1);
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + i, std::move(self));
}

SceneObject* SceneObject::attachChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    ++treeVersion_;
    return children_.back().get();
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPlacement) {
    // Moving an object below itself or one of its descendants would close a loop in the tree, so
    // such a call does nothing.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(this))) return;
    // Read before the move, because reparent changes the parent chain these values are computed
    // from.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    World::current().reparent(this, newParent);
    if (keepWorldPlacement) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 ps = newParent ? newParent->transform().lossyScale() : glm::vec3(1.f);
        // The floor avoids a division by zero and the sign keeps mirrored parents right: world
        // scale 6 under a parent scale of -2 gives 6 / 2 * -1 = -3.
        transform_.setLocalScale(scale / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps));
    }
}

SceneObject* SceneObject::findChild(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay on the current object, so "A//B" and "./A/B" lead to the same
        // place and an empty path returns this object.
        if (!part.empty() && part != ".") cur = cur->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

bool SceneObject::isChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Component* SceneObject::addComponent(const ClassInfo& cls) {
    if (!cls.create) return nullptr;
    return attach(cls.create());
}

Component* SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    ++treeVersion_;
    if (live_ && activeInHierarchy_) World::current().componentJoined(raw);
    return raw;
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (!live_) return;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // If this object's state did not change, nothing below it can change either, so the walk
    // stops.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now)
        World::current().objectActivated(this);
    else
        World::current().objectDeactivated(this);
    // Passes on the flag as the hooks left it, not the value computed above, since a hook may have
    // switched this object again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

}  // namespace engine
