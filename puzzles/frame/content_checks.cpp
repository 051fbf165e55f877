/*
 * Checks lock widgets against the content alone, with no scene objects. Each component is decoded
 * into a widget, which lists its own faults and warnings from a context of look-ups, and
 * ContentPropFinder records the names that the content does not resolve. CheckShikakeContent does
 * this for a whole index, while the two component functions take a single one. A static at the end
 * adds the whole check to the validator's list.
 */
#include "puzzles/frame/content_checks.h"

#include <algorithm>
#include <memory>

#include "engine/resources/content_tree.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {
const char* const kRoomTag = "RoomController";
}

void ContentPropFinder::Fault(const std::string& line) {
    // A line is kept once, so the same missing object looked up twice under one setting gives one
    // fault.
    if (std::find(faults_.begin(), faults_.end(), line) == faults_.end()) faults_.push_back(line);
}

engine::SceneObject* ContentPropFinder::Room(const std::string& path, const std::string& setting) {
    // An empty path is a fault here, whereas Tagged passes over it.
    if (content_.hasTag(kRoomTag) && (path.empty() || !content_.taggedHas(kRoomTag, path)))
        Fault(setting + " \"" + path + "\" names no object of the room");
    return nullptr;
}

engine::SceneObject* ContentPropFinder::Tagged(const std::string& tag, const std::string& tagSetting,
                                               const std::string& prefix, const std::string& path,
                                               const std::string& setting) {
    if (tag.empty() || path.empty()) return nullptr;  // the settings check names those
    if (!content_.hasTag(tag)) {
        // A missing room tag only means content without a room, so it is not reported. Either way
        // the path is left untested, as there is nothing to search below.
        if (tag != kRoomTag) Fault(tagSetting + " \"" + tag + "\" is the tag of no object of the content");
        return nullptr;
    }
    if (!content_.taggedHas(tag, prefix + path))
        Fault(setting + " \"" + prefix + path + "\" names no object below the object tagged \"" + tag + "\"");
    return nullptr;
}

engine::SceneObject* ContentPropFinder::Own(const std::string& path) {
    // Without a node there are no children to search, so nothing is reported.
    if (node_ && !content_.find(*node_, path)) Fault("no child \"" + path + "\"");
    return nullptr;
}

std::vector<std::string> ShikakeComponentFaults(const engine::Json& component,
                                                const ShikakeContentContext& ctx) {
    std::unique_ptr<ShikakeFrame> w = engine::decodeComponent<ShikakeFrame>(component);
    return w ? w->ContentFaults(ctx) : std::vector<std::string>{};
}

std::vector<std::string> ShikakeComponentWarnings(const engine::Json& component,
                                                  const ShikakeContentContext& ctx) {
    std::unique_ptr<ShikakeFrame> w = engine::decodeComponent<ShikakeFrame>(component);
    return w ? w->ContentWarnings(ctx) : std::vector<std::string>{};
}

void CheckShikakeContent(const engine::ContentIndex& index, engine::Report& report) {
    const engine::ContentTree content(index);
    ShikakeContentContext ctx;
    // The context refers to locals and to index, so it must not outlive this call. Screen 12, for
    // example, is looked up as "Screen/Screen12".
    ctx.screenExists = [&index](int no) {
        return index.find("Screen/Screen" + std::to_string(no)) != nullptr;
    };
    ctx.messageAnswered = [](const std::string& msg) { return engine::someClassAnswers(msg); };
    ctx.content = &content;
    // In a whole game what is only missing yet (a success screen) is a dead end.
    const bool whole = engine::holdsWholeGame(index);
    engine::forEachComponent(index, [&](const engine::ContentFile& f, const engine::Json& node,
                                        const engine::Json& c, const std::string& path) {
        std::unique_ptr<ShikakeFrame> widget = engine::decodeComponent<ShikakeFrame>(c);
        if (!widget) return;
        // One context serves the whole walk, so the node has to be set before each widget's
        // checks, or they would be given the previous component's object.
        ctx.node = &node;
        const std::string type = c["type"].get<std::string>() + ": ";
        for (const std::string& fault : widget->ContentFaults(ctx)) report.error(f.file, path, type + fault);
        for (std::string warning : widget->ContentWarnings(ctx)) {
            if (!whole) {
                report.warning(f.file, path, type + warning);
                continue;
            }
            // The warning is a copy, so it can be shortened: the four characters of " yet" go, and
            // "no screen 12 yet" would be reported as "no screen 12".
            if (warning.ends_with(" yet")) warning.resize(warning.size() - 4);
            report.error(f.file, path, type + warning);
        }
    });
}

namespace {
// Nothing reads the constant; its initialiser is there for the side effect of adding the check
// during static initialisation.
[[maybe_unused]] const int kShikakeChecks = engine::ContentChecks::add(CheckShikakeContent);
}

}  // namespace kissa
