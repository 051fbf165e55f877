// The validator's pick-up object check, on small rooms with one case each: a room template that
// embeds part of itself, and a room that is a scene root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/validator.h"

namespace kissa {
namespace {

const std::string kDir = KISSA_SOURCE_DIR "/tests/fixtures/room_checks/";

TEST(RoomContentChecks, EveryPickUpAreasItemHasItsRoomObject) {
    // One error line per faulty area of a folder's Screen100.
    const auto fault = [](const std::string& folder, const std::string& area, const std::string& what) {
        return kDir + folder + "/Screen/Screen100.json: Screen100/" + area + ": GetItemButton: " + what +
               ": nothing hides when it is taken";
    };
    const std::string tRoom = "the room " + kDir + "template_room/Room/Room.json (Room)";
    const std::string sRoom = "the room " + kDir + "scene_room/Scenes/boot.json (Room)";
    struct Case {
        std::string folder;
        std::vector<std::string> wantErrors;
    };
    const Case cases[] = {
        // Items 1 and 4 (found through the embedded shelf) have their objects; coin 1's object is
        // made by a room script.
        {"template_room",
         {fault("template_room", "Get2", "item 2: m_GetItemObj[2] of " + tRoom + " names no room object"),
          fault("template_room", "Get3", "item 3: m_GetItemObj[3] of " + tRoom + " names no room object"),
          fault("template_room", "Get6",
                "item 6: " + tRoom + " has 5 entries in m_GetItemObj, none for it")}},
        {"scene_room",
         {fault("scene_room", "Get2", "item 2: " + sRoom + " has 2 entries in m_GetItemObj, none for it")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        engine::Report report;
        engine::validateContent(kDir + c.folder, report);
        EXPECT_EQ(report.errors(), c.wantErrors);
    }
}

}  // namespace
}  // namespace kissa
