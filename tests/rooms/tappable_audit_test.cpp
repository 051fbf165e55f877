// Every screen of the built-in content, on the phone shapes the game knows: each tap area, lock
// button and item area that takes taps lies inside the screen, and a tap at its centre reaches it
// (no menu, item bar, arrow or other area covers it). A screen is looked at as play leaves it:
// entered with the flags of the first step of the story at which it stays (its switch rules send the
// player on otherwise), the camera arrived and its locks awake; a cut-scene as it starts. The
// failures name the screens. An area that does nothing at these flags (a message button waiting
// for its event, which content may layer under the area that leads there) is not looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/navigation/screen_controller.h"
#include "core/navigation/send_message_button.h"
#include "core/state/application_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_input.h"
#include "rooms/story_stages.h"
#include "tests/debug/game_world.h"
#include "tests/support/built_in_screens.h"
#include "tests/services/ads/advert_world.h"

namespace kissa {
namespace {

struct Aspect {
    const char* name;
    glm::ivec2 screen;
};

// The game screen's top row, left to right.
constexpr const char* kTopRow[] = {"CanvasUI/GameUIObj/GameUICanvas/MenuObj/MenuButton",
                                   "CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton",
                                   "CanvasUI/GameUIObj/GameScreenShotCanvas/ScreenShotButton"};

class TappableAudit : public testing::AdvertWorld, public ::testing::WithParamInterface<Aspect> {
protected:
    TappableAudit() { screen_ = GetParam().screen; }

    engine::SceneObject* currentScreen() const {
        engine::SceneObject* canvas = find("PanelWall/PanelWallCanvas");
        return canvas && canvas->childCount() > 0 ? canvas->child(canvas->childCount() - 1) : nullptr;
    }
    // The flags of a new game, then with each flag of the story set in stage order.
    static std::vector<std::array<bool, ApplicationController::EVENT_COUNT>> storySteps() {
        std::vector<std::array<bool, ApplicationController::EVENT_COUNT>> steps(1);
        for (const StoryStage& stage : StoryStages())
            for (int e : stage.flags) {
                steps.push_back(steps.back());
                steps.back()[size_t(e)] = true;
            }
        return steps;
    }
    // Enters the screen with these flags, the camera arrived (a cut-scene is looked at as it
    // starts: it takes no taps). False when its switch rules sent the player on.
    bool enter(int screenNo, const std::array<bool, ApplicationController::EVENT_COUNT>& flags) {
        ApplicationController::eventInfo = flags;
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(screenNo));
        world.frames(1);
        engine::SceneObject* root = currentScreen();
        const auto* controller = root ? root->getComponent<ScreenController>() : nullptr;
        if (controller && (controller->m_OnCinema || controller->m_OnMoveEndChangeScreen)) return true;
        world.advance(1.5);  // the camera's move and the arrival
        return ApplicationController::nowScreenNo == screenNo;
    }
    std::set<std::string> audited;  // "Screen100/ScreenButton110"...

    // The areas of the screen that take taps and fail; one line each.
    std::vector<std::string> audit(engine::SceneObject* root) {
        std::vector<std::string> faults;
        const glm::vec2 size = engine::screenSize();
        auto& input = world.service<engine::UiInput>();
        std::vector<engine::SceneObject*> todo{root};
        while (!todo.empty()) {
            engine::SceneObject* o = todo.back();
            todo.pop_back();
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->children()) todo.push_back(c.get());
            auto* button = o->getComponent<engine::Button>();
            auto* image = o->getComponent<engine::Image>();
            if (!button || !button->enabled() || !button->interactable() || !image || !image->enabled() ||
                !image->raycastTarget())
                continue;
            if (const auto* send = o->getComponent<SendMessageButton>();
                send && send->m_OnSendTriggerEvent &&
                !ApplicationController::eventInfo.at(size_t(send->m_SendTriggerEventNo)))
                continue;
            const engine::Rect r = engine::screenRectOf(o);
            const glm::vec2 lo = r.min, hi = r.max();
            const std::string name = o->path().substr(root->path().size() + 1);
            audited.insert(root->name() + "/" + name);
            if (lo.x < -0.5f || lo.y < -0.5f || hi.x > size.x + 0.5f || hi.y > size.y + 0.5f) {
                faults.push_back(name + " reaches outside the screen");
                continue;
            }
            engine::SceneObject* hit = input.hitTest(r.center());
            if (hit != o && !(hit && hit->isChildOf(o)))
                faults.push_back(name + " is covered at its centre by " +
                                 (hit ? hit->path() : std::string("nothing")));
        }
        return faults;
    }
};

TEST_P(TappableAudit, EveryAreaOfEveryScreenTakesItsTap) {
    AdvertsReady();  // both banners up, over the game as a player sees it
    play();
    ASSERT_TRUE(find("SimulatedBanner") && find("SimulatedSecondBanner"));
    const auto steps = storySteps();
    std::string failed;
    for (int n : testing::BuiltInScreens()) {
        bool stays = false;
        for (size_t k = 0; k < steps.size() && !stays; ++k) stays = enter(n, steps[k]);
        if (!stays) {
            failed += "  " + std::to_string(n) +
                      ": its switch rules send the player on at every step of the story\n";
            continue;
        }
        engine::SceneObject* root = currentScreen();
        if (!root) {
            failed += "  " + std::to_string(n) + ": no screen object\n";
            continue;
        }
        for (const std::string& f : audit(root)) failed += "  " + std::to_string(n) + ": " + f + "\n";
    }
    // The walk reaches the areas at all: the first tap of the story is among them.
    EXPECT_TRUE(audited.contains("Screen100/ScreenButton110"));
    EXPECT_TRUE(failed.empty()) << GetParam().name << " (" << GetParam().screen.x << "x"
                                << GetParam().screen.y << "), screens that fail:\n"
                                << failed;
}

INSTANTIATE_TEST_SUITE_P(Aspects, TappableAudit,
                         ::testing::Values(Aspect{"9x16", {1080, 1920}}, Aspect{"9x19_5", {1080, 2340}},
                                           Aspect{"3x4", {1536, 2048}}, Aspect{"1x2", {1080, 2160}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game screen's top row at each shape, with both adverts' banners up: the menu button in the top
// left corner, the hint and camera buttons in the top right, in that order from the left; each
// inside the screen, below the top banner, above the scene view (the screens' canvas keeps its tap
// areas below kSceneViewTop) and taking a tap at its centre (no other button over it).
class TopRowLayout : public testing::AdvertWorld, public ::testing::WithParamInterface<Aspect> {
protected:
    TopRowLayout() { screen_ = GetParam().screen; }
};

constexpr float kSceneViewTop = 1920.f / 2 - 200;  // the screens' canvas units above its middle

TEST_P(TopRowLayout, MenuHintAndCameraInOneRowAboveTheScene) {
    AdvertsReady();
    play();
    ASSERT_TRUE(find("SimulatedBanner") && find("SimulatedSecondBanner")) << "the banners are up";
    const glm::vec2 size = engine::screenSize();
    engine::SceneObject* screens = find("PanelWall/PanelWallCanvas");
    ASSERT_TRUE(screens);
    const float sceneTop = engine::localToScreen(screens, {0.f, kSceneViewTop}).y;
    const float bannerBottom = engine::screenRectOf(find("SimulatedSecondBanner/Strip")).min.y;
    auto& input = world.service<engine::UiInput>();
    std::vector<engine::Rect> r;
    for (const char* path : kTopRow) {
        ASSERT_TRUE(shown(path)) << path;
        r.push_back(engine::screenRectOf(find(path)));
        const engine::Rect& b = r.back();
        EXPECT_TRUE(b.min.x >= 0.f && b.min.y >= 0.f && b.max().x <= size.x && b.max().y <= size.y)
            << path << " reaches outside the screen";
        EXPECT_GE(b.min.y, sceneTop) << path << " reaches into the scene view";
        EXPECT_LE(b.max().y, bannerBottom) << path << " reaches under the top banner";
        engine::SceneObject* hit = input.hitTest(b.center());
        EXPECT_TRUE(hit && (hit == find(path) || hit->isChildOf(find(path))))
            << path << " is covered at its centre by " << (hit ? hit->path() : std::string("nothing"));
    }
    EXPECT_LT(r[0].center().x, size.x / 2) << "the menu button keeps the left corner";
    EXPECT_GT(r[1].center().x, size.x / 2) << "the hint button keeps the right corner";
    EXPECT_LE(r[0].max().x, r[1].min.x) << "the menu button, then the hint button";
    EXPECT_LE(r[1].max().x, r[2].min.x) << "the hint button, then the camera button";
    EXPECT_LT(std::abs(r[1].center().y - r[2].center().y), 1.f) << "one row";
}

INSTANTIATE_TEST_SUITE_P(Aspects, TopRowLayout,
                         ::testing::Values(Aspect{"9x16", {1080, 1920}}, Aspect{"9x19_5", {1080, 2340}},
                                           Aspect{"3x4", {1440, 1920}}, Aspect{"41x59", {1668, 2388}},
                                           Aspect{"1x2", {1080, 2160}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kissa
