#pragma once
// Runs the project's executables from tests, as a player's (or CI's) process would.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kissa_test {

struct ToolRun {
    int status = -1;
    std::string out;                    // stdout (and stderr unless left out)
    std::vector<nlohmann::json> dumps;  // every line that is a JSON object
};

// `commandLine` starts with the executable's name in the build folder ("kissa-validate DIR").
// Without stderr, nothing can land inside a long dump line. The tool's data folder (analytics log,
// photos) is one temporary folder for every test run, never the user's, unless the test set
// KISSA_DATA_DIR to a folder of its own (to look at the files a run wrote).
inline ToolRun runTool(const std::string& commandLine, bool withStderr = true) {
    ToolRun r;
    const char* own = std::getenv("KISSA_DATA_DIR");
    const std::string data = own && *own
                                 ? std::string(own)
                                 : (std::filesystem::temp_directory_path() / "kissa-test-data").string();
    const std::string cmd = "KISSA_DATA_DIR='" + data + "' " + std::string(KISSA_BINARY_DIR) + "/" +
                            commandLine + (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 8192> buf{};
    while (p && std::fgets(buf.data(), int(buf.size()), p)) r.out += buf.data();
    r.status = p ? WEXITSTATUS(::pclose(p)) : -1;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') r.dumps.push_back(nlohmann::json::parse(line));
    return r;
}

// A store file of its own for one run (removed first), unique per test process.
inline std::filesystem::path freshStorePath(const std::string& tag) {
    auto p = std::filesystem::temp_directory_path() / ("kissa-" + tag + "-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(p);
    return p;
}

// kissa-headless on a content folder and a script file, on a fresh store that is removed afterwards.
inline ToolRun runHeadlessScript(const std::string& content, const std::string& scriptFile, const std::string& tag) {
    const auto store = freshStorePath(tag);
    ToolRun r = runTool("kissa-headless --content " + content + " --store " + store.string() + " --script " + scriptFile);
    std::filesystem::remove(store);
    return r;
}

inline bool eventSet(const nlohmann::json& dump, int e) {
    return dump["events"].get<std::string>().at(size_t(e)) == '1';
}

inline bool logHas(const nlohmann::json& dump, const std::string& fragment) {
    for (const auto& l : dump["log"])
        if (l.get<std::string>().find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace kissa_test
