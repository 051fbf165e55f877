#pragma once
// The windowed game: an SDL2 window with an OpenGL 3.3 core context, and the frame loop
// that drives the world. Each frame is one World::step with the real time since the last
// one (at most 0.1 s, so a stall does not jump every tween to its end); the Input phase
// reads the window's events (the left mouse button, or a finger through SDL's mouse
// emulation, is the one pointer, delivered to UiInput in logical screen pixels), and the
// Render phase draws the frame at the window's drawable size and swaps. Frames follow the
// display's refresh (vsync, and a sleep where vsync does not hold).
//
// With a script (--script FILE) the world runs on the virtual clock as the headless runner
// does, drawing every frame, and the game quits after the last line. Extra commands:
//   screenshot PATH [X Y W H]   the current frame (or a rectangle of it, logical pixels,
//                               origin bottom-left) as a PNG
//   window-shot PATH            the frame as the window shows it (drawable size, bars included)
//   tapxy X Y                   a tap at that logical screen point, through hit-testing
//   locate PATH                 prints {"locate": {path, active, center, rect}} in logical pixels
//   open-url URL                engine::openUrl, through the opener program
//   frame-stats N               runs N frames, prints {"frameStats": {median_ms, p90_ms, p99_ms,
//                               max_ms, drawCalls, stateChanges}} (the last two of the last frame)
//   frame-bench N               N empty frames (clear and swap) and N frames of the world, in turn;
//                               prints {"frameBench": {size, empty, frame, ratio, ...}}
//   timings                     prints {"firstFrameMs": {scene: ms after start}}
#include <chrono>
#include <filesystem>
#include <future>
#include <glm/glm.hpp>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/script.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_platform.h"

struct SDL_Window;

namespace engine {
class World;
}

namespace engine::sdl {

struct WindowSettings {
    RenderSettings render;
    bool vsync = true;
    bool fullscreen = false;
    std::optional<glm::ivec2> windowSize;  // unset: fits the display
    std::string urlProgram = "xdg-open";

    // Takes the window's own options out of args (args[0] stays), leaving the rest for
    // AppOptions. False with a reason on a bad value.
    static bool take(std::vector<std::string>& args, WindowSettings& out, std::string& error);
    static const char* usage();
};

// SDL, the window, its GL context, SDL_ttf and the audio device; they outlive the world.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // videoOnly: the window and its GL context and nothing else (no SDL_ttf, no sound), as the
    // window benchmark's start-up probe opens them.
    bool open(glm::ivec2 logicalSize, const WindowSettings& settings, std::string& error,
              bool videoOnly = false);
    SDL_Window* sdl() const { return window_; }
    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;
    int refreshRate() const;
    // The faces, looked up while the window opened (or now, in `dirs`, when it did not).
    FontFiles fonts(const std::vector<std::filesystem::path>& dirs);
    // Waits for the device to finish opening.
    AudioDevice* audio() {
        if (audio_) audio_->wait();
        return audio_.get();
    }
    void setVsync(bool on);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ttf_ = false;
    bool sdl_ = false;
    std::unique_ptr<AudioDevice> audio_;
    std::future<FontFiles> fontLookup_;
    std::optional<FontFiles> fonts_;
};

class WindowedGame {
public:
    using Clock = std::chrono::steady_clock;

    WindowedGame(Window& window, World& world, const WindowSettings& settings, Clock::time_point start);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // False (with the reason logged) when drawing cannot start.
    bool ready() const { return ready_; }
    // Until the window is closed. Returns the exit status.
    int run();
    // Runs every line (stopping early if the window is closed); returns the number of failed lines.
    int runScript(std::istream& in, std::ostream& out, std::ostream& err);

    ScriptRunner& runner() { return runner_; }
    FrameRenderer& renderer() { return renderer_; }
    bool quitRequested() const { return quit_; }
    // Milliseconds from start to the first drawn frame of each scene.
    const std::map<std::string, double>& firstFrameMs() const { return firstFrame_; }

private:
    void pumpEvents();
    void renderFrame();
    void addCommands();
    bool savePicture(const std::string& path, const ImageRGBA& img, std::string& err);
    // One frame on the virtual clock; its milliseconds.
    double timeFrame();
    glm::vec2 toLogical(int x, int y) const;

    Window& window_;
    World& world_;
    WindowSettings settings_;
    Clock::time_point start_;
    FrameRenderer renderer_;
    UrlLauncher urls_;
    ScriptRunner runner_;
    SdlAudioBackend* audio_ = nullptr;  // owned by the world's AudioService
    std::vector<int> hooks_;
    bool ready_ = false;
    bool quit_ = false;
    bool pressed_ = false;
    glm::vec2 lastPoint_{0.f};
    std::map<std::string, double> firstFrame_;
    std::ostream* out_ = &std::cout;
};

}  // namespace engine::sdl
