/*
 * Starts a helper program for each web address and tracks its process until it exits, and routes
 * the engine's clipboard through SDL.
 */
#include "engine/backends/sdl/sdl_platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/clipboard.h"
#include "engine/platform/log.h"

extern char** environ;

namespace engine::sdl {

UrlLauncher::~UrlLauncher() {
    reap();
}

bool UrlLauncher::open(const std::string& url) {
    reap();
    // posix_spawnp takes non-const argument strings, so both are copied into locals that outlive
    // the call.
    std::string prog = program_, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc goes to strerror, not errno.
    if (rc != 0) {
        Log::warning("openUrl: cannot start " + prog + ": " + std::strerror(rc));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void UrlLauncher::reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // Zero means still running, so the id stays; ECHILD means there is no such child left to
        // collect.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void installSdlClipboard() {
    ClipboardBackend b;
    b.get = [] {
        std::string out;
        if (char* t = SDL_GetClipboardText()) {
            out = t;
            SDL_free(t);
        }
        return out;
    };
    b.set = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::warning(std::string("clipboard: cannot set the text: ") + SDL_GetError());
    };
    setClipboardBackend(std::move(b));
}

void removeSdlClipboard() {
    setClipboardBackend({});
}

}  // namespace engine::sdl
