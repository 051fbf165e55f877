#pragma once
// What the fuzz targets share: a scratch folder of their own (in memory where the machine
// has one: the targets write files on every input), and a check whose failure is a finding.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kissa_fuzz {

inline const std::string& scratchFolder() {
    // Never destroyed: the handler that removes the folder runs after static destructors.
    static const std::string* folder = [] {
        std::error_code ec;
        const char* base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        auto* path = new std::string(std::string(base) + "/kissa-fuzz-XXXXXX");
        if (!mkdtemp(path->data())) std::abort();
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(scratchFolder(), e);
        });
        return path;
    }();
    return *folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// A broken promise: the fuzzer keeps the input that led here.
inline void require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "kissa fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace kissa_fuzz
