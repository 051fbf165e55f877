// Fuzz target: a script through the runner's parser, on a small scene with a button. Every
// line that parses runs, except those that would run long (more than a few frames) or end
// the process; every dump must be one line of JSON.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/backends/headless/script.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/ui/ui_input.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEcho(false);
    engine::World world;
    engine::MemoryStore store;
    engine::setStore(&store);
    engine::resources().setRoot(KISSA_SOURCE_DIR "/tests/fixtures/headless");
    engine::resources().loadScene("boot");
    engine::ScriptRunner runner;
    runner.tapObject = [](engine::SceneObject* o) {
        return engine::world().service<engine::UiInput>().tapObject(o);
    };

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        std::string error;
        auto action = runner.parseLine(line, error);
        if (!action) continue;
        const auto words = engine::ScriptRunner::split(line);
        if (!words.empty()) {
            const std::string& command = words[0];
            if (command == "crash") continue;
            if ((command == "frames" || command == "wait") &&
                !(words.size() == 2 && engine::parseCount(words[1], 5)))
                continue;
        }
        std::ostringstream out;
        runner.runLine(line, out, error);
        std::istringstream dumps(out.str());
        for (std::string d; std::getline(dumps, d);)
            kissa_fuzz::require(!nlohmann::json::parse(d, nullptr, false).is_discarded(),
                                "a dump is not JSON");
    }
    engine::setStore(nullptr);
    engine::Log::clear();
    return 0;
}
