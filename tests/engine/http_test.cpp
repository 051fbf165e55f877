// The HTTP client against a loopback server of the test's own: answers, refusals, timeouts
// and caps, and the way a result comes back to the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/threads/executor.h"
#include "engine/platform/files/png.h"
#include "engine/http/http_client.h"
#include "engine/platform/log.h"
#include "engine/render/runtime_pictures.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "tests/support/loopback_http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Server = kissa_test::LoopbackHttpServer;

constexpr size_t kCap = 1024;

// Six RGBA pixels, two of them with alphas of 128 and 4, so a comparison of the bytes also notices
// alpha that was lost or changed.
ImageRGBA checker() {
    ImageRGBA img;
    img.width = 3;
    img.height = 2;
    img.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255, 90, 90, 90, 128, 1, 2, 3, 4};
    return img;
}

std::string pngBytes(const ImageRGBA& img) {
    auto bytes = encodePng(img.width, img.height, img.pixels);
    return std::string(bytes->begin(), bytes->end());
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);  // a proxy of the machine must not take the loopback
        server.route("/picture.png", Server::ok("image/png", pngBytes(checker())));
        server.route("/text", Server::ok("text/plain", "just some words, not a picture"));
        server.route("/stall", Server::stalled());
        // 51200 bytes, fifty times the cap, so the limit is passed long before the body ends.
        server.route("/big", Server::ok("image/png", std::string(kCap * 50, 'x')));
        server.route("/big-unsized", Server::ok("image/png", std::string(kCap * 50, 'x'), false));
        // The leading line break ends the line before it, so that Location starts a header line of
        // its own.
        server.route("/to-picture", Server::status(302, "Found", "\r\nLocation: /picture.png"));
        // The first address is plain http, so checking only the address asked for would miss this;
        // the target of a redirect has to be checked as well.
        server.route("/to-file", Server::status(302, "Found", "\r\nLocation: file:///etc/passwd"));
    }
    HttpRequest request(const std::string& urlOrPath) const {
        HttpRequest r;
        // A path gets the address of the test server, and anything else is taken as a whole URL,
        // so that cases can name other schemes and ports.
        r.url = urlOrPath.starts_with("/") ? server.url(urlOrPath) : urlOrPath;
        r.connectTimeout = 2s;
        // Short, so that the stalled route costs little time. Together with the 2 s for connecting
        // it stays below the 3 s that each case is allowed.
        r.totalTimeout = 400ms;
        r.maxBodyBytes = kCap;
        return r;
    }
    Server server;
};

TEST_F(HttpTest, AnswersRefusalsTimeoutsAndCaps) {
    struct Case {
        const char* url;
        HttpOutcome outcome;
        long status;
        const char* error;  // a fragment of the reason, or ""
    };
    // The status tells how far a request came: 0 when no answer was had, 302 when the redirect
    // itself was refused, 200 when the answer began well but its body passed the cap.
    const Case cases[] = {
        {"/picture.png", HttpOutcome::Ok, 200, ""},
        {"/text", HttpOutcome::Ok, 200, ""},
        {"/to-picture", HttpOutcome::Ok, 200, ""},
        {"/missing", HttpOutcome::HttpStatus, 404, "HTTP status 404"},
        {"/stall", HttpOutcome::Timeout, 0, "timed out"},
        {"/big", HttpOutcome::TooLarge, 200, "body over 1024 bytes"},
        {"/big-unsized", HttpOutcome::TooLarge, 200, "body over 1024 bytes"},
        {"/to-file", HttpOutcome::Refused, 302, "refused"},
        {"file:///etc/passwd", HttpOutcome::Refused, 0, "only http and https"},
        {"ftp://127.0.0.1/picture.png", HttpOutcome::Refused, 0, "only http and https"},
        {"http://127.0.0.1:1/nobody-listens", HttpOutcome::NetworkError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto began = std::chrono::steady_clock::now();
        HttpResponse r = httpGet(request(c.url));
        EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
        // Compares names rather than enum values, so that a failure prints words.
        EXPECT_EQ(outcomeName(r.outcome), std::string(outcomeName(c.outcome))) << r.error;
        EXPECT_EQ(r.status, c.status);
        // An empty fragment is found at position 0 of any string, so "" accepts whatever reason is
        // given.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // A failed request hands over no partial body, not even the part of a large one that had
        // arrived before the cap.
        if (!r.ok()) {
            EXPECT_TRUE(r.body.empty());
        }
    }
    EXPECT_EQ(httpGet(request("/picture.png")).body.size(), pngBytes(checker()).size());
    EXPECT_EQ(httpGet(request("/text")).contentType, "text/plain");
}

TEST_F(HttpTest, ADownloadedPictureReachesTheMainThreadAndShowsOnAnImage) {
    World w;
    // Downloads come back through the executor, so holding its results lets the test choose the
    // frame in which both pictures arrive.
    executor().setHoldResults(true);
    SceneObject* banner = w.createObject("Banner");
    auto* image = banner->addComponent<Image>();
    RuntimePicture picture;
    std::string notAPicture;

    // The ASSERT leaves only this lambda. If it fails, the image keeps its empty sprite and the
    // lookup further down fails the test.
    downloadPicture(request("/picture.png"), [&](PictureDownload d) {
        ASSERT_TRUE(d.ok()) << d.error;
        picture.set(std::move(*d.picture), "banner");
        image->setSprite(picture.sprite());
    });
    // The query holds a word that must not reach the log; the check at the end looks for it.
    downloadPicture(request("/text?token=secret"), [&](PictureDownload d) { notAPicture = d.error; });
    w.frames(2);
    EXPECT_TRUE(image->sprite().empty());  // held until the test says so

    ASSERT_TRUE(executor().settle(5s));
    w.frames(1);
    // The sprite carries only a path; the pixels are found under it in the registry of runtime
    // pictures.
    const ImageRGBA* shown = runtimePictures().find(image->sprite().path);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixels, checker().pixels);
    EXPECT_EQ(notAPicture, "not a picture: not a PNG");
    // Logged on the main thread, without the query.
    EXPECT_TRUE(Log::contains("http: picture " + server.url("/text") + ": not a picture: not a PNG"));
    EXPECT_FALSE(Log::contains("secret"));
}

TEST_F(HttpTest, AWorldStoppingDuringAStalledDownloadDoesNotWaitForIt) {
    bool answered = false;
    const auto began = std::chrono::steady_clock::now();
    {
        // The block makes the world's destructor run before the clock is read, so the measured
        // time includes stopping the download.
        World w;
        HttpRequest r = request("/stall");
        // Replaces the 400 ms of request(), since a timeout that short could end the download by
        // itself. With 30 s, finishing within 2 s has to come from the world stopping.
        r.totalTimeout = 30s;
        httpGetAsync(r, [&](HttpResponse) { answered = true; });
        w.frames(3);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
