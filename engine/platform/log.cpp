/*
 * Keeps log lines in one process-wide list and optionally copies them to stderr. Every level goes
 * through write, and take, lines, clear and contains work on that same list. Nothing here locks,
 * so use it from one thread.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace engine {
namespace {
constexpr size_t kMaxKept = 10000;
std::vector<LogLine>& kept() {
    static std::vector<LogLine> v;
    return v;
}
bool& echo() {
    static bool on = false;
    return on;
}
const char* prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    auto& v = kept();
    // At 10000 lines the oldest 5000 go at once, so the costly shift of the vector is rare.
    if (v.size() >= kMaxKept) v.erase(v.begin(), v.begin() + kMaxKept / 2);
    v.push_back({level, std::string(text)});
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    if (echo()) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
}

std::vector<LogLine> Log::take() {
    std::vector<LogLine> out;
    out.swap(kept());
    return out;
}
const std::vector<LogLine>& Log::lines() { return kept(); }
void Log::clear() { kept().clear(); }
bool Log::contains(std::string_view fragment) {
    for (auto& l : kept())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::setEcho(bool on) { echo() = on; }

}  // namespace engine
