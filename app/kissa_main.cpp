// kissa: the game in a window (see engine/backends/sdl/windowed_game.h). With --script FILE
// it runs the headless runner's commands, plus screenshot and tapxy, and quits at the end.
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/backends/headless/app_options.h"
#include "engine/backends/sdl/windowed_game.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace {

// Runs one game in a window that is already open and returns the process exit status. Failures set
// status instead of returning, so each branch still reaches the flush and the release of the store
// at the end.
int play(engine::sdl::Window& window, const engine::AppOptions& opts, const engine::sdl::WindowSettings& ws,
         engine::sdl::WindowedGame::Clock::time_point start) {
    engine::World world;
    auto store = engine::setUpWorld(opts);
    int status = 0;
    {
        // The inner block ends the game before the flush, while the world and the store it ran on
        // still exist.
        engine::sdl::WindowedGame game(window, world, ws, start);
        if (!game.ready()) {
            std::cerr << "kissa: cannot draw in the window (see the log)\n";
            status = 1;
        } else if (!engine::resources().loadScene(opts.scene)) {
            std::cerr << "kissa: cannot load scene \"" << opts.scene << "\"\n";
            for (auto& l : engine::Log::lines()) std::cerr << "  " << l.text << "\n";
            status = 1;
        } else if (opts.script.empty()) {
            status = game.run();
        } else if (std::ifstream in(opts.script); !in) {
            std::cerr << "kissa: cannot read script " << opts.script << "\n";
            status = 2;
        } else {
            // Any nonzero result becomes 1, which keeps 2 for a script that cannot be read.
            status = game.runScript(in, std::cout, std::cerr) == 0 ? 0 : 1;
        }
    }
    engine::store().flush();
    engine::setStore(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so time counted from it includes parsing the options and opening
    // the window.
    const auto start = engine::sdl::WindowedGame::Clock::now();
    std::vector<std::string> args(argv, argv + argc);
    engine::sdl::WindowSettings ws;
    std::string error;
    if (!engine::sdl::WindowSettings::take(args, ws, error)) {
        std::cerr << "kissa: " << error << "\n" << engine::sdl::WindowSettings::usage() << "\n";
        return 2;
    }
    std::vector<char*> cargs;
    // These pointers reach into the strings of args, so args must not change until parse returns.
    // Unlike argv, the list has no closing null pointer; the count alone marks its end.
    for (auto& a : args) cargs.push_back(a.data());
    auto opts = engine::AppOptions::parse(int(cargs.size()), cargs.data(), error);
    if (!opts) {
        std::cerr << "kissa: " << error << "\n"
                  << engine::AppOptions::usage() << "\n"
                  << engine::sdl::WindowSettings::usage() << "\n";
        return 2;
    }
    engine::Log::setEcho(opts->echoLog);
    // Declared here so that it outlives the world, game and store inside play.
    engine::sdl::Window window;
    if (!window.open(opts->screen, ws, error)) {
        std::cerr << "kissa: " << error << "\n";
        return 1;
    }
    return play(window, *opts, ws, start);
}
