#pragma once
// Shared by the tests of the wheel, abacus, height and shape locks: display cells laid out as
// the templates lay them out, and readers of what a cell shows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {

// Cells `cell`1..count, each with a C, in the display group `group` (a path) of the lock.
template <class C>
void AddCells(engine::World& w, engine::SceneObject* lock, const std::string& group, const std::string& cell,
              int count) {
    engine::SceneObject* g = lock;
    for (size_t from = 0; from <= group.size();) {
        const size_t slash = std::min(group.find('/', from), group.size());
        const std::string part = group.substr(from, slash - from);
        engine::SceneObject* next = g->findChild(part);
        g = next ? next : w.createObject(part, g);
        from = slash + 1;
    }
    for (int i = 1; i <= count; ++i) w.createObject(cell + std::to_string(i), g)->addComponent<C>();
}

inline std::string TextAt(engine::SceneObject* lock, const std::string& path) {
    engine::SceneObject* o = lock->find(path);
    return o ? o->getComponent<engine::Text>()->text() : "<none>";
}

inline std::string SpriteAt(engine::SceneObject* lock, const std::string& path) {
    engine::SceneObject* o = lock->find(path);
    return o ? o->getComponent<engine::Image>()->sprite().path : "<none>";
}

// A coordinate to three decimals ("0.012"), so that poses compare as text in tables.
inline std::string Fixed3(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", double(std::abs(v) < 5e-4f ? 0.f : v));
    return buf;
}

}  // namespace kissa::test
