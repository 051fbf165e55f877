// One by-name send to an object with five components.
#include <benchmark/benchmark.h>

#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

namespace {
class BenchReceiver : public engine::Component {
    KISSA_COMPONENT(BenchReceiver, engine::Component)
public:
    int hits = 0;
    // The text here is the name the benchmark sends, and the 1 sent with it is meant for n.
    static void bind(engine::Binder<BenchReceiver>& b) { b.message("OnScreenButton", &BenchReceiver::OnScreenButton); }
    void OnScreenButton(int n) { hits += n; }
};
KISSA_REGISTER(BenchReceiver)

class BenchBystander : public engine::Component {
    KISSA_COMPONENT(BenchBystander, engine::Component)
public:
    // Registers a different name, so this component has no handler for OnScreenButton.
    static void bind(engine::Binder<BenchBystander>& b) { b.message("Other", &BenchBystander::Other); }
    void Other() {}
};
KISSA_REGISTER(BenchBystander)
}  // namespace

static void BM_SendToObjectWithFiveComponents(benchmark::State& state) {
    engine::World w;
    engine::SceneObject* o = w.createObject("PanelWall");
    // Three bystanders and two receivers are mixed, so the object holds components with and
    // without a handler for the message.
    o->addComponent<BenchBystander>();
    o->addComponent<BenchReceiver>();
    o->addComponent<BenchBystander>();
    o->addComponent<BenchBystander>();
    o->addComponent<BenchReceiver>();
    for (auto _ : state) w.sendMessage(o, "OnScreenButton", 1);
    // Using the count keeps the compiler from dropping the work that produces it.
    benchmark::DoNotOptimize(o->getComponent<BenchReceiver>()->hits);
}
BENCHMARK(BM_SendToObjectWithFiveComponents);
