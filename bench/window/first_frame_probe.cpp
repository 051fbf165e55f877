// kissa-window-probe: the least a windowed start can cost, to measure the game's start against.
// Opens SDL's video, the window and its GL context exactly as the game does (same options:
// --screen, --window, --fullscreen, --no-vsync), clears one frame and presents it, and prints
// {"probeFirstFrameMs": milliseconds from the start of main to the presented frame}.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/backends/headless/app_options.h"
#include "engine/backends/sdl/gl.h"
#include "engine/backends/sdl/windowed_game.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv, argv + argc);
    engine::sdl::WindowSettings ws;
    std::string error;
    if (!engine::sdl::WindowSettings::take(args, ws, error)) {
        std::fprintf(stderr, "kissa-window-probe: %s\n", error.c_str());
        return 2;
    }
    std::vector<char*> cargs;
    for (auto& a : args) cargs.push_back(a.data());
    auto opts = engine::AppOptions::parse(int(cargs.size()), cargs.data(), error);
    if (!opts) {
        std::fprintf(stderr, "kissa-window-probe: %s\n", error.c_str());
        return 2;
    }
    engine::sdl::Window window;
    if (!window.open(opts->screen, ws, error, true)) {
        std::fprintf(stderr, "kissa-window-probe: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 d = window.drawableSize();
    glViewport(0, 0, d.x, d.y);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window.sdl());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"probeFirstFrameMs\":%.1f}\n", ms);
    return 0;
}
