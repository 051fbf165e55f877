// The tap-area tint: the switch on the debug button group, the tap areas of the shown screen,
// areas created later, images with DebugColorForButton, and that taps still land.
#include "debug/tap_area_tint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/ui/button.h"

#include "tests/debug/debug_button_group.h"
#include "tests/debug/game_world.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

const glm::vec4 kTinted{1, 1, 1, 150.f / 255.f};
const glm::vec4 kClear{1, 1, 1, 0};

class TapAreaTintTest : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        play();
    }
    // Taps the switch on the group of a menu opened for it, as a tester would, then closes the menu.
    void flipTint() {
        const std::string group = OpenMenuWithDebugGroup(world);
        world.frames(1);
        EXPECT_EQ(world.service<engine::UiInput>().tapPath(group + "/DispButtonAreaButton"),
                  find(group + "/DispButtonAreaButton"));
        world.destroy(find("CanvasUI/PanelCanvas/MenuBoard"));
        world.frames(1);
    }
    // Every tap area of the screen shown, with the colour of its image.
    std::vector<glm::vec4> areaColours() const {
        std::vector<glm::vec4> out;
        for (engine::SceneObject* o : world.findAllWithTag("ScreenButton"))
            out.push_back(o->getComponent<engine::Image>()->color());
        return out;
    }
    // An image carrying the marker, created on the screen shown.
    engine::Image* markedImage() {
        engine::SceneObject* screen = find("PanelWall/PanelWallCanvas")->child(0);
        engine::SceneObject* o = world.createObject("Marked", screen);
        o->setActive(false);
        auto* image = o->addComponent<engine::Image>();
        image->setColor({0.2f, 0.4f, 0.6f, 1.f});
        o->addComponent<DebugColorForButton>();
        o->setActive(true);
        return image;
    }
};

TEST_F(TapAreaTintTest, TheSwitchTintsEveryAreaAtOnceAndTapsStillLand) {
    ASSERT_FALSE(areaColours().empty());
    for (const auto& c : areaColours()) EXPECT_EQ(c, kClear);

    flipTint();
    EXPECT_TRUE(AC::m_OnDispButtonArea);
    for (const auto& c : areaColours()) EXPECT_EQ(c, kTinted);
    tap("PanelWall/PanelWallCanvas/Screen100/ScreenButton110");
    EXPECT_EQ(AC::nowScreenNo, 110);
    world.advance(1.0);
    ASSERT_FALSE(areaColours().empty());
    for (const auto& c : areaColours()) EXPECT_EQ(c, kTinted) << "an area created after the switch";

    flipTint();
    EXPECT_FALSE(AC::m_OnDispButtonArea);
    for (const auto& c : areaColours()) EXPECT_EQ(c, kClear);
    tap("PanelWall/PanelWallCanvas/Screen110/ScreenButton111");
    EXPECT_EQ(AC::nowScreenNo, 111);
}

TEST_F(TapAreaTintTest, AMarkedImageKeepsTheTintOfItsCreation) {
    engine::Image* before = markedImage();
    EXPECT_EQ(before->color(), kClear);
    flipTint();
    EXPECT_EQ(before->color(), kClear) << "not changed by the switch";
    EXPECT_EQ(markedImage()->color(), kTinted) << "created again, as on the next visit";
    engine::Image* during = markedImage();
    flipTint();
    EXPECT_EQ(during->color(), kTinted);
}

TEST_F(TapAreaTintTest, IsNotSavedAndLastsAcrossTheTitleAndANewGame) {
    const auto keysBefore = storeContents();
    flipTint();
    EXPECT_EQ(storeContents(), keysBefore);
    send("UIController", "DispTitle");
    // A saved game exists: swap to the start button, then confirm the new game.
    const std::string buttons = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/";
    tap(buttons + "MoveButtonObject");
    tap(buttons + "StartButton");
    world.advance(0.3);
    tap("CanvasUI/PanelCanvas/NewGameKakuninBoard/CheckButton");
    world.advance(1.0);
    ASSERT_EQ(AC::nowScreenNo, 100);
    EXPECT_TRUE(AC::m_OnDispButtonArea);
    for (const auto& c : areaColours()) EXPECT_EQ(c, kTinted);
}

// The content's side: every invisible tap area of every built-in screen is either a screen button or
// carries the marker, so a tester with the tint on sees all of them. One game per screen: a jump
// out of a cut-scene would leave its sequence running into the next screen.
std::vector<int> BuiltInScreens() {
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator(KISSA_SOURCE_DIR "/content/Screen")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".json" && stem.rfind("Screen", 0) == 0)
            out.push_back(std::stoi(stem.substr(6)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

class BuiltInScreenTint : public GameWorld, public ::testing::WithParamInterface<int> {};

TEST_P(BuiltInScreenTint, EveryInvisibleTapAreaShowsTheTint) {
    play();
    AC::m_OnDispButtonArea = true;  // as the switch leaves it
    send("PanelWall", "OnScreenButton", GetParam());
    world.advance(1.0);
    engine::SceneObject* canvas = find("PanelWall/PanelWallCanvas");
    ASSERT_GT(canvas->childCount(), 0);
    std::function<void(engine::SceneObject*)> visit = [&](engine::SceneObject* o) {
        if (!o->activeInHierarchy()) return;
        auto* image = o->getComponent<engine::Image>();
        if (image && o->getComponent<engine::Button>() && image->color().a == 0.f)
            ADD_FAILURE() << o->path() << " stays clear with the tint on";
        for (size_t i = 0; i < o->childCount(); ++i) visit(o->child(i));
    };
    visit(canvas->child(canvas->childCount() - 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, BuiltInScreenTint, ::testing::ValuesIn(BuiltInScreens()),
                         [](const auto& info) { return "S" + std::to_string(info.param); });

}  // namespace
}  // namespace kissa::testing
