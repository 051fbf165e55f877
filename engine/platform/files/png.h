#pragma once
// PNG encoding and decoding of RGBA8 pictures. Decoding is defensive: pictures may come
// from the network or a damaged disk, so sizes are capped and every failure is a logged
// nullopt, never a crash.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/image.h"

namespace engine {

constexpr int kMaxPngSide = 8192;
constexpr size_t kMaxPngPixels = size_t(4096) * 4096;  // 64 MB of RGBA
constexpr size_t kMaxPngFileBytes = 64u << 20;

// rgba holds w * h * 4 bytes, rows top to bottom.
std::optional<std::vector<uint8_t>> encodePng(int w, int h, std::span<const uint8_t> rgba);
// The same without logging, for worker threads (the reason for a failure goes to `why`); with
// `dropAlpha` the file is 24-bit RGB.
std::optional<std::vector<uint8_t>> encodePngQuietly(int w, int h, std::span<const uint8_t> rgba,
                                                     std::string& why, bool dropAlpha = false);
// Any PNG colour type and depth comes back as RGBA8. `what` names the source in log lines.
std::optional<ImageRGBA> decodePng(std::span<const uint8_t> bytes, std::string_view what = "picture");
// The same without logging, for worker threads (the log is the main thread's): the reason
// for a failure goes to `why`.
std::optional<ImageRGBA> decodePngQuietly(std::span<const uint8_t> bytes, std::string& why);

bool writePng(const std::filesystem::path& path, int w, int h, std::span<const uint8_t> rgba);
std::optional<ImageRGBA> readPng(const std::filesystem::path& path);

}  // namespace engine
