#pragma once
// The numbers of the built-in content's screens ("Screen/Screen<n>"), in order: for tests that look
// at every screen the game ships.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kissa::testing {

inline std::vector<int> BuiltInScreens() {
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator(KISSA_SOURCE_DIR "/content/Screen")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".json" && stem.rfind("Screen", 0) == 0)
            out.push_back(std::stoi(stem.substr(6)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace kissa::testing
