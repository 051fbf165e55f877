#pragma once
// Capturing what the screen shows into a picture (for sharing a photo of the room).
#include <functional>
#include <optional>

#include "engine/platform/image.h"

namespace engine {

// The windowed backend installs one that reads the frame buffer.
using ScreenCapturer = std::function<std::optional<ImageRGBA>()>;
// An empty function goes back to the headless capturer.
void setScreenCapturer(ScreenCapturer capturer);

// Headless: an opaque black picture of the screen size. nullopt (with a log line) if the
// capturer fails or returns a malformed picture.
std::optional<ImageRGBA> captureScreen();

// How many captures were asked for since start.
int screenCaptureRequests();

}  // namespace engine
