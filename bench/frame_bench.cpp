// One frame of game logic in a busy room, without drawing: N objects, T running tweens and
// R waiting routines (the arguments; 2,000, 200 and 100 is the room the target is set for).
#include <benchmark/benchmark.h>

#include "engine/scene/class_info.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace {
class BenchWaiter : public engine::Component {
    KISSA_COMPONENT(BenchWaiter, engine::Component)
public:
    engine::Routine CoWait() {
        for (;;) co_await engine::waitSeconds(3600.f);
    }
};
KISSA_REGISTER(BenchWaiter)

class BenchTicker : public engine::Component {
    KISSA_COMPONENT(BenchTicker, engine::Component)
public:
    float angle = 0;

protected:
    void update() override { angle += 0.1f; }
};
KISSA_REGISTER(BenchTicker)
}  // namespace

static void BM_FrameWithBusyRoom(benchmark::State& state) {
    const int objects = int(state.range(0));
    const int tweens = int(state.range(1));
    const int routines = int(state.range(2));
    engine::World w;
    std::vector<engine::SceneObject*> objs;
    // Groups of 100 objects, three levels deep, a ticking component on every tenth
    for (int g = 0; g < objects / 100; ++g) {
        engine::SceneObject* group = w.createObject("Group" + std::to_string(g));
        objs.push_back(group);
        engine::SceneObject* parent = group;
        for (int i = 1; i < 100; ++i) {
            engine::SceneObject* o = w.createObject("o" + std::to_string(i), i % 10 == 1 ? group : parent);
            if (i % 10 == 1) parent = o;
            if (i % 10 == 0) o->addComponent<BenchTicker>();
            objs.push_back(o);
        }
    }
    if (objs.empty()) return state.SkipWithError("needs at least 100 objects");
    for (int i = 0; i < routines; ++i) {
        auto* c = objs[size_t(i * 19) % objs.size()]->addComponent<BenchWaiter>();
        c->startRoutine(c->CoWait());
    }
    w.frames(1);
    for (int i = 0; i < tweens; ++i)
        engine::tweens()
            .moveLocal(objs[size_t(i * 7 + 3) % objs.size()], glm::vec3(float(i), 1.f, 2.f), 1e6)
            .setLoops(-1);
    for (auto _ : state) w.step(1.0 / 60.0);
    state.counters["objects"] = double(objs.size());
    state.counters["routines"] = double(w.runningRoutineCount());
}
BENCHMARK(BM_FrameWithBusyRoom)
    ->ArgNames({"objects", "tweens", "routines"})
    ->Args({2000, 200, 100})
    ->Args({500, 50, 25})
    ->Args({8000, 800, 400})
    ->Args({32000, 3200, 1600})
    ->Unit(benchmark::kMicrosecond);
