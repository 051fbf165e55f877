#pragma once
// A small HTTP GET client on libcurl, run on a worker of the executor; the answer reaches the
// main thread through it. Downloads come from outside the game, so every request is fenced:
//   - http and https only, also for redirects (at most kMaxRedirects), TLS peers verified;
//   - a connect timeout and a total timeout;
//   - a cap on the body: a larger Content-Length is refused before the body comes, and a body
//     that grows past the cap (no length given) is cut off and refused;
//   - only a 2xx status counts as success; the body of any other answer is dropped.
// Failures are logged on the main thread with the address up to its query (which may carry
// tokens), and handed to `done` like any answer: callers test ok().
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/platform/image.h"

namespace engine {

class Component;

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    size_t maxBodyBytes = size_t(4) << 20;
};

enum class HttpOutcome {
    Ok,            // a 2xx answer with its body
    Refused,       // not an http or https address, or redirected to one that is not
    NetworkError,  // no connection, name not found, TLS failure, broken transfer...
    Timeout,       // the connect or the total timeout passed
    HttpStatus,    // the server answered with a status outside 2xx
    TooLarge,      // the body is over the cap
    Cancelled,     // the world stopped while the request ran
};

const char* outcomeName(HttpOutcome o);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long status = 0;  // the HTTP status, when an answer came
    std::string contentType;
    std::vector<uint8_t> body;  // only for Ok
    std::string error;          // what went wrong, for the log
    bool ok() const { return outcome == HttpOutcome::Ok; }
};

inline constexpr long kMaxRedirects = 3;

// The address as log lines show it: scheme, host and path, no query or fragment.
std::string addressForLog(const std::string& url);

// Blocking, for a worker: touches nothing of the world and logs nothing. Returns Cancelled
// soon after `stop` is asked to stop.
HttpResponse httpGet(const HttpRequest& request, std::stop_token stop = {});

// Main thread: runs httpGet on a worker of the current world's executor; `done` gets the
// answer on the main thread (not at all when `owner` is destroyed first or the world stops).
void httpGetAsync(HttpRequest request, std::function<void(HttpResponse)> done,
                  const Component* owner = nullptr);

// A picture download: the answer, and its body decoded as a PNG on the worker.
struct PictureDownload {
    HttpResponse response;
    std::optional<ImageRGBA> picture;
    std::string error;  // why there is no picture
    bool ok() const { return picture.has_value(); }
};

void downloadPicture(HttpRequest request, std::function<void(PictureDownload)> done,
                     const Component* owner = nullptr);

}  // namespace engine
