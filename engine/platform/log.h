#pragma once
// The engine log: every diagnostic line of the game goes through here.
// Tests capture it; the headless runner prints what arrived since the last dump.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Lines kept since the last take(); capped so a long run cannot grow without bound.
    static std::vector<LogLine> take();
    static const std::vector<LogLine>& lines();
    static void clear();
    static bool contains(std::string_view fragment);

    // Echo to stderr (on by default for the executables, off in tests).
    static void setEcho(bool on);
};

}  // namespace engine
