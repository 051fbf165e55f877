#pragma once
// The game's managers stood in by a test component: one object per tag, named for it
// ("UIControllerObj" tagged "UIController"), carrying a C that answers what the tests look at.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa_test {

template <class C>
void StandIn(engine::World& w, const std::vector<const char*>& tags) {
    for (const char* tag : tags) {
        engine::SceneObject* o = w.createObject(std::string(tag) + "Obj");
        o->setTag(tag);
        o->addComponent<C>();
    }
}

}  // namespace kissa_test
