// kissa-shot-check: what the window checks ask of their screenshots.
//   kissa-shot-check drawn A.png               A is not one flat colour (>= 0.5% of it differs from
//                                              its commonest colour)
//   kissa-shot-check differ A.png B.png ...    every two of them differ in >= 1% of their pixels
//   kissa-shot-check ink A.png X Y W H [MIN]   within that rectangle (logical pixels, origin bottom-left)
//                                              at least MIN (default 0.01) of the pixels differ from
//                                              the rectangle's commonest colour: something is written there
//   kissa-shot-check color A.png X Y R G B [TOL]  the pixel at X Y (logical, origin bottom-left) is that
//                                              colour, each channel within TOL (default 12)
//   kissa-shot-check same A.png B.png [TOL] [DIFF.png]  A and B are alike: no channel differs by more
//                                              than TOL (default 0); prints how many pixels differ and
//                                              where (logical, origin bottom-left), and writes them
//                                              white on black to DIFF.png
// Exit 0 when the check holds, 1 when it does not, 2 on bad arguments or unreadable files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/files/png.h"

namespace {

using engine::ImageRGBA;

bool load(const std::string& path, ImageRGBA& out) {
    auto img = engine::readPng(path);
    if (!img || !img->valid()) {
        std::fprintf(stderr, "shot-check: cannot read %s\n", path.c_str());
        return false;
    }
    out = std::move(*img);
    return true;
}

const uint8_t* at(const ImageRGBA& img, int x, int y) {
    return &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
}

bool near(const uint8_t* a, const uint8_t* b, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
    return true;
}

// Share of pixels in [x0,x1) x [y0,y1) (rows top to bottom) unlike the commonest colour.
double inkShare(const ImageRGBA& img, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, size_t> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = at(img, x, y);
            ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
        }
    auto top =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const uint8_t bg[3] = {uint8_t(top->first >> 16), uint8_t(top->first >> 8), uint8_t(top->first)};
    size_t ink = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all)
            if (!near(at(img, x, y), bg, 16)) ++ink;
    return all ? double(ink) / double(all) : 0.0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: kissa-shot-check drawn A.png | differ A.png B.png... | ink A.png X Y W H [MIN] |\n"
                 "       color A.png X Y R G B [TOL] | same A.png B.png [TOL] [DIFF.png]\n");
    return 2;
}

// Pixels of a and b (the same size) that differ by more than `tolerance` in a channel.
int same(const ImageRGBA& a, const ImageRGBA& b, int tolerance, const char* diffPath, const char* names) {
    ImageRGBA diff{a.width, a.height, std::vector<uint8_t>(a.pixels.size(), 0)};
    size_t count = 0;
    int x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            uint8_t* d = &diff.pixels[(size_t(y) * size_t(a.width) + size_t(x)) * 4];
            d[3] = 255;
            if (near(at(a, x, y), at(b, x, y), tolerance)) continue;
            ++count;
            d[0] = d[1] = d[2] = 255;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (diffPath && !engine::writePng(diffPath, diff.width, diff.height, diff.pixels)) {
        std::fprintf(stderr, "shot-check: cannot write %s\n", diffPath);
        return 2;
    }
    if (count == 0) {
        std::printf("shot-check: ok same %s\n", names);
        return 0;
    }
    std::printf("shot-check: FAIL same %s: %zu pixels differ, within x %d..%d y %d..%d\n", names, count, x0,
                x1, a.height - 1 - y1, a.height - 1 - y0);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string cmd = argv[1];
    if (cmd == "drawn" && argc == 3) {
        ImageRGBA img;
        if (!load(argv[2], img)) return 2;
        double share = inkShare(img, 0, 0, img.width, img.height);
        bool ok = share >= 0.005;
        std::printf("shot-check: %s drawn %s (%.2f%% unlike its commonest colour)\n", ok ? "ok" : "FAIL",
                    argv[2], share * 100);
        return ok ? 0 : 1;
    }
    if (cmd == "differ" && argc >= 4) {
        std::vector<ImageRGBA> imgs(size_t(argc - 2));
        for (int i = 2; i < argc; ++i)
            if (!load(argv[i], imgs[size_t(i - 2)])) return 2;
        bool ok = true;
        for (size_t i = 0; i < imgs.size(); ++i)
            for (size_t j = i + 1; j < imgs.size(); ++j) {
                const ImageRGBA &a = imgs[i], &b = imgs[j];
                double share = 1.0;
                if (a.width == b.width && a.height == b.height) {
                    size_t diff = 0;
                    for (int y = 0; y < a.height; ++y)
                        for (int x = 0; x < a.width; ++x)
                            if (!near(at(a, x, y), at(b, x, y), 24)) ++diff;
                    share = double(diff) / (double(a.width) * a.height);
                }
                bool pair = share >= 0.01;
                ok = ok && pair;
                std::printf("shot-check: %s differ %s %s (%.2f%% of pixels)\n", pair ? "ok" : "FAIL",
                            argv[i + 2], argv[j + 2], share * 100);
            }
        return ok ? 0 : 1;
    }
    if (cmd == "ink" && (argc == 7 || argc == 8)) {
        ImageRGBA img;
        if (!load(argv[2], img)) return 2;
        int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
        double min = argc == 8 ? std::atof(argv[7]) : 0.01;
        // Logical rectangles count from the bottom; picture rows from the top.
        int x0 = std::clamp(x, 0, img.width), x1 = std::clamp(x + w, 0, img.width);
        int y0 = std::clamp(img.height - (y + h), 0, img.height),
            y1 = std::clamp(img.height - y, 0, img.height);
        if (x1 <= x0 || y1 <= y0) {
            std::fprintf(stderr, "shot-check: the rectangle is outside %s\n", argv[2]);
            return 2;
        }
        double share = inkShare(img, x0, y0, x1, y1);
        bool ok = share >= min;
        std::printf("shot-check: %s ink %s %d %d %d %d (%.2f%%, wanted %.2f%%)\n", ok ? "ok" : "FAIL",
                    argv[2], x, y, w, h, share * 100, min * 100);
        return ok ? 0 : 1;
    }
    if (cmd == "color" && (argc == 8 || argc == 9)) {
        ImageRGBA img;
        if (!load(argv[2], img)) return 2;
        int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        int row = img.height - 1 - y;
        if (x < 0 || x >= img.width || row < 0 || row >= img.height) {
            std::fprintf(stderr, "shot-check: %d %d is outside %s\n", x, y, argv[2]);
            return 2;
        }
        const uint8_t want[3] = {uint8_t(std::atoi(argv[5])), uint8_t(std::atoi(argv[6])),
                                 uint8_t(std::atoi(argv[7]))};
        int tol = argc == 9 ? std::atoi(argv[8]) : 12;
        const uint8_t* p = at(img, x, row);
        bool ok = near(p, want, tol);
        std::printf("shot-check: %s color %s %d %d is %d %d %d (wanted %d %d %d)\n", ok ? "ok" : "FAIL",
                    argv[2], x, y, p[0], p[1], p[2], want[0], want[1], want[2]);
        return ok ? 0 : 1;
    }
    if (cmd == "same" && argc >= 4 && argc <= 6) {
        ImageRGBA a, b;
        if (!load(argv[2], a) || !load(argv[3], b)) return 2;
        if (a.width != b.width || a.height != b.height) {
            std::printf("shot-check: FAIL same %s %s: %dx%d against %dx%d\n", argv[2], argv[3], a.width,
                        a.height, b.width, b.height);
            return 1;
        }
        std::string names = std::string(argv[2]) + " " + argv[3];
        return same(a, b, argc >= 5 ? std::atoi(argv[4]) : 0, argc == 6 ? argv[5] : nullptr, names.c_str());
    }
    return usage();
}
