// The advert and photo boards of the built-in content: each finds every child its component
// looks up, so none of them logs a missing part when it opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "tests/services/ads/advert_world.h"

namespace kissa::testing {
namespace {

class BoardTemplatesTest : public AdvertWorld {};

TEST_F(BoardTemplatesTest, EveryBoardFindsItsParts) {
    engine::SceneObject* panel = find("CanvasUI/PanelCanvas");
    ASSERT_TRUE(panel);
    for (const char* board :
         {"UI/Boards/WatchAdsBoard", "UI/Boards/WatchAdsAnswerBoard", "UI/Boards/WatchAdsScreenShotBoard",
          "UI/Boards/LoadAdsBoard", "UI/Boards/NoteBoard916", "UI/Boards/NoteBoard34",
          "UI/Boards/NoteBoard919", "UI/GameScreenShotCanvas"}) {
        SCOPED_TRACE(board);
        engine::Log::clear();
        engine::SceneObject* made = engine::resources().instantiate(board, panel);
        ASSERT_TRUE(made);
        world.sendMessage(made, "SetTermScreenShot");
        world.frames(1);
        for (const engine::LogLine& l : engine::Log::lines())
            EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
        world.destroy(made);
        world.frames(1);
    }
}

}  // namespace
}  // namespace kissa::testing
