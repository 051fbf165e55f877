// The whole game headless on the built-in content: from the boot screen to the title, and the
// walkthrough (tests/walkthrough: a new game, then the stage files in story order) played to its
// end. The counters give the virtual time played beside the wall time: the walkthrough's goal is
// the whole story in under a second of wall time, the title's under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_dir.h"
#include "engine/backends/headless/app_options.h"
#include "engine/backends/headless/script.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_input.h"
#include "rooms/story_stages.h"

namespace {

namespace fs = std::filesystem;
using kissa_bench::BenchDir;

const fs::path kWalkthrough = fs::path(KISSA_SOURCE_DIR) / "tests/walkthrough";

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether every screen the stage file taps on has a template (the rooms land one by one).
bool playable(const fs::path& stage) {
    if (!fs::exists(stage)) return false;
    const std::string text = readFile(stage);
    static const std::regex screen("/Screen([0-9]{3})/");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), screen); it != std::sregex_iterator(); ++it)
        if (!fs::exists(fs::path(KISSA_SOURCE_DIR) / "content/Screen" /
                        ("Screen" + (*it)[1].str() + ".json")))
            return false;
    return true;
}

// The stages that can be played in order from stage 1, each as one run of the game: a new game
// before stage 1, then the player quits and continues (play resumes at screen 100), as the
// walkthrough bot plays them.
std::vector<std::string> walkthroughRuns() {
    std::vector<std::string> runs;
    for (int k = 1; k <= kissa::STORY_STAGE_COUNT; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "stage%02d.txt", k);
        if (!playable(kWalkthrough / name)) break;
        runs.push_back(readFile(kWalkthrough / (k == 1 ? "new-game.txt" : "continue.txt")) +
                       readFile(kWalkthrough / name));
    }
    return runs;
}

// One game process started: a world on the built-in content, its save file (fresh, or as the last
// run left it), the boot scene.
struct Game {
    explicit Game(const std::string& storePath, bool fresh = true) {
        if (fresh) fs::remove(storePath);
        engine::AppOptions opts;
        opts.storePath = storePath;
        opts.language = "en";
        store = engine::setUpWorld(opts);
        booted = engine::resources().loadScene(opts.scene);
    }
    ~Game() {
        engine::store().flush();
        engine::setStore(nullptr);
    }
    double virtualSeconds() const { return engine::currentFrameClock().time.time; }

    engine::World world;
    std::unique_ptr<engine::KeyValueStore> store;
    bool booted = false;
};

void BM_BootToTitle(benchmark::State& state) {
    BenchDir dir("story-bench");
    if (dir.path.empty()) return state.SkipWithError("cannot make a folder for the save file");
    double played = 0;
    long frames = 0;
    for (auto _ : state) {
        Game game(dir.path + "/save.db");
        if (!game.booted) {
            state.SkipWithError("the boot scene does not load");
            break;
        }
        auto shown = [&] {
            engine::SceneObject* title = game.world.find("CanvasUI/TitleUIObj");
            return title && title->activeInHierarchy();
        };
        int f = 0;
        for (; f < 600 && !shown(); ++f) game.world.frames(1);
        if (!shown()) {
            state.SkipWithError("the title did not show within 10 s of game time");
            break;
        }
        played = game.virtualSeconds();
        frames = f;
    }
    state.counters["virtual_s"] = played;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WalkthroughHeadless(benchmark::State& state) {
    BenchDir dir("story-bench");
    if (dir.path.empty()) return state.SkipWithError("cannot make a folder for the save file");
    const std::vector<std::string> runs = walkthroughRuns();
    if (runs.empty()) return state.SkipWithError("stage 1 cannot be played");
    const std::string save = dir.path + "/save.db";
    double played = 0;
    std::string failure;
    for (auto _ : state) {
        played = 0;
        for (size_t k = 0; k < runs.size() && failure.empty(); ++k) {
            Game game(save, k == 0);
            if (!game.booted) {
                failure = "the boot scene does not load";
                break;
            }
            engine::ScriptRunner runner;
            runner.tapObject = [](engine::SceneObject* o) {
                return engine::world().service<engine::UiInput>().tapObject(o);
            };
            std::istringstream in(runs[k]);
            std::ostringstream out, err;
            if (runner.run(in, out, err) != 0)
                failure = "stage " + std::to_string(k + 1) + " failed: " + err.str().substr(0, 400);
            played += game.virtualSeconds();
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    state.counters["stages"] = double(runs.size());
    state.counters["virtual_s"] = played;
    // Game seconds played per second of wall time (the figures use the wall clock).
    state.counters["speedup"] = benchmark::Counter(played, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WalkthroughHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
