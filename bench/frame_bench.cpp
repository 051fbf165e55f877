// One frame of a busy room: 2,000 objects, 200 running tweens, 100 waiting routines.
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
    engine::World w;
    std::vector<engine::SceneObject*> objs;
    // 20 groups of 100 objects, three levels deep, a ticking component on every tenth
    for (int g = 0; g < 20; ++g) {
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
    for (int i = 0; i < 100; ++i) {
        auto* c = objs[size_t(i * 19)]->addComponent<BenchWaiter>();
        c->startRoutine(c->CoWait());
    }
    w.frames(1);
    auto startTweens = [&] {
        for (int i = 0; i < 200; ++i)
            engine::tweens().moveLocal(objs[size_t(i * 7 + 3)], glm::vec3(float(i), 1.f, 2.f), 1e6).setLoops(-1);
    };
    startTweens();
    for (auto _ : state) w.step(1.0 / 60.0);
    state.counters["objects"] = double(objs.size());
    state.counters["routines"] = double(w.runningRoutineCount());
}
BENCHMARK(BM_FrameWithBusyRoom)->Unit(benchmark::kMicrosecond);
