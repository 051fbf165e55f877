// Instantiating a loaded 200-object template and destroying it again (the destroy
// runs in the next frame's Destroy phase, so each iteration steps the world once).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Five settings of different kinds, object reference included, so the template is not made of
// plain numbers alone.
class BenchSpinner : public Component {
    KISSA_COMPONENT(BenchSpinner, Component)
public:
    float m_Speed = 0.f;
    int m_Axis = 0;
    glm::vec3 m_Offset{0.f};
    std::string m_Label;
    ObjectRef m_Target;
    // The names must match the keys that node() writes into the JSON.
    static void bind(Binder<BenchSpinner>& b) {
        b.setting("m_Speed", &BenchSpinner::m_Speed);
        b.setting("m_Axis", &BenchSpinner::m_Axis);
        b.setting("m_Offset", &BenchSpinner::m_Offset);
        b.setting("m_Label", &BenchSpinner::m_Label);
        b.setting("m_Target", &BenchSpinner::m_Target);
    }
};
KISSA_REGISTER(BenchSpinner)

class BenchTint : public Component {
    // node() gives this component to even-numbered objects only, so 100 of the 200 carry it.
    KISSA_COMPONENT(BenchTint, Component)
public:
    Color32 m_Color;
    bool m_On = false;
    std::vector<int> m_Steps;
    static void bind(Binder<BenchTint>& b) {
        b.setting("m_Color", &BenchTint::m_Color);
        b.setting("m_On", &BenchTint::m_On);
        b.setting("m_Steps", &BenchTint::m_Steps);
    }
};
KISSA_REGISTER(BenchTint)

constexpr int kGroups = 10;
constexpr int kObjects = 200;

// Builds one object whose values vary with i. For i = 40 the speed is 41.5, the axis 40 % 3 = 1,
// the middle rotation value 400 % 360 = 40, and the tint is added since 40 is even. The children
// array starts empty for writeFixture() to fill.
Json node(const std::string& name, int i, const std::string& target) {
    Json comps = Json::array();
    comps.push_back({{"type", "BenchSpinner"},
                     {"m_Speed", 1.5 + i},
                     {"m_Axis", i % 3},
                     {"m_Offset", {i, 0.5, -1}},
                     {"m_Label", "obj" + std::to_string(i)},
                     {"m_Target", target}});
    if (i % 2 == 0)
        comps.push_back(
            {{"type", "BenchTint"}, {"m_Color", "#FF8000"}, {"m_On", true}, {"m_Steps", {1, 2, 3}}});
    return {
        {"name", name},
        {"transform", {{"position", {i, 1, 2}}, {"rotation", {0, i * 10 % 360, 0}}, {"scale", {1, 1, 1}}}},
        {"components", comps},
        {"children", Json::array()}};
}

// A root, kGroups groups and leaves spread over them: kObjects objects in all.
std::string writeFixture() {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("kissa-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Bench");
    Json root = node("Root", 0, ".");
    // Starts at 1 for the root, so the groups take numbers 1 to 10 and the leaves 11 to 199.
    int made = 1;
    for (int g = 0; g < kGroups; ++g)
        root["children"].push_back(node("Group" + std::to_string(g), made++, "."));
    // The 189 leaves go round the groups in turn: groups 0 to 8 get 19 each and group 9 gets 18.
    for (int k = 0; made < kObjects; ++k, ++made) {
        int g = k % kGroups;
        root["children"][g]["children"].push_back(
            node("Leaf" + std::to_string(k), made, "Group" + std::to_string(g)));
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // caller loads it.
    std::ofstream(dir / "Bench" / "Big.json") << root.dump(1);
    return dir.string();
}

void BM_InstantiateDestroy200(benchmark::State& state) {
    Log::setEcho(true);
    const std::string dir = writeFixture();
    {
        // The inner block destroys the world before the fixture folder is removed.
        World world;
        Resources& res = world.service<Resources>();
        res.setRoot(dir);
        auto proto = res.loadTemplate("Bench/Big");
        // A template with fewer or more objects would give a figure that does not fit the
        // benchmark's name.
        if (!proto || countObjects(proto->root) != size_t(kObjects)) {
            state.SkipWithError("the benchmark template did not load");
        } else {
            for (auto _ : state) {
                SceneObject* obj = res.instantiate("Bench/Big");
                if (!obj) {
                    state.SkipWithError("instantiate failed");
                    // SkipWithError does not leave the loop by itself.
                    break;
                }
                world.destroy(obj);
                world.step(1.0 / 60.0);
            }
            state.counters["objects"] = kObjects;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstantiateDestroy200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
