/*
 * Fetches an address with libcurl and reports each ending, good or bad, as an HttpResponse. The
 * blocking httpGet does the work: it checks the address, drives one transfer through a multi
 * handle in short polls, then turns curl's result and the HTTP status into an outcome.
 * httpGetAsync and downloadPicture hand httpGet to the executor as a job, with a second function
 * that logs a failure and calls the caller's `done`. Both call initCurl before queuing the job, so
 * curl's global set-up is over before a worker needs it.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/threads/executor.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"

namespace engine {

namespace {

// How often a running transfer looks at its stop token.
constexpr int kPollMs = 50;

// g_curlReady is written only inside call_once and read only after it, so the plain bool needs no
// lock of its own.
std::once_flag g_curlOnce;
bool g_curlReady = false;

// Once per process, before the first transfer; httpGetAsync calls it on the main thread.
bool initCurl() {
    // A failed start is not tried again: the lambda returned normally, so call_once counts it as
    // done and each later httpGet answers NetworkError.
    std::call_once(g_curlOnce, [] { g_curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return g_curlReady;
}

// What onWrite shares with httpGet. It lives on httpGet's stack, so it has to stay in place for as
// long as the transfer can still deliver data.
struct Transfer {
    std::vector<uint8_t> body;
    size_t cap = 0;
    bool overCap = false;
};

// curl calls this from curl_multi_perform, on the thread that runs httpGet. A piece is taken whole
// or not at all: with a cap of 10 and 8 bytes held, a piece of 2 fits exactly, while a piece of 3
// sets overCap and leaves the 8 as they were.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->body.size() + bytes > t->cap) {
        t->overCap = true;
        return 0;  // anything short of `bytes` ends the transfer
    }
    t->body.insert(t->body.end(), data, data + bytes);
    return bytes;
}

// Leaves body and contentType empty, so a partly received body never reaches the caller. The
// status stays 0 for failures that come before any answer.
HttpResponse fail(HttpOutcome o, std::string error, long status = 0) {
    HttpResponse r;
    r.outcome = o;
    r.status = status;
    r.error = std::move(error);
    return r;
}

// These deleters let httpGet return early from any step without leaking a handle.
struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

}  // namespace

const char* outcomeName(HttpOutcome o) {
    switch (o) {
        case HttpOutcome::Ok:
            return "ok";
        case HttpOutcome::Refused:
            return "refused";
        case HttpOutcome::NetworkError:
            return "network error";
        case HttpOutcome::Timeout:
            return "timeout";
        case HttpOutcome::HttpStatus:
            return "http status";
        case HttpOutcome::TooLarge:
            return "too large";
        case HttpOutcome::Cancelled:
            return "cancelled";
    }
    return "?";
}

// Without a query or fragment, find_first_of gives npos and substr keeps the whole string;
// "p?k=1#t" becomes "p".
std::string addressForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

HttpResponse httpGet(const HttpRequest& req, std::stop_token stop) {
    if (!isOpenableUrl(req.url))
        return fail(HttpOutcome::Refused, "refused: only http and https addresses are fetched");
    if (!initCurl()) return fail(HttpOutcome::NetworkError, "libcurl could not start");

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) return fail(HttpOutcome::NetworkError, "libcurl could not make a transfer");
    CURL* h = easy.get();

    Transfer t;
    t.cap = req.maxBodyBytes;
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl follows redirects by itself, past the isOpenableUrl check above, so the limit on
    // schemes has to be set on the handle as well.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    // curl_easy_setopt is variadic and reads a long here, hence the casts. To curl a zero connect
    // timeout means its own default, and a zero total timeout means no limit.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(req.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(req.totalTimeout.count()));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM on a worker thread
    // This acts on an announced length; onWrite counts what really arrives. A cap of 0 means no
    // limit to this option, but onWrite then refuses the first byte.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(req.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Kissa/1");

    // The multi interface lets the transfer look at the stop token between short polls, so a
    // stopping world is not kept waiting by a stalled server.
    curl_multi_add_handle(multi.get(), h);
    CURLcode code = CURLE_OK;
    bool finished = false;
    // Each round moves the transfer on without blocking, collects a finished result, looks at the
    // stop token and only then waits. The result comes before the token, so a transfer that ends
    // in the same round as a stop request still reports its own outcome.
    while (!finished) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) {
            curl_multi_remove_handle(multi.get(), h);
            return fail(HttpOutcome::NetworkError, std::string("libcurl: ") + curl_multi_strerror(mc));
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left))
            if (msg->msg == CURLMSG_DONE) {
                // The message belongs to the multi handle and does not outlast the removal of the
                // easy handle, so the result is copied out here.
                code = msg->data.result;
                finished = true;
            }
        if (finished) break;
        if (stop.stop_requested()) {
            curl_multi_remove_handle(multi.get(), h);
            return fail(HttpOutcome::Cancelled, "cancelled");
        }
        // Wakes early when the transfer's socket has something to do, otherwise after kPollMs,
        // which bounds how long a stop request waits on a silent server.
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
    curl_multi_remove_handle(multi.get(), h);

    // Stays 0 when no answer came. It can be set on a failure too: a timeout halfway through the
    // body of a 200 answer reports Timeout with status 200.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // errbuf has the more exact text when curl wrote one; otherwise the general text for the code
    // is used.
    const std::string detail = *errbuf ? errbuf : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            break;
        case CURLE_OPERATION_TIMEDOUT:
            return fail(HttpOutcome::Timeout, "timed out: " + detail, status);
        case CURLE_FILESIZE_EXCEEDED:
            return fail(HttpOutcome::TooLarge, "body over " + std::to_string(req.maxBodyBytes) + " bytes",
                        status);
        case CURLE_UNSUPPORTED_PROTOCOL:
            return fail(HttpOutcome::Refused, "refused: " + detail, status);
        default:
            // curl reports a short return from onWrite as CURLE_WRITE_ERROR; overCap tells that
            // the cap was the cause. Other codes, such as too many redirects, end as NetworkError.
            if (code == CURLE_WRITE_ERROR && t.overCap)
                return fail(HttpOutcome::TooLarge, "body over " + std::to_string(req.maxBodyBytes) + " bytes",
                            status);
            return fail(HttpOutcome::NetworkError, detail, status);
    }
    // To curl a 404 is a completed transfer, so the status is judged here. A 204 passes with an
    // empty body; a 304 does not pass.
    if (status < 200 || status > 299)
        return fail(HttpOutcome::HttpStatus, "HTTP status " + std::to_string(status), status);

    HttpResponse r;
    r.outcome = HttpOutcome::Ok;
    r.status = status;
    char* type = nullptr;
    // The string belongs to the easy handle, so it is copied before the handle goes; it is null
    // when the server named no type.
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
    r.body = std::move(t.body);
    return r;
}

void httpGetAsync(HttpRequest req, std::function<void(HttpResponse)> done, const Component* owner) {
    initCurl();
    // Taken before req is moved into the job; the job's name and the warning both use it.
    const std::string where = addressForLog(req.url);
    executor().run<HttpResponse>(
        "GET " + where, [req = std::move(req)](std::stop_token stop) { return httpGet(req, stop); },
        [done = std::move(done), where](HttpResponse r) {
            if (!r.ok()) Log::warning("http: GET " + where + ": " + r.error);
            if (done) done(std::move(r));
        },
        owner);
}

// Success here means a decoded picture, not just an answer: a 200 whose body is no PNG gives ok()
// false while response.outcome is still Ok.
void downloadPicture(HttpRequest req, std::function<void(PictureDownload)> done, const Component* owner) {
    initCurl();
    const std::string where = addressForLog(req.url);
    executor().run<PictureDownload>(
        "picture " + where,
        [req = std::move(req)](std::stop_token stop) {
            PictureDownload d;
            d.response = httpGet(req, stop);
            if (!d.response.ok()) {
                d.error = d.response.error;
                return d;
            }
            std::string why;
            d.picture = decodePngQuietly(d.response.body, why);
            if (!d.picture) d.error = "not a picture: " + why;
            // The encoded bytes have served their purpose, so `done` sees an empty response.body.
            // clear keeps the capacity; shrink_to_fit asks for the memory back.
            d.response.body.clear();
            d.response.body.shrink_to_fit();
            return d;
        },
        [done = std::move(done), where](PictureDownload d) {
            if (!d.ok()) Log::warning("http: picture " + where + ": " + d.error);
            if (done) done(std::move(d));
        },
        owner);
}

}  // namespace engine
