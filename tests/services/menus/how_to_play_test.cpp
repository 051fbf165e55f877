// The how-to-play board: the ring of five pages, its layout by aspect class, the blinking tap of
// page 1 and the pointer loops of pages 2 to 4.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/image.h"
#include "services/menus/how_to_play_board.h"
#include "services/menus/how_to_play_pages.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

const std::string kBoard = std::string(GameInProcess::kBoards) + "HowToPlayBoard";

std::string Page(int n) {
    return kBoard + "/Page" + std::to_string(n);
}

// The page shown, 1 to 5, or 0 when not exactly one shows.
int ShownPage(GameInProcess& game) {
    int shown = 0;
    for (int n = 1; n <= 5; ++n)
        if (game.shown(Page(n))) shown = shown ? -1 : n;
    return shown < 0 ? 0 : shown;
}

void Open(GameInProcess& game) {
    game.tap("CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/HowToPlayButton");
    game.world.advance(0.25);
    ASSERT_TRUE(game.shown(kBoard)) << game.logText();
}

// The arrow's short punch, then the turn.
void Turn(GameInProcess& game, const char* arrow) {
    game.tap(kBoard + "/" + arrow);
    game.world.advance(0.12);
}

// Turns to `page` and returns the time of the frame it showed in.
double TurnTo(GameInProcess& game, const char* arrow, int page) {
    game.tap(kBoard + "/" + arrow);
    for (int i = 0; i < 30 && ShownPage(game) != page; ++i) game.world.frames(1);
    EXPECT_EQ(ShownPage(game), page);
    return game.world.time().time;
}

TEST(HowToPlayTest, TheArrowsTurnTheFivePagesInARing) {
    GameInProcess game;
    Open(game);
    EXPECT_EQ(ShownPage(game), 1);
    const int taps = game.plays(GameInProcess::kSystemTapSound);
    Turn(game, "LeftButton");
    EXPECT_EQ(ShownPage(game), 5);
    Turn(game, "RightButton");
    EXPECT_EQ(ShownPage(game), 1);
    for (int n : {2, 3, 4, 5, 1}) {
        Turn(game, "RightButton");
        EXPECT_EQ(ShownPage(game), n);
    }
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 7);

    // A second tap during the punch is ignored.
    game.tap(kBoard + "/RightButton");
    game.tap(kBoard + "/RightButton");
    game.world.advance(0.12);
    EXPECT_EQ(ShownPage(game), 2);
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 8);

    game.tap(kBoard + "/CloseButton");
    EXPECT_TRUE(game.shown(kBoard));
    game.world.advance(0.25);
    EXPECT_EQ(game.find(kBoard), nullptr);
}

TEST(HowToPlayTest, ArrowsAndPageMarksMoveOnThreeFourAndFortyOneFiftyNineScreens) {
    struct Case {
        const char* name;
        glm::ivec2 screen;
        bool moved;
    };
    std::vector<glm::vec2> templatePlaces;  // left arrow, right arrow, the five page marks
    for (const Case c : {Case{"16:9", {1080, 1920}, false}, Case{"3:4", {1536, 2048}, true},
                         Case{"41:59", {1180, 1696}, true}, Case{"9:19", {1080, 2340}, false},
                         Case{"1:2", {1080, 2160}, false}}) {
        SCOPED_TRACE(c.name);
        GameSetup setup;
        setup.screen = c.screen;
        GameInProcess game(setup);
        Open(game);
        std::vector<glm::vec2> places = {game.position(kBoard + "/LeftButton"),
                                         game.position(kBoard + "/RightButton")};
        for (int n = 1; n <= 5; ++n) {
            places.push_back(game.position(Page(n) + "/PageMark"));
            Turn(game, "RightButton");  // each page places its mark when it shows
        }
        if (templatePlaces.empty()) {
            templatePlaces = places;
            ASSERT_NE(templatePlaces[0], HowToPlayBoard::LEFT_BUTTON_POS_34);
            ASSERT_NE(templatePlaces[2], HowToPlayPage::PAGE_MARK_POS_34);
        }
        std::vector<glm::vec2> want = templatePlaces;
        if (c.moved) {
            want = {HowToPlayBoard::LEFT_BUTTON_POS_34, HowToPlayBoard::RIGHT_BUTTON_POS_34};
            want.resize(7, HowToPlayPage::PAGE_MARK_POS_34);
        }
        EXPECT_EQ(places, want);
    }
}

TEST(HowToPlayTest, PageOneBlinksEverySevenTenths) {
    GameInProcess game;
    Open(game);
    auto* tap = game.get<engine::Image>(Page(1) + "/TapImage");
    const std::string off = "UI/Images/Menus/TapOff", on = "UI/Images/Menus/TapOn";
    // Frames are 1/60 s: the first switch comes in the frame the timer reaches 0.7 s.
    const struct {
        double at;
        const std::string& sprite;
    } steps[] = {{0.65, off}, {0.75, on}, {1.36, on}, {1.48, off}, {2.05, off}, {2.2, on}};
    Turn(game, "RightButton");
    const double shownAt = TurnTo(game, "LeftButton", 1);  // page 1 shown anew: its blink starts again
    for (const auto& s : steps) {
        game.world.advance(shownAt + s.at - game.world.time().time);
        EXPECT_EQ(tap->sprite().path, s.sprite) << "at " << s.at << " s";
    }
}

// What the pictures of a looping page show: whether each object is shown, and the pointer's place.
struct Look {
    double at;                         // seconds since the page was shown
    std::optional<glm::vec2> pointer;  // none while it moves
    std::vector<std::pair<const char*, bool>> shown;
};

std::optional<glm::vec2> P(float x, float y) {
    return glm::vec2(x, y);
}

void ExpectLoop(GameInProcess& game, int page, double shownAt, const std::vector<Look>& looks) {
    for (const Look& l : looks) {
        game.world.advance(shownAt + l.at - game.world.time().time);
        SCOPED_TRACE(l.at);
        const glm::vec2 p = game.position(Page(page) + "/TapImage");
        if (l.pointer) {
            EXPECT_NEAR(p.x, l.pointer->x, 2.f);
            EXPECT_NEAR(p.y, l.pointer->y, 2.f);
        }
        for (auto [name, on] : l.shown)
            EXPECT_EQ(game.find(Page(page) + "/" + name)->activeSelf(), on) << name;
    }
}

TEST(HowToPlayTest, PagesTwoToFourLoopTheirPointerAndStartAgainWhenShownAgain) {
    GameInProcess game;
    Open(game);
    const double shown2 = TurnTo(game, "RightButton", 2);
    const std::vector<Look> page2 = {
        {0.9, P(0, -70), {{"Select", false}, {"Door", true}, {"OpenDoor", false}}},  // the first delay
        {2.45, P(-16, -275), {{"Select", false}}},
        {2.55, std::nullopt, {{"Select", true}, {"Door", true}}},
        {4.05, P(0, -70), {{"Select", true}, {"Door", false}, {"OpenDoor", true}}},
        {5.9, P(0, -70), {{"OpenDoor", true}}},
        {6.05, P(0, -70), {{"Select", false}, {"Door", true}, {"OpenDoor", false}}},  // the reset
        {8.45, P(-16, -275), {{"Select", false}}},                                    // the next loop
        {8.55, std::nullopt, {{"Select", true}}},
    };
    ExpectLoop(game, 2, shown2, page2);

    // Left in the middle of its loop and shown again: from the reset, first delay included.
    game.world.advance(1.2);
    ASSERT_TRUE(game.shown(Page(2) + "/Select") || game.shown(Page(2) + "/OpenDoor"));
    Turn(game, "RightButton");
    game.world.advance(3.0);  // page 2 is hidden: its loop waits
    const double again = TurnTo(game, "LeftButton", 2);
    ExpectLoop(game, 2, again, {{0.02, P(0, -70), {{"Select", false}, {"Door", true}, {"OpenDoor", false}}}});
    ExpectLoop(game, 2, again, page2);

    ExpectLoop(game, 3, TurnTo(game, "RightButton", 3),
               {
                   {0.9, P(0, -70), {{"Select", false}, {"ScaleUp", false}}},
                   {2.55, P(-16, -275), {{"Select", true}, {"ScaleUp", false}}},
                   {4.05, P(-16, -275), {{"ScaleUp", true}}},
                   {6.05, P(0, -70), {{"Select", false}, {"ScaleUp", false}}},
               });

    ExpectLoop(game, 4, TurnTo(game, "RightButton", 4),
               {
                   {0.9, P(0, -90), {{"Select1", false}, {"ScaleUp", false}, {"ScaleUp/Item", true}}},
                   {2.55, P(-90, -275), {{"Select1", true}, {"ScaleUp", false}}},
                   {3.55, P(-90, -275), {{"ScaleUp", true}, {"Select2", false}}},
                   {5.55, P(-26, -275), {{"Select2", true}, {"ScaleUp/JoinItem", false}}},
                   {8.05, P(0, -90), {{"ScaleUp/Item", false}, {"ScaleUp/JoinItem", true}}},
                   {9.9, P(0, -90), {{"ScaleUp/JoinItem", true}}},
                   {10.05, P(0, -90), {{"Select1", false}, {"Select2", false}, {"ScaleUp", false}}},
                   {12.55, P(-90, -275), {{"Select1", true}}},
               });
}

}  // namespace
}  // namespace kissa::testing
