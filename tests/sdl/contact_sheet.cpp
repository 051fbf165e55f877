// kissa-contact-sheet: many screenshots on one picture, to look over a whole play-through at a glance.
//   kissa-contact-sheet OUT.png COLUMNS WIDTH A.png B.png ...
// Each picture is shrunk to WIDTH pixels across (its height in proportion, by averaging the pixels
// each thumbnail pixel covers, so thin lines fade instead of vanishing) and placed row by row,
// COLUMNS to a row, in the order given, on a dark grey ground with a small gap around each cell.
// The cells are as tall as the tallest thumbnail; a shorter one sits at the top of its cell.
// Exit 0 when OUT.png was written, 1 when a picture cannot be read or OUT.png cannot be written,
// 2 on bad arguments.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/files/png.h"

namespace {

using engine::ImageRGBA;

constexpr int kGap = 8;
constexpr uint8_t kGround = 48;

int usage() {
    std::fprintf(stderr, "usage: kissa-contact-sheet OUT.png COLUMNS WIDTH A.png [B.png ...]\n");
    return 2;
}

// A whole number from 1 to `max`, or 0.
int parseCount(const char* text, int max) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > max) return 0;
    return int(v);
}

// The picture shrunk (or, for a small one, grown) to `width` across: each output pixel is the mean
// of the source pixels its footprint covers, at least one.
ImageRGBA shrink(const ImageRGBA& src, int width) {
    ImageRGBA out;
    out.width = width;
    out.height = std::max(1, int((long long)src.height * width / src.width));
    out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        const int sy0 = int((long long)y * src.height / out.height);
        const int sy1 = std::max(sy0 + 1, int((long long)(y + 1) * src.height / out.height));
        for (int x = 0; x < out.width; ++x) {
            const int sx0 = int((long long)x * src.width / out.width);
            const int sx1 = std::max(sx0 + 1, int((long long)(x + 1) * src.width / out.width));
            unsigned long sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = &src.pixels[(size_t(sy) * size_t(src.width) + size_t(sx)) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            const unsigned long n = (unsigned long)(sy1 - sy0) * (unsigned long)(sx1 - sx0);
            uint8_t* q = &out.pixels[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
            for (int c = 0; c < 4; ++c) q[c] = uint8_t(sum[c] / n);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return usage();
    const int columns = parseCount(argv[2], 1000);
    const int width = parseCount(argv[3], 2000);
    if (!columns || !width) return usage();

    std::vector<ImageRGBA> thumbs;
    for (int i = 4; i < argc; ++i) {
        auto img = engine::readPng(argv[i]);
        if (!img || !img->valid()) {
            std::fprintf(stderr, "contact-sheet: cannot read %s\n", argv[i]);
            return 1;
        }
        thumbs.push_back(shrink(*img, width));
    }

    int cellHeight = 0;
    for (const auto& t : thumbs) cellHeight = std::max(cellHeight, t.height);
    const int count = int(thumbs.size());
    const int cols = std::min(columns, count);
    const int rows = (count + cols - 1) / cols;
    const long long sheetW = (long long)cols * (width + kGap) + kGap;
    const long long sheetH = (long long)rows * (cellHeight + kGap) + kGap;
    if (sheetW > engine::kMaxPngSide || sheetH > engine::kMaxPngSide ||
        size_t(sheetW) * size_t(sheetH) > engine::kMaxPngPixels) {
        std::fprintf(stderr,
                     "contact-sheet: a %lldx%lld sheet is too large; use fewer columns or a smaller width\n",
                     sheetW, sheetH);
        return 2;
    }

    std::vector<uint8_t> sheet(size_t(sheetW) * size_t(sheetH) * 4, kGround);
    for (size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
    for (int i = 0; i < count; ++i) {
        const ImageRGBA& t = thumbs[size_t(i)];
        const int x0 = kGap + (i % cols) * (width + kGap);
        const int y0 = kGap + (i / cols) * (cellHeight + kGap);
        for (int y = 0; y < t.height; ++y)
            std::copy_n(&t.pixels[size_t(y) * size_t(t.width) * 4], size_t(t.width) * 4,
                        &sheet[(size_t(y0 + y) * size_t(sheetW) + size_t(x0)) * 4]);
    }
    if (!engine::writePng(argv[1], int(sheetW), int(sheetH), sheet)) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("contact-sheet: %s, %d pictures in %d x %d cells of %dx%d\n", argv[1], count, cols, rows,
                width, cellHeight);
    return 0;
}
