#pragma once
// What a window brings to the engine's platform services: the system clipboard (SDL),
// opening web pages, and the screen capturer (installed by the windowed game).
// A page is opened by starting the opener program (xdg-open unless set otherwise) with
// the address as its one argument: no shell ever sees the address. Only addresses that
// engine::openUrl accepted (http and https) get here.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::sdl {

class UrlLauncher {
public:
    explicit UrlLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlLauncher();
    // Starts `program url` without waiting for it. False when it cannot be started.
    bool open(const std::string& url);
    // Collects openers that have finished (called once a frame).
    void reap();
    const std::string& program() const { return program_; }

private:
    std::string program_;
    std::vector<pid_t> running_;
};

// Plugs the SDL clipboard into engine::clipboardText / setClipboardText.
void installSdlClipboard();
// Puts the in-memory clipboard back.
void removeSdlClipboard();

}  // namespace engine::sdl
