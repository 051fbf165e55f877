#pragma once
// The script language of the headless runner (and of the windowed game's --script):
// one command a line; '#' starts a comment.
//   frames N | wait SECONDS | tap PATH | send TAG MESSAGE [ARG]
//   set-store KEY int|float|string VALUE | workers [SECONDS] | picture FILE PATH | dump | crash
// Backends add commands of their own (screenshot, tapxy).
//
// A line is parsed whole before anything runs: a bad word or number fails the line and
// changes nothing. Numbers are plain decimals ("12", "0.5"): no sign where none makes sense,
// no hex, no exponent except in a float store value, nothing after the number.
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/arg.h"

namespace engine {

class SceneObject;

// The whole dump line: the game's sections (DumpSections), then "store" and "log".
nlohmann::json dumpLine();
// dumpLine() as one line of JSON; text that is not UTF-8 (a damaged value, a logged script
// word) is written with replacement characters.
std::string dumpLineText();

// The exit status of a run ended by `crash`.
inline constexpr int kCrashStatus = 3;

// The most one line may run: 30 minutes of game time.
inline constexpr long long kMaxScriptFrames = 108000;
inline constexpr double kMaxScriptSeconds = 1800;

// "N": decimal digits only, at most max.
std::optional<long long> parseCount(std::string_view text, long long max);
// "S" or "S.F": decimal digits with an optional fraction, at most max.
std::optional<double> parseSeconds(std::string_view text, double max);
// A store int: an optional "-" and decimal digits, within int.
std::optional<int> parseStoreInt(std::string_view text);
// A store float: an optional "-", digits with an optional fraction and exponent ("1.5",
// "-2", "1e-40"); finite and within float. Subnormal values are kept.
std::optional<float> parseStoreFloat(std::string_view text);
// A message argument: "true"/"false" -> bool, "12" -> int, "1.5" (with a dot) -> float,
// anything else -> string. A number out of its type's range is an error.
std::optional<Arg> parseArg(const std::string& text, std::string& error);

class ScriptRunner {
public:
    // A command that reads its arguments and runs in one go (backends add these).
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // What a parsed line does.
    using Action = std::function<bool(std::string& error)>;
    // Checks the arguments; gives the action, or nullopt with the error.
    using Parser =
        std::function<std::optional<Action>(const std::vector<std::string>& args, std::string& error)>;

    // How a tap reaches the UI (hit-testing at the centre of the object's rectangle);
    // returns what was hit (nullptr: nothing there).
    std::function<SceneObject*(SceneObject*)> tapObject;

    ScriptRunner();
    void addCommand(const std::string& name, Command c);
    void addParsedCommand(const std::string& name, Parser p) { commands_[name] = std::move(p); }

    // Runs every line; a failing line is reported on err with its number and the run goes on.
    // Returns the number of failed lines.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    bool runLine(const std::string& line, std::ostream& out, std::string& error);
    // The line's action (an empty line or a comment does nothing), or nullopt with the error.
    std::optional<Action> parseLine(const std::string& line, std::string& error) const;

    static std::vector<std::string> split(const std::string& line);

private:
    std::map<std::string, Parser> commands_;
    std::ostream* out_ = nullptr;
};

}  // namespace engine
