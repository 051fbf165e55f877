// Fuzz target: one content file through the validator, as a template, a screen and a scene.
// Whatever the bytes, the validator reports, in UTF-8, and never stops.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "engine/resources/validator.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& root = kissa_fuzz::scratchFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::Log::setEcho(false);
    for (const char* rel : {"UI/Fuzz.json", "Screen/Screen100.json", "Scenes/title.json"})
        kissa_fuzz::writeFile(root + "/" + rel, bytes);
    engine::Report report;
    engine::validateContent(root, report);
    for (const auto& line : report.errors())
        kissa_fuzz::require(engine::isUtf8(line), "error line not UTF-8");
    for (const auto& line : report.warnings())
        kissa_fuzz::require(engine::isUtf8(line), "warning line not UTF-8");
    engine::Log::clear();
    return 0;
}
