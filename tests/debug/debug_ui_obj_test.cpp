// The debug overlay: the frame-rate figure on the unscaled clock, the screen number, and when
// the game creates it.
#include "debug/debug_ui_obj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/ui/text.h"
#include "tests/debug/game_world.h"
#include "tests/support/run_tools.h"

namespace kissa::testing {
namespace {

constexpr const char* kFps = "CanvasUI/DebugUIObj/DebugUICanvas/DebugFPSText";
constexpr const char* kScreen = "CanvasUI/DebugUIObj/DebugUICanvas/DebugScreenText";

// The overlay template on its own, in a world whose clock starts at 0 and is stepped by hand
// with binary fractions, so every figure is exact.
TEST(DebugUIObjTest, RateFigures) {
    struct Case {
        const char* name;
        double before;                  // clock time when the overlay is created
        double timeScale;               // the game's time scale (the overlay ignores it)
        std::vector<double> steps;      // frame lengths after creation
        std::vector<const char*> rate;  // the rate text after each frame
    };
    const Case cases[] = {
        {"steady frames: a report every 0.5 s",
         0,
         1,
         {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.25},
         {"", "", "", "8.00", "8.00", "8.00", "8.00", "6.40"}},
        {"the first report covers the whole time since start",
         2,
         1,
         {0.25, 0.25, 0.25},
         {"0.44", "0.44", "4.00"}},
        {"a long frame reports at once", 0, 1, {0.75, 0.25, 0.25}, {"1.33", "1.33", "4.00"}},
        {"a paused game still reports", 0, 0, {0.25, 0.25}, {"", "4.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World w;
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        w.setTimeScale(c.timeScale);
        if (c.before > 0) w.step(c.before);
        engine::SceneObject* canvas = w.createObject("CanvasUI");
        engine::SceneObject* overlay = engine::resources().instantiate("UI/Boards/DebugUI", canvas);
        ASSERT_NE(overlay, nullptr);
        auto* fps = overlay->find("DebugUICanvas/DebugFPSText")->getComponent<engine::Text>();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            w.step(c.steps[i]);
            EXPECT_EQ(fps->text(), c.rate[i]) << "after frame " << i + 1;
        }
    }
}

class DebugOverlayGameTest : public GameWorld {
protected:
    DebugOverlayGameTest() : GameWorld(/*debugBuild=*/true) {}
    std::string text(const char* path) const { return get<engine::Text>(path)->text(); }
};

TEST_F(DebugOverlayGameTest, ShowsTheScreenNumberFromTheNextFrame) {
    ASSERT_TRUE(shown(kScreen)) << logText();
    EXPECT_EQ(text(kScreen), "0");  // the title
    play();
    EXPECT_EQ(text(kScreen), "100");
    world.service<engine::UiInput>().tapPath("PanelWall/PanelWallCanvas/Screen100/ScreenButton110");
    EXPECT_EQ(ApplicationController::nowScreenNo, 110);
    EXPECT_EQ(text(kScreen), "100");
    world.frames(1);
    EXPECT_EQ(text(kScreen), "110");
    world.advance(1.0);
    EXPECT_EQ(text(kFps), "60.00");
    send("UIController", "DispTitle");
    world.frames(1);
    EXPECT_EQ(text(kScreen), "0");
}

// Without the debug setting (adverts off alone does not count) there is no overlay.
class NoDebugOverlayGameTest : public GameWorld {};

TEST_F(NoDebugOverlayGameTest, OnlyTheDebugSettingCreatesIt) {
    EXPECT_TRUE(ApplicationController::noAds);
    EXPECT_FALSE(ApplicationController::onDebugMode);
    world.advance(1.0);
    EXPECT_EQ(find("CanvasUI/DebugUIObj"), nullptr);
}

TEST_F(DebugOverlayGameTest, IsCreatedOnceAndStays) {
    engine::SceneObject* canvas = find("CanvasUI");
    int overlays = 0;
    for (size_t i = 0; i < canvas->childCount(); ++i) overlays += canvas->child(i)->name() == "DebugUIObj";
    EXPECT_EQ(overlays, 1);
    play();
    send("UIController", "StartNewGame");
    world.advance(1.0);
    EXPECT_TRUE(shown(kFps));
}

// The runner's debug build is the debug setting; its dump shows the overlay's two texts.
TEST(DebugBuildRunTest, TheHeadlessDebugBuildHasTheOverlay) {
    const std::string script = ::testing::TempDir() + "debug-build.txt";
    std::ofstream(script) << "wait 1.5\ndump\nsend UIController StartLoadGame\nwait 1\ndump\n";
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "--debug-build" : "no flag");
        const auto store = kissa_test::freshStorePath("debug-build");
        const auto r = kissa_test::runTool(std::string("kissa-headless --store ") + store.string() +
                                               (debug ? " --debug-build" : "") + " --script " + script,
                                           false);
        std::filesystem::remove(store);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 2u) << r.out;
        EXPECT_EQ(r.dumps[0]["settings"]["onDebugMode"], debug);
        if (!debug) {
            EXPECT_TRUE(r.dumps[0]["debug"]["overlay"].is_null());
            continue;
        }
        EXPECT_EQ(r.dumps[0]["debug"]["overlay"], (nlohmann::json{{"fps", "60.00"}, {"screen", "0"}}));
        EXPECT_EQ(r.dumps[1]["debug"]["overlay"]["screen"], "100");
    }
    std::filesystem::remove(script);
}

}  // namespace
}  // namespace kissa::testing
