/*
 * Opens the window with its GL context and runs the world inside it. Window holds the SDL side and
 * starts sound and the font lookup in the background; WindowedGame hooks into the world's Input
 * and Render phases, so stepping the world feeds pointer events to the UI and then draws and swaps
 * a frame. run() paces those steps to the display until the window is closed, while runScript()
 * reads command lines and steps the world as the commands ask. The Window must be open before a
 * WindowedGame is built on it, and must outlive it.
 */
#include "engine/backends/sdl/windowed_game.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "engine/audio/audio_service.h"
#include "engine/backends/sdl/gl.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/url.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_input.h"

namespace engine::sdl {

namespace {

// Caps the time handed to one world step: after a 3 second stall the world advances 0.1 s, not 3.
constexpr double kMaxFrameSeconds = 0.1;

bool parseSize(const std::string& v, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0;
    // "1280x720" fills all three fields; "1280" fills one and is refused. out is written on
    // success alone, so a bad value leaves it as it was.
    if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
        w > 16384 || h > 16384)
        return false;
    out = {w, h};
    return true;
}

// Median, 99th percentile and worst of some frame times.
nlohmann::json frameTimes(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // Nearest rank in the sorted list: with 10 samples, 0.9 gives int(8.1 + 0.5) = 8, the ninth
    // smallest. The list must not be empty, as size() - 1 would wrap round; both callers check
    // that first.
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size() - 1) + 0.5))]; };
    return {{"frames", ms.size()},
            {"median_ms", at(0.5)},
            {"p90_ms", at(0.9)},
            {"p99_ms", at(0.99)},
            {"max_ms", ms.back()}};
}

bool parseNumber(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // The number must reach the end of the string, so "12px" is refused, as are "inf" and "nan". v
    // is written even when the result is false.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(v);
}

}  // namespace

// ---------------------------------------------------------------- settings

const char* WindowSettings::usage() {
    return "window options: [--overlay-depth N] [--font-dir DIR]... [--han-lang CODE] [--ambient 0..1]\n"
           "                [--window WxH] [--fullscreen] [--no-vsync] [--url-program PROGRAM]";
}

// Removes the options it knows from args and leaves the others, in their order, for the caller. On
// an error args is untouched, but out may already hold the options read before the bad one.
bool WindowSettings::take(std::vector<std::string>& args, WindowSettings& out, std::string& error) {
    std::vector<std::string> rest;
    // The program name is kept without being looked at.
    if (!args.empty()) rest.push_back(args[0]);
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value, so that the loop does not read it as an option. Whatever comes
        // next is taken, even if it starts with dashes.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        double n = 0;
        if (a == "--overlay-depth") {
            if (!value(v)) return false;
            // The bound also keeps the cast to int below in range.
            if (!parseNumber(v, n) || n != std::floor(n) || std::fabs(n) > 1e6) {
                error = "--overlay-depth wants a whole number, got " + v;
                return false;
            }
            out.render.overlayDepth = int(n);
        } else if (a == "--font-dir") {
            if (!value(v)) return false;
            // Repeats add up here, in the order given; for the other options with a value the last
            // one wins.
            out.render.fontDirs.emplace_back(v);
        } else if (a == "--han-lang") {
            if (!value(out.render.hanLanguage)) return false;
        } else if (a == "--ambient") {
            if (!value(v)) return false;
            // A NaN would pass both comparisons, but parseNumber has already refused it.
            if (!parseNumber(v, n) || n < 0 || n > 1) {
                error = "--ambient wants a number from 0 to 1, got " + v;
                return false;
            }
            out.render.ambient = float(n);
        } else if (a == "--window") {
            if (!value(v)) return false;
            glm::ivec2 s;
            if (!parseSize(v, s)) {
                error = "--window wants WxH, got " + v;
                return false;
            }
            out.windowSize = s;
        } else if (a == "--url-program") {
            if (!value(out.urlProgram)) return false;
            if (out.urlProgram.empty()) {
                error = "--url-program needs a program";
                return false;
            }
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--no-vsync") {
            out.vsync = false;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return true;
}

// ---------------------------------------------------------------- window

Window::~Window() {
    // Takes down in the reverse of open()'s order, with a test for each part because open() can
    // fail half way. The lookup is no longer valid once fonts() has collected it, and then there
    // is nothing to wait for.
    if (fontLookup_.valid()) fontLookup_.wait();
    audio_.reset();
    // The context goes before the window it was made for, and both before SDL itself.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

// On failure it returns at once and leaves what was already started to the destructor. With
// videoOnly there is no sound, no SDL_ttf and no font lookup.
bool Window::open(glm::ivec2 logical, const WindowSettings& s, std::string& error, bool videoOnly) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdl_ = true;
    if (!videoOnly) {
        // Sound and the font lookup get going while the window opens; audio() and fonts() wait.
        audio_ = std::make_unique<AudioDevice>();
        audio_->openInBackground();
        // The directories are copied into the task, so the thread does not depend on the caller's
        // settings staying alive.
        fontLookup_ = std::async(std::launch::async,
                                 [dirs = s.render.fontDirs] { return findFonts(fontSearchDirs(dirs)); });
    }
    if (!videoOnly && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    // Set after TTF_Init has succeeded, so that the destructor's TTF_Quit has its matching start.
    ttf_ = !videoOnly;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // frames are drawn straight into the window
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // A size given in the settings wins and is not scaled. Otherwise the logical size is shrunk to
    // the first display, or kept when the display's bounds cannot be read.
    glm::ivec2 size = logical;
    SDL_Rect usable{};
    if (s.windowSize)
        size = *s.windowSize;
    else if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = initialWindowSize(logical, {usable.w, usable.h});
    else
        size = initialWindowSize(logical, {0, 0});
    // With high density allowed, the drawable can have more pixels than the window has units,
    // which is why toLogical passes both sizes on.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow("Kissa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    setVsync(s.vsync);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::info(std::string("window: ") + std::to_string(size.x) + "x" + std::to_string(size.y) +
              " showing a " + std::to_string(logical.x) + "x" + std::to_string(logical.y) + " screen; GL " +
              (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    return true;
}

void Window::setVsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    // With -1 a frame that missed the refresh is swapped at once instead of waiting for the next
    // one. SDL reports failure where that is not supported, and plain vsync is used.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // adaptive where the driver has it
}

FontFiles Window::fonts(const std::vector<std::filesystem::path>& dirs) {
    // A future can be read once, so the result is kept in fonts_ for later calls. This blocks
    // until the lookup ends. dirs counts only when open() started no lookup and nothing has been
    // found yet.
    if (fontLookup_.valid())
        fonts_ = fontLookup_.get();
    else if (!fonts_)
        fonts_ = findFonts(fontSearchDirs(dirs));
    return *fonts_;
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // The display index is negative when SDL cannot tell, and the first display is asked then. A
    // rate of 0 means SDL does not know it, so 60 is assumed.
    if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// ---------------------------------------------------------------- the game

WindowedGame::WindowedGame(Window& window, World& world, const WindowSettings& settings,
                           Clock::time_point start)
    : window_(window),
      world_(world),
      settings_(settings),
      start_(start),
      renderer_(screenSize(), settings.render),
      urls_(settings.urlProgram) {
    std::string error;
    // On failure ready_ stays false and no hook is added, so stepping the world would neither pump
    // events nor draw through this object.
    if (!renderer_.init(error, window_.fonts(settings.render.fontDirs))) {
        Log::error("window: cannot draw: " + error);
        return;
    }
    ready_ = true;
    // The hooks capture this, so their ids are kept for the destructor to remove them.
    hooks_.push_back(world_.addPhaseHook(Phase::Input, [this] { pumpEvents(); }));
    hooks_.push_back(world_.addPhaseHook(Phase::Render, [this] { renderFrame(); }));
    if (window_.audio() && window_.audio()->isOpen()) {
        auto backend = std::make_unique<SdlAudioBackend>();
        // The raw pointer is kept for tick() in renderFrame; ownership passes to the AudioService
        // two lines on. Without an open device audio_ stays unset and no backend is installed.
        audio_ = backend.get();
        world_.service<AudioService>().setBackend(std::move(backend));
    }
    installSdlClipboard();
    // The opener and the capturer capture this too, and the destructor replaces both with empty
    // ones.
    setUrlOpener([this](const std::string& url) { return urls_.open(url); });
    // Whatever the game asks for, it gets the world as it stands at the moment of asking.
    setScreenCapturer([this]() -> std::optional<ImageRGBA> {
        glm::ivec2 s = renderer_.logicalSize();
        return renderer_.capture(world_, {0, 0, s.x, s.y});
    });
    runner_.tapObject = [this](SceneObject* o) { return world_.service<UiInput>().tapObject(o); };
    addCommands();
}

WindowedGame::~WindowedGame() {
    // What was registered outside this object must go before its members do, or a later step, link
    // or capture would call into a dead object.
    for (int h : hooks_) world_.removePhaseHook(h);
    setScreenCapturer({});
    setUrlOpener({});
    removeSdlClipboard();
    // The backend stays with the world (sources may still stop on their way out); the device outlives both.
}

glm::vec2 WindowedGame::toLogical(int x, int y) const {
    // Half a unit is added to aim at the pixel's centre. With window, drawable and screen all
    // 800x600, a click at (10, 0) becomes (10.5, 599.5), in the top row.
    return windowToLogical(glm::vec2(float(x) + 0.5f, float(y) + 0.5f), window_.windowSize(),
                           window_.drawableSize(), renderer_.logicalSize());
}

// Runs in the Input phase of a step. pressed_ pairs the calls to the UI: moves and releases are
// passed on only after a press, and each release clears it.
void WindowedGame::pumpEvents() {
    SDL_Event e;
    UiInput& ui = world_.service<UiInput>();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Just a flag: the step under way still finishes, and the loops of run(),
                // runScript() and the frame commands test it before going on.
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pressed_ = true;
                    // Remembered so that a press cut short by a focus loss can end at the last
                    // known point.
                    lastPoint_ = toLogical(e.button.x, e.button.y);
                    ui.pointerDownNow(lastPoint_);
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) {
                    lastPoint_ = toLogical(e.motion.x, e.motion.y);
                    ui.pointerMoveNow(lastPoint_);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // If the focus loss has already ended the press, pressed_ is false and the late
                // button-up is dropped, so the UI does not get a second release.
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    ui.pointerUpNow(toLogical(e.button.x, e.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                // A press that loses the window (another window took the focus) ends where it was.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                    pressed_ = false;
                    ui.pointerUpNow(lastPoint_);
                }
                break;
            default:
                break;  // fingers arrive as mouse events too
        }
    }
}

// Runs in the Render phase. The swap comes before the clock is read, so the first-frame time
// includes presenting the picture.
void WindowedGame::renderFrame() {
    renderer_.drawToWindow(world_, window_.drawableSize());
    SDL_GL_SwapWindow(window_.sdl());
    const std::string& scene = resources().activeScene();
    // Recorded once per scene name; coming back to a scene does not change its time. The time
    // counts from start_ for later scenes as well, so it includes whatever was played before them.
    if (!scene.empty() && !firstFrame_.count(scene)) {
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        firstFrame_[scene] = ms;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", ms);
        Log::info("window: first frame of scene \"" + scene + "\" drawn " + buf + " ms after start");
    }
    if (audio_) audio_->tick();
    urls_.reap();
}

int WindowedGame::run() {
    const auto period = std::chrono::duration<double>(1.0 / std::max(1, window_.refreshRate()));
    auto last = Clock::now();
    // No earlier frame exists to measure, so the first step gets one display period, about 16.7 ms
    // at 60 Hz.
    double dt = period.count();
    while (!quit_) {
        auto frameStart = Clock::now();
        world_.step(dt);
        // Where the swap does not wait for the display, wait here.
        auto next = frameStart + std::chrono::duration_cast<Clock::duration>(period);
        // The 1 ms margin avoids a needless sleep after a swap that did wait. At 60 Hz a step of 5
        // ms sleeps about 11.7 ms more, while one that came back after 16 ms goes straight on.
        if (Clock::now() + std::chrono::milliseconds(1) < next) std::this_thread::sleep_until(next);
        auto now = Clock::now();
        // Measured from the end of the previous round to the end of this one, so it covers the
        // step and the sleep, and becomes the length of the next step.
        dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
        last = now;
    }
    return 0;
}

bool WindowedGame::savePicture(const std::string& path, const ImageRGBA& img, std::string& err) {
    std::error_code ec;
    std::filesystem::path p(path);
    // The error code is not looked at: if the directory could not be made, writing the file fails
    // and reports it.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // The comma sets err and then returns false; the commands below use the same form.
    if (!writePng(p, img.width, img.height, img.pixels)) return err = "cannot write " + path, false;
    Log::info("screenshot " + path + " " + std::to_string(img.width) + "x" + std::to_string(img.height));
    return true;
}

// Times a whole step, with event pumping, drawing and swap. The world moves on by its fixed step
// however long the frame took, so a script's outcome does not hang on the machine's speed through
// this value.
double WindowedGame::timeFrame() {
    auto t0 = Clock::now();
    world_.step(world_.fixedStep());
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Runs the lines one by one and returns how many failed; a failed line does not stop the script.
int WindowedGame::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    // Without this the measured frame times would include waiting for the display.
    window_.setVsync(false);
    // The commands that print JSON write through this pointer, so it must be set before the first
    // line runs.
    out_ = &out;
    int failed = 0, n = 0;
    std::string line;
    // quit_ is tested first, so no further line is read once the window is closed. It can change
    // during a line, since commands that step the world also pump events.
    while (!quit_ && std::getline(in, line)) {
        ++n;
        std::string error;
        if (!runner_.runLine(line, out, error)) {
            ++failed;
            err << "script line " << n << ": " << error << "\n";
            Log::error("script line " + std::to_string(n) + ": " + error);
        }
    }
    if (quit_) err << "script: the window was closed at line " << n << "\n";
    return failed;
}

// Each command returns false with its reason in err, which runScript reports with the line number.
// Those that answer with data write one JSON object per line and flush it, so a reader at the
// other end of a pipe need not wait.
void WindowedGame::addCommands() {
    runner_.addCommand("screenshot", [this](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1 && a.size() != 5) return err = "usage: screenshot PATH [X Y W H]", false;
        glm::ivec2 s = renderer_.logicalSize();
        PixelRect r{0, 0, s.x, s.y};
        if (a.size() == 5) {
            double v[4];
            // a[0] is the path, so the four numbers sit at 1 to 4.
            for (int i = 0; i < 4; ++i)
                if (!parseNumber(a[size_t(i) + 1], v[i]))
                    return err = "screenshot: bad number " + a[size_t(i) + 1], false;
            // Fractions are rounded to the nearest pixel: 10.6 becomes 11.
            r = {int(std::lround(v[0])), int(std::lround(v[1])), int(std::lround(v[2])),
                 int(std::lround(v[3]))};
        }
        auto img = renderer_.capture(world_, r);
        if (!img) return err = "screenshot: the rectangle is off the screen", false;
        return savePicture(a[0], *img, err);
    });
    runner_.addCommand("window-shot", [this](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1) return err = "usage: window-shot PATH", false;
        // Works at the drawable's size, where screenshot works in logical pixels.
        auto img = renderer_.readWindow(world_, window_.drawableSize());
        if (!img) return err = "window-shot: the window has no pixels", false;
        return savePicture(a[0], *img, err);
    });
    runner_.addCommand("tapxy", [this](const std::vector<std::string>& a, std::string& err) {
        double x = 0, y = 0;
        if (a.size() != 2 || !parseNumber(a[0], x) || !parseNumber(a[1], y))
            return err = "usage: tapxy X Y", false;
        // The point is already in logical pixels with y upwards, so it does not go through
        // toLogical as mouse events do.
        SceneObject* hit = world_.service<UiInput>().tapNow({float(x), float(y)});
        if (!hit) return err = "tapxy " + a[0] + " " + a[1] + ": nothing there takes taps", false;
        Log::info("tapxy " + a[0] + " " + a[1] + " hit " + hit->path());
        return true;
    });
    runner_.addCommand("locate", [this](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1) return err = "usage: locate PATH", false;
        SceneObject* o = world_.find(a[0]);
        if (!o) return err = "locate: no object " + a[0], false;
        Rect r = screenRectOf(o);
        // The JSON library turns a list of name and value pairs into an object and a list of plain
        // numbers into an array, so rect comes out as [x, y, width, height].
        nlohmann::json j = {{"path", a[0]},
                            {"active", o->activeInHierarchy()},
                            {"center", {r.center().x, r.center().y}},
                            {"rect", {r.min.x, r.min.y, r.size.x, r.size.y}}};
        *out_ << nlohmann::json{{"locate", j}}.dump() << "\n" << std::flush;
        return true;
    });
    runner_.addCommand("open-url", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1) return err = "usage: open-url URL", false;
        // Goes through openUrl, not urls_ directly, and so takes the opener set in the
        // constructor.
        if (!openUrl(a[0])) return err = "open-url: not opened: " + a[0], false;
        return true;
    });
    runner_.addCommand("frame-stats", [this](const std::vector<std::string>& a, std::string& err) {
        double n = 0;
        // The upper limit also keeps int(n) in range. A fraction is cut off: 2.7 runs 2 frames.
        if (a.size() != 1 || !parseNumber(a[0], n) || n < 1 || n > 100000)
            return err = "usage: frame-stats N", false;
        std::vector<double> ms;
        // Closing the window ends the run early, and the figures then cover the frames that did
        // run.
        for (int i = 0; i < int(n) && !quit_; ++i) ms.push_back(timeFrame());
        if (ms.empty()) return err = "frame-stats: no frame ran", false;
        nlohmann::json j = frameTimes(ms);
        // Read once after the loop, not averaged over the frames.
        j["drawCalls"] = renderer_.stats().drawCalls;
        j["stateChanges"] = renderer_.stats().stateChanges;
        *out_ << nlohmann::json{{"frameStats", j}}.dump() << "\n" << std::flush;
        return true;
    });
    runner_.addCommand("frame-bench", [this](const std::vector<std::string>& a, std::string& err) {
        double n = 0;
        if (a.size() != 1 || !parseNumber(a[0], n) || n < 1 || n > 100000)
            return err = "usage: frame-bench N", false;
        // Turn about, so that both see the same machine load.
        std::vector<double> empty, world;
        for (int i = 0; i < int(n) && !quit_; ++i) {
            auto t0 = Clock::now();
            // The empty frame is swapped inside its timing as well, because timeFrame includes the
            // swap of renderFrame.
            renderer_.drawEmpty(window_.drawableSize());
            SDL_GL_SwapWindow(window_.sdl());
            empty.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            world.push_back(timeFrame());
        }
        // Both lists grow by one in each round, so this test covers empty too.
        if (world.empty()) return err = "frame-bench: no frame ran", false;
        nlohmann::json e = frameTimes(empty), w = frameTimes(world);
        glm::ivec2 d = window_.drawableSize();
        // ratio compares the medians: 2 ms empty and 5 ms for the frame give 2.5. The floor of
        // 1e-6 keeps a median of zero from being divided by.
        nlohmann::json j = {
            {"size", std::to_string(d.x) + "x" + std::to_string(d.y)},
            {"empty", e},
            {"frame", w},
            {"ratio", w["median_ms"].get<double>() / std::max(1e-6, e["median_ms"].get<double>())},
            {"drawCalls", renderer_.stats().drawCalls},
            {"stateChanges", renderer_.stats().stateChanges}};
        *out_ << nlohmann::json{{"frameBench", j}}.dump() << "\n" << std::flush;
        return true;
    });
    // Scenes that have not been drawn yet do not appear.
    runner_.addCommand("timings", [this](const std::vector<std::string>&, std::string&) {
        *out_ << nlohmann::json{{"firstFrameMs", firstFrame_}}.dump() << "\n" << std::flush;
        return true;
    });
}

}  // namespace engine::sdl
