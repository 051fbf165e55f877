// What the player services hand outside the game, in the headless runner's dump: every address
// opened so far and the text on the clipboard (where the share text goes).
#include <nlohmann/json.hpp>

#include "engine/platform/clipboard.h"
#include "engine/platform/dump_sections.h"
#include "engine/platform/url.h"

namespace kissa {

namespace {

nlohmann::json linksState() {
    return {{"opened", engine::openedUrls()}, {"clipboard", engine::clipboardText()}};
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("links", linksState);
    return true;
}();

}  // namespace

}  // namespace kissa
