/*
 * Converts between RGBA8 pixels and PNG bytes through libpng's simplified interface, in memory or
 * to and from a file. The quiet functions do the work and report through `why`; encodePng and
 * decodePng wrap them and log that reason. writePng and readPng add the file step from files.h.
 * Both directions apply the same size limits, and png_image_free follows each use of the libpng
 * image, on failure too.
 */
#include "engine/platform/files/png.h"

#include <png.h>

#include <cstring>
#include <string>

#include "engine/platform/files/files.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Takes long long so that libpng's unsigned 32-bit sizes arrive without turning negative. The
// sides are checked before the product, which therefore cannot overflow: 8192x2048 is exactly
// 16777216 pixels and passes, 8192x2049 fails.
bool sizeAllowed(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxPngSide && h <= kMaxPngSide && size_t(w) * size_t(h) <= kMaxPngPixels;
}

}  // namespace

// The simplified libpng interface reports errors in the image struct instead of
// longjmp, which keeps C++ objects out of harm's way.
std::optional<std::vector<uint8_t>> encodePngQuietly(int w, int h, std::span<const uint8_t> rgba,
                                                     std::string& why, bool dropAlpha) {
    if (!sizeAllowed(w, h) || rgba.size() != size_t(w) * size_t(h) * 4) {
        why = "bad picture " + std::to_string(w) + "x" + std::to_string(h) + " with " +
              std::to_string(rgba.size()) + " bytes";
        return std::nullopt;
    }
    std::vector<uint8_t> rgb;
    std::span<const uint8_t> pixels = rgba;
    if (dropAlpha) {
        rgb.resize(size_t(w) * size_t(h) * 3);
        // Copies three bytes of every four: pixel 1 moves from offset 4 to offset 3.
        for (size_t i = 0, o = 0; i < rgba.size(); i += 4, o += 3) std::memcpy(&rgb[o], &rgba[i], 3);
        pixels = rgb;
    }
    png_image img;
    // libpng expects the struct zeroed, with only the version filled in, before first use.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    img.format = dropAlpha ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> out;
    // With a null buffer libpng only reports the size needed; the second call writes the file. The
    // row stride of 0 means tightly packed rows.
    bool ok = png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, nullptr);
    if (ok) {
        out.resize(size);
        ok = png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, nullptr);
    }
    if (!ok) why = img.message;
    png_image_free(&img);
    if (!ok) return std::nullopt;
    // The second call sets size to the bytes really written, so trim to that.
    out.resize(size);
    return out;
}

std::optional<std::vector<uint8_t>> encodePng(int w, int h, std::span<const uint8_t> rgba) {
    std::string why;
    auto out = encodePngQuietly(w, h, rgba, why);
    if (!out) Log::error("encodePng: " + why);
    return out;
}

std::optional<ImageRGBA> decodePngQuietly(std::span<const uint8_t> bytes, std::string& why) {
    auto fail = [&](std::string reason) {
        why = std::move(reason);
        return std::nullopt;
    };
    // The length test must come first, since png_sig_cmp reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG");
    if (bytes.size() > kMaxPngFileBytes) return fail("file too large");
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        std::string reason = img.message;
        png_image_free(&img);
        return fail(reason);
    }
    // Only the header has been read so far, so an oversized picture is turned away before its
    // pixel buffer is allocated.
    if (!sizeAllowed(img.width, img.height)) {
        std::string reason =
            "size " + std::to_string(img.width) + "x" + std::to_string(img.height) + " too large";
        png_image_free(&img);
        return fail(reason);
    }
    // Replaces the file's own format to request conversion. It must be set before PNG_IMAGE_SIZE,
    // which depends on it: 100x50 gives 20000 bytes.
    img.format = PNG_FORMAT_RGBA;
    ImageRGBA out;
    out.width = int(img.width);
    out.height = int(img.height);
    out.pixels.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr) || PNG_IMAGE_FAILED(img)) {
        std::string reason = img.message;
        png_image_free(&img);
        return fail(reason);
    }
    png_image_free(&img);
    return out;
}

std::optional<ImageRGBA> decodePng(std::span<const uint8_t> bytes, std::string_view what) {
    std::string why;
    auto out = decodePngQuietly(bytes, why);
    if (!out) Log::error("PNG \"" + std::string(what) + "\" rejected: " + why);
    return out;
}

bool writePng(const std::filesystem::path& path, int w, int h, std::span<const uint8_t> rgba) {
    auto bytes = encodePng(w, h, rgba);
    if (!bytes) return false;
    return writeFileAtomic(path,
                           std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<ImageRGBA> readPng(const std::filesystem::path& path) {
    // Uses the decoder's own limit, so an oversized file is refused before it is loaded.
    auto bytes = readFileBytes(path, kMaxPngFileBytes);
    if (!bytes) return std::nullopt;
    return decodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
                     path.string());
}

}  // namespace engine
