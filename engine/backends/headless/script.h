#pragma once
// The script language of the headless runner (and of the windowed game's --script):
// one command a line; '#' starts a comment.
//   frames N | wait SECONDS | tap PATH | send TAG MESSAGE [ARG]
//   set-store KEY int|float|string VALUE | dump
// Backends add commands of their own (screenshot, tapxy).
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/arg.h"

namespace engine {

class SceneObject;

// The whole dump line: the game's sections (DumpSections), then "store" and "log".
nlohmann::json dumpLine();

// "12" -> int, "1.5" -> float, "true"/"false" -> bool, anything else -> string.
Arg parseArg(const std::string& text);

class ScriptRunner {
public:
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    // How a tap reaches the UI (hit-testing at the centre of the object's rectangle);
    // returns what was hit (nullptr: nothing there).
    std::function<SceneObject*(SceneObject*)> tapObject;

    ScriptRunner();
    void addCommand(const std::string& name, Command c) { commands_[name] = std::move(c); }

    // Runs every line; a failing line is reported on err with its number and the run goes on.
    // Returns the number of failed lines.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    bool runLine(const std::string& line, std::ostream& out, std::string& error);

    static std::vector<std::string> split(const std::string& line);

private:
    std::map<std::string, Command> commands_;
    std::ostream* out_ = nullptr;
};

}  // namespace engine
