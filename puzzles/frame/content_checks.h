#pragma once
// The content validator's checks of the lock widgets (kissa-validate runs them): answers
// and path lists of another length than the widget reads, answer values it cannot enter,
// event, hint and item numbers out of range, configured messages nobody answers, and every
// object the settings name that the content does not make: room props (when the content has
// a room), objects below a tagged object, the widget's own children (button group, lamps,
// display groups) and the tags of send targets. Each fault is one error naming the file, the
// JSON path of the component and the setting. A move-on screen without template is a warning,
// as for every other screen link while the content is made zone by zone.
#include <string>
#include <vector>

#include "engine/scene/codec.h"
#include "puzzles/frame/shikake_frame.h"

namespace engine {
class ContentIndex;
class ContentTree;
class Report;
}  // namespace engine

namespace kissa {

// The validator's finder: what the widget looks for, looked up in the content. Every object it
// cannot find is one fault; it finds no scene objects (null), so the widget goes on as if all
// were missing. Room props are only checked when the content has an object tagged
// "RoomController" (a content folder without a room is a part of the game).
class ContentPropFinder : public PropFinder {
public:
    ContentPropFinder(const engine::ContentTree& content, const engine::Json* node,
                      std::vector<std::string>& faults)
        : content_(content), node_(node), faults_(faults) {}

    engine::SceneObject* Room(const std::string& path, const std::string& setting) override;
    engine::SceneObject* Tagged(const std::string& tag, const std::string& tagSetting,
                                const std::string& prefix, const std::string& path,
                                const std::string& setting) override;
    engine::SceneObject* Own(const std::string& path) override;

private:
    void Fault(const std::string& line);
    const engine::ContentTree& content_;
    const engine::Json* node_;
    std::vector<std::string>& faults_;
};

// The faults of one component as content writes it ({"type": ..., settings...}); none when
// it is not a lock widget. Settings that do not decode are left at their defaults (the
// loader reports those itself).
std::vector<std::string> ShikakeComponentFaults(const engine::Json& component,
                                                const ShikakeContentContext& ctx);
// The same component's warnings: a move-on screen whose template is not made yet.
std::vector<std::string> ShikakeComponentWarnings(const engine::Json& component,
                                                  const ShikakeContentContext& ctx);

// Every widget of every template and scene of the folder.
void CheckShikakeContent(const engine::ContentIndex& index, engine::Report& report);

}  // namespace kissa
