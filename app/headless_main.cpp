// kissa-headless: runs the game without a window on the virtual clock, reading
// script commands from a file or standard input (see docs/headless.md).
#include <fstream>
#include <iostream>

#include "engine/backends/headless/app_options.h"
#include "engine/backends/headless/script.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/ui_input.h"

// Exit status is 2 for options that do not parse or a script file that cannot be opened, 1 for a
// scene that does not load or a run that reports failures, and 0 otherwise.
int main(int argc, char** argv) {
    std::string error;
    auto opts = engine::AppOptions::parse(argc, argv, error);
    if (!opts) {
        std::cerr << "kissa-headless: " << error << "\n" << engine::AppOptions::usage() << "\n";
        return 2;
    }
    engine::World world;
    auto store = engine::setUpWorld(*opts);
    if (!engine::resources().loadScene(opts->scene)) {
        std::cerr << "kissa-headless: cannot load scene \"" << opts->scene << "\"\n";
        for (auto& l : engine::Log::lines()) std::cerr << "  " << l.text << "\n";
        return 1;
    }
    engine::ScriptRunner runner;
    // Taps from the script go to the UiInput service of the current world, looked up at each tap
    // rather than captured here.
    runner.tapObject = [](engine::SceneObject* o) {
        return engine::world().service<engine::UiInput>().tapObject(o);
    };
    int failed = 0;
    if (opts->script.empty()) {
        failed = runner.run(std::cin, std::cout, std::cerr);
    } else {
        std::ifstream in(opts->script);
        if (!in) {
            std::cerr << "kissa-headless: cannot read script " << opts->script << "\n";
            return 2;
        }
        failed = runner.run(in, std::cout, std::cerr);
    }
    // The local store is freed when main returns, so the global pointer is cleared first. The
    // flush comes before that because it reaches the store through the same pointer.
    engine::store().flush();
    engine::setStore(nullptr);
    return failed == 0 ? 0 : 1;
}
