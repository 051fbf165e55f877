#pragma once
// A fresh folder per store benchmark, removed afterwards. KISSA_BENCH_DIR picks where
// (default: the folder the benchmark runs in); a durability figure is refused on a file
// system that keeps files in memory, where a flush costs nothing and says nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files/file_system.h"

namespace kissa_bench {

struct BenchDir {
    explicit BenchDir(const char* name) {
        const char* base = std::getenv("KISSA_BENCH_DIR");
        std::string tmpl = std::string(base && *base ? base : ".") + "/kissa-" + name + "-XXXXXX";
        if (mkdtemp(tmpl.data())) path = tmpl;
        fs = engine::fileSystemOf(path.empty() ? "." : path);
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    // False (and the benchmark skipped, saying why) when no durable figure can come from here.
    bool onDisk(benchmark::State& state) const {
        if (path.empty()) {
            state.SkipWithError("cannot make a folder for the benchmark (KISSA_BENCH_DIR)");
            return false;
        }
        if (!fs.reachesDisk) {
            const std::string why =
                path + " is on " + fs.type +
                ", which keeps files in memory: no durable figure. Set KISSA_BENCH_DIR to a "
                "folder on a disk.";
            state.SkipWithError(why.c_str());
            return false;
        }
        state.SetLabel(fs.type);
        return true;
    }
    std::string path;
    engine::FileSystemInfo fs;
};

}  // namespace kissa_bench
