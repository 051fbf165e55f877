#pragma once
// A component of which one instance exists. Instance() finds it on first use (an active one in
// the loaded scenes) and runs its Init once; a missing or second instance is logged as an error
// and left as it is. A subclass that overrides awake() calls SingletonComponent<T>::awake() first.
//
//   class ReviewController : public SingletonComponent<ReviewController> {
//       KISSA_COMPONENT(ReviewController, SingletonComponent<ReviewController>)
//   ...
#include <string>

#include "core/support/component_with_init.h"
#include "engine/platform/log.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

// Shares ComponentWithInit's class entry: T's binding table names its own messages.
template <class T>
class SingletonComponent : public ComponentWithInit {
public:
    // Empty (and an error logged) when no instance exists; the caller must cope.
    static T* Instance() {
        if (!_instance) _instance = engine::Handle<T>(findActive());
        T* t = _instance.get();
        if (!t) {
            engine::Log::error(T::staticClass().name + " is nothing");
            return nullptr;
        }
        t->InitIfNeeded();
        return t;
    }

protected:
    void awake() override {
        // A handle to a destroyed instance reads empty, so a fresh scene finds its own.
        if (Instance() != static_cast<T*>(this)) engine::Log::error(T::staticClass().name + " is duplicated");
    }

private:
    static T* findActive() {
        T* found = nullptr;
        engine::world().forEachObject([&found](engine::SceneObject* o) {
            if (found || !o->activeInHierarchy()) return;
            for (T* c : o->getComponents<T>()) {
                if (c->enabled()) {
                    found = c;
                    return;
                }
            }
        });
        return found;
    }

    static inline engine::Handle<T> _instance;
};

}  // namespace kissa
