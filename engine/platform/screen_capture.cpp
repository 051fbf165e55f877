/*
 * Produces a screen picture from the installed capturer, or a blank one if none is set, and counts
 * the requests.
 */
#include "engine/platform/screen_capture.h"

#include "engine/platform/log.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

ScreenCapturer& capturerSlot() {
    static ScreenCapturer c;
    return c;
}
int g_requests = 0;

ImageRGBA blankScreen() {
    glm::ivec2 s = screenSize();
    ImageRGBA img;
    img.width = s.x;
    img.height = s.y;
    img.pixels.assign(size_t(s.x) * size_t(s.y) * 4, 0);
    // Alpha is every fourth byte, starting at 3; a 2x1 screen sets bytes 3 and 7.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

}  // namespace

void setScreenCapturer(ScreenCapturer capturer) {
    capturerSlot() = std::move(capturer);
}

std::optional<ImageRGBA> captureScreen() {
    // Counted before the attempt, so failed captures are included.
    ++g_requests;
    if (!capturerSlot()) return blankScreen();
    std::optional<ImageRGBA> img = capturerSlot()();
    if (!img || !img->valid()) {
        Log::error("captureScreen: the capture failed");
        return std::nullopt;
    }
    return img;
}

int screenCaptureRequests() {
    return g_requests;
}

}  // namespace engine
