#pragma once
// The sections of the runner's dump line that the game adds ("events", "screen", "inputs"...).
// The game registers each once by name with a function that describes it now; the runner
// (and tests) collect them. The engine's own sections ("store", "log") are added where the
// line is written.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DumpSections {
public:
    using Provider = std::function<nlohmann::json()>;
    // A second registration of a name replaces the first.
    static void add(const std::string& name, Provider p);
    // Every section, by name.
    static nlohmann::json collect();

private:
    static std::vector<std::pair<std::string, Provider>>& sections();
};

}  // namespace engine
