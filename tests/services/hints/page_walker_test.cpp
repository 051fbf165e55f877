// The page walker over the small room of tests/fixtures/hints: buttons by page, events on their
// page, the camera per page and back, drawers and doors put back, the busy flag, the differences
// between hints and answers, and the faults it stands up to.
#include <glm/gtc/epsilon.hpp>

#include "core/props/hikidashi_controller.h"
#include "core/props/hiraki_controller.h"
#include "engine/ui/image.h"
#include "services/hints/answer_base.h"
#include "services/hints/answer_demonstrations.h"
#include "services/hints/hint_buttons.h"
#include "services/hints/hint_page.h"
#include "tests/services/hints/hints_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// Compares component by component within 0.0001, enough to absorb rounding in positions and in
// angles read back from a rotation. Angles are not wrapped, so 0 and 360 degrees count as
// different.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Adds only the suite name. Every test gets a new world and store, but the passes of a loop inside
// one test share them, so the loops below clear what an earlier pass left.
class PageWalkerTest : public HintsWorld {};

TEST_F(PageWalkerTest, ButtonsFollowThePage) {
    // Which of the three buttons should be visible on one page.
    struct Step {
        bool right, left, answer;
    };
    struct Case {
        const char* what;
        bool hint;
        int number;
        std::vector<Step> pages;  // page by page, turned with the right arrow
    };
    const std::vector<Case> cases{
        {"three pages with the answer button",
         true,
         1,
         {{true, false, false}, {true, true, false}, {false, true, true}}},
        {"one page with the answer button: no arrows, the answer at once", true, 2, {{false, false, true}}},
        {"two pages without it: only the left arrow on the last",
         true,
         3,
         {{true, false, false}, {false, true, false}}},
        {"an answer has no answer button", false, 1, {{true, false, false}, {false, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // openHint only sets flags and clears none. Flags left by an earlier case could make the
        // board choose a later hint than the one wanted.
        AC::eventInfo.fill(false);
        engine::SceneObject* board = c.hint ? openHint(c.number) : openAnswer(c.number);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        for (size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            // PageNo counts from 0 while the children are named from 1, so index 0 goes with
            // Page1.
            EXPECT_EQ(w->PageNo(), int(i));
            EXPECT_TRUE(shown(w, ("Page" + std::to_string(i + 1)).c_str()));
            EXPECT_EQ(shown(w, "HintRightButton"), c.pages[i].right);
            EXPECT_EQ(shown(w, "HintLeftButton"), c.pages[i].left);
            EXPECT_EQ(shown(w, "HintAnswerButton"), c.pages[i].answer);
            // The expected arrow also drives the walk: the last page of each row has no right
            // arrow, so nothing is tapped there.
            if (c.pages[i].right) tapOn(w, "HintRightButton");
        }
        // Closes the board without a tap and gives it a frame to go, so that the next pass does
        // not open a second board beside it.
        world.sendMessage(board, "CloseProc");
        world.frames(1);
    }
}

TEST_F(PageWalkerTest, AnEventIsRecordedTheFirstTimeItsPageShows) {
    PageWalker* w = walker(openHint(1));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_FALSE(AC::eventInfo[120]) << "page 1 records nothing";
    // Forgets the writes made while the board opened; the counts below belong to the page turns
    // alone.
    store.clearJournal();
    tapOn(w, "HintRightButton");
    EXPECT_TRUE(AC::eventInfo[120]);
    EXPECT_EQ(store.writes("EventInfo"), 1);
    // Back to page 1 and forward again, so page 2 shows a second time with its event already
    // recorded.
    tapOn(w, "HintLeftButton");
    tapOn(w, "HintRightButton");
    EXPECT_EQ(w->PageNo(), 1);
    EXPECT_EQ(store.writes("EventInfo"), 1) << "showing page 2 again writes nothing";
}

TEST_F(PageWalkerTest, EachPageSnapsTheCameraAndTheBoardPutsItBack) {
    // Set before the board opens, because page 1 already places the camera in the opening frame
    // and picks its field of view by screen shape.
    AC::onAspect919 = true;
    const glm::vec3 pos = camera()->transform().localPosition();
    const glm::quat rot = camera()->transform().localRotation();
    const float fov = engine::Camera::main()->fieldOfView();
    engine::SceneObject* board = openHint(1);
    PageWalker* w = walker(board);
    ASSERT_NE(w, nullptr) << logText();
    // The pose and field of view expected for pages 1 to 3. No two rows share a position, angle or
    // field of view, so a page that kept the previous camera would fail.
    const struct {
        glm::vec3 pos, euler;
        float fov;
    } rows[] = {
        {{1, 1.5f, 1}, {10, 90, 0}, 44}, {{2, 1.5f, 2}, {20, 180, 0}, 34}, {{3, 1.5f, 3}, {30, 270, 0}, 24}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_TRUE(near(camera()->transform().localPosition(), rows[i].pos));
        EXPECT_TRUE(near(camera()->transform().localEulerAngles(), rows[i].euler));
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), rows[i].fov) << "the 9:19 field of view";
        if (i < 2) tapOn(w, "HintRightButton");
    }
    tapOn(w, "HintCloseButton");
    EXPECT_TRUE(near(camera()->transform().localPosition(), pos));
    // A quaternion and its negative are the same rotation, so the test is that the absolute dot
    // product is close to 1, not that the four components match.
    EXPECT_NEAR(std::abs(glm::dot(camera()->transform().localRotation(), rot)), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), fov);
}

// The counterpart of the test above: the position is compared on both pages while the hint is
// still open, not after its close.
TEST_F(PageWalkerTest, AHintThatKeepsTheCameraLeavesItWhereTheBoardFoundIt) {
    const glm::vec3 pos = camera()->transform().localPosition();
    PageWalker* w = walker(openHint(3));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_TRUE(near(camera()->transform().localPosition(), pos));
    tapOn(w, "HintRightButton");
    EXPECT_TRUE(near(camera()->transform().localPosition(), pos));
}

TEST_F(PageWalkerTest, DrawersAndDoorsGoBackToTheRoomsStateWhicheverPageWasLast) {
    // The controllers belong to the room and outlive the boards, so one lookup serves all the
    // cases.
    auto* drawer = room("Shop/shop_drawer")->getComponent<HikidashiController>();
    auto* door = room("Shop/shop_door")->getComponent<HirakiController>();
    struct Case {
        const char* what;
        bool drawerOpen;  // in the room before the hint
        int lastPage;     // the page the hint is closed on
    };
    const Case cases[] = {
        {"closed drawer, closed on page 1 (which opened it)", false, 1},
        {"closed drawer, closed on page 2 (which closed it and opened the door)", false, 2},
        {"open drawer, closed on page 2 (which closed it)", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::eventInfo.fill(false);
        // Brings the drawer to the state the case starts from. The second that follows lets the
        // movement end, so `before` records a drawer at rest and not one on its way.
        if (c.drawerOpen != drawer->isOpen()) {
            world.sendToTag("Hikidashi1", c.drawerOpen ? "OpenHikidashi" : "CloseHikidashi");
            world.advance(1.0);
        }
        const std::string before = roomState();
        engine::SceneObject* board = openHint(1);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        // The drawer's pose is read here, not isOpen(): the page moves the drawer for show, while
        // the recorded state must stay as the player left it.
        EXPECT_TRUE(near(room("Shop/shop_drawer")->transform().localPosition(), drawer->openPos()))
            << "page 1 opens it";
        if (c.lastPage == 2) {
            tapOn(w, "HintRightButton");
            EXPECT_TRUE(near(room("Shop/shop_drawer")->transform().localPosition(), drawer->closedPos()));
        }
        tapOn(w, "HintCloseButton");
        world.frames(1);
        // Compares the whole room as text, with path, active flag, pose to four decimals and
        // colour, so an object the hint left changed shows up even if no line here names it.
        EXPECT_EQ(roomChanges(before, roomState()), "");
        EXPECT_EQ(drawer->isOpen(), c.drawerOpen) << "the recorded state never changed";
        EXPECT_FALSE(door->isOpen());
    }
}

TEST_F(PageWalkerTest, MessagesAtTheStartOnAPageAndWhenTheRoomIsPutBack) {
    PageWalker* w = walker(openHint(1));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_TRUE(wasHeard("UIController:HintStarted"));
    EXPECT_FALSE(wasHeard("UIController:PageTwoShown"));
    EXPECT_FALSE(shown(w, "HintItemBG"));
    tapOn(w, "HintRightButton");
    EXPECT_TRUE(wasHeard("UIController:PageTwoShown"));
    EXPECT_TRUE(shown(w, "HintItemBG")) << "page 2 shows the backdrop";
    tapOn(w, "HintRightButton");
    EXPECT_FALSE(shown(w, "HintItemBG")) << "page 3 hides it again";
    // Drops what was heard while paging, so the list below holds the close alone.
    heard().clear();
    tapOn(w, "HintCloseButton");
    // The lists are compared whole and in order: a missing, extra or swapped message fails.
    // HintEnded has to come before UnDispHintUI, or the player would see the room before it is put
    // back.
    const std::vector<std::string> want{"AudioMixerController:PlaySystemButtonTapSound",
                                        "UIController:HintEnded", "UIController:UnDispHintUI",
                                        "ItemController:SetActiveItemSlot(true)"};
    EXPECT_EQ(heardWhat(), want) << "the hint's board asks for the room back before it uncovers the game";
}

// The answer side of the order checked above: AnswerEnded comes before the UI is uncovered and the
// item slot returns.
TEST_F(PageWalkerTest, AnAnswerPutsTheRoomBackBeforeItHandsBack) {
    PageWalker* w = walker(openAnswer(1));
    ASSERT_NE(w, nullptr) << logText();
    heard().clear();
    tapOn(w, "HintCloseButton");
    const std::vector<std::string> want{"AudioMixerController:PlaySystemButtonTapSound",
                                        "UIController:AnswerEnded", "UIController:UnDispHintUI",
                                        "ItemController:SetActiveItemSlot(true)"};
    EXPECT_EQ(heardWhat(), want);
    EXPECT_FALSE(room("Shop/shop_drawer")->getComponent<HikidashiController>()->isOpen());
}

TEST_F(PageWalkerTest, OnePageTurnAtATimeAndNoneAfterTheClose) {
    engine::SceneObject* board = openHint(1);
    PageWalker* w = walker(board);
    ASSERT_NE(w, nullptr) << logText();
    // Both messages arrive with no time between them. Page 0 turns to page 1 when the punch ends,
    // and the second message must not queue a turn to page 2.
    world.sendMessage(w->gameObject(), "OnRightButton");
    world.sendMessage(w->gameObject(), "OnRightButton");
    world.advance(0.2);
    EXPECT_EQ(w->PageNo(), 1) << "the second tap fell in the first one's punch";

    // Starts a turn and closes before its punch has ended. After the wait the page is still 1, so
    // the delayed turn did not run on a walkthrough that is being put away.
    world.sendMessage(w->gameObject(), "OnRightButton");
    world.sendMessage(w->gameObject(), "SetRestoreObject");  // the board is closing
    world.advance(0.2);
    EXPECT_EQ(w->PageNo(), 1) << "the turn still pending is dropped";

    // The handle is taken while the template exists; once the board has closed, the raw pointer
    // may no longer be used, but the handle can still be asked.
    engine::Handle<PageWalker> gone(w);
    world.sendMessage(board, "CloseProc");
    world.frames(1);
    EXPECT_FALSE(gone.get()) << "the template goes with its board";
}

// Any one of the three switches is enough to skip the advert, so each case sets a single one. Hint
// 2 has one page and shows its answer button at once, which saves the page turns.
TEST_F(PageWalkerTest, TheAnswerButtonOpensTheAnswerThroughItsGateUnlessAdvertsAreOff) {
    struct Case {
        const char* what;
        bool noAds, debugMode, debugBuild;
        const char* heard;
    };
    const Case cases[] = {
        {"adverts on", false, false, false, "UIController:DispWatchAdsAnswerBoard"},
        {"no adverts", true, false, false, "UIController:DispAnswerBoard"},
        {"debug mode", false, true, false, "UIController:DispAnswerBoard"},
        {"a debug build", false, false, true, "UIController:DispAnswerBoard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::noAds = c.noAds;
        AC::onDebugMode = c.debugMode;
        engine::setDebugBuild(c.debugBuild);
        // Three of the cases expect the same message; without this, one heard in an earlier pass
        // would satisfy a later one.
        heard().clear();
        engine::SceneObject* board = openHint(2);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        tapOn(w, "HintAnswerButton");
        EXPECT_TRUE(wasHeard(c.heard));
        world.sendMessage(board, "CloseProc");
        world.frames(1);
    }
    // TearDown does not reset this switch, so the last case's value would otherwise outlive the
    // test.
    engine::setDebugBuild(false);
}

// With both shape flags false the "other" places apply. The right arrow and the answer button may
// share x = 310, since no page in ButtonsFollowThePage shows both. On other shapes the answer
// button sits at 250, not at the arrow's 260.
TEST_F(PageWalkerTest, ButtonPlacesByScreenShape) {
    struct Case {
        const char* what;
        bool aspect34, aspect4159, hint;
        glm::vec3 right, left, answer;
    };
    const glm::vec3 asMade{200, -378, 0}, asMadeLeft{-200, -378, 0};
    const Case cases[] = {
        {"hint, 3:4", true, false, true, {310, -378, 0}, {-310, -378, 0}, {310, -378, 0}},
        {"hint, 41:59", false, true, true, {310, -378, 0}, {-310, -378, 0}, {310, -378, 0}},
        {"hint, other", false, false, true, {260, -378, 0}, {-260, -378, 0}, {250, -378, 0}},
        {"answer, 3:4", true, false, false, {310, -378, 0}, {-310, -378, 0}, {}},
        {"answer, other: as the template has them", false, false, false, asMade, asMadeLeft, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::onAspect34 = c.aspect34;
        AC::onAspect4159 = c.aspect4159;
        engine::SceneObject* board = c.hint ? openHint(1) : openAnswer(1);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        auto at = [w](const char* child) {
            return w->gameObject()->find(child)->transform().localPosition();
        };
        EXPECT_TRUE(near(at("HintRightButton"), c.right));
        EXPECT_TRUE(near(at("HintLeftButton"), c.left));
        // An answer has no such button, so its rows leave that place empty and it must not be
        // looked up.
        if (c.hint) {
            EXPECT_TRUE(near(at("HintAnswerButton"), c.answer));
        }
        world.sendMessage(board, "CloseProc");
        world.frames(1);
        AC::eventInfo.fill(false);
    }
}

// Hint 4 lists a screen for which the template has no Page3. The pages that exist set the count:
// PageCount is 2, and index 1 is the end.
TEST_F(PageWalkerTest, AScreenListLongerThanThePagesEndsTheRowAtTheLastPage) {
    PageWalker* w = walker(openHint(4));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_EQ(w->PageCount(), 2);
    EXPECT_TRUE(engine::Log::contains("no child \"Page3\""));
    tapOn(w, "HintRightButton");
    EXPECT_EQ(w->PageNo(), 1);
    EXPECT_FALSE(shown(w, "HintRightButton")) << "page 2 is the last one";
    // Sent straight to the template, because the hidden arrow cannot be tapped; the walker has to
    // refuse the turn itself.
    world.sendMessage(w->gameObject(), "OnRightButton");
    world.advance(0.2);
    EXPECT_EQ(w->PageNo(), 1) << "a turn past the end does nothing";
}

TEST_F(PageWalkerTest, ANumberWithoutItsTemplateIsLoggedAndTheBoardGoesAtOnce) {
    for (const char* board : {"HintBoard", "AnswerBoard"}) {
        SCOPED_TRACE(board);
        // Set for both boards: the answer board reads its number from here, and the last check of
        // the pass compares it with 30.
        AC::hintNo = 30;
        engine::SceneObject* b = std::string(board) == "HintBoard" ? openHint(30) : open(board);
        EXPECT_TRUE(engine::Log::contains(std::string(board) + ": no template")) << logText();
        // open() asks a handle after the frame, so null means that the board was destroyed within
        // it.
        EXPECT_EQ(b, nullptr) << "gone in the frame it started, never a blank board";
        EXPECT_FALSE(wasHeard("UIController:DispHintUI")) << "the game was never covered";
        EXPECT_TRUE(engine::analyticsEvents().empty());
        EXPECT_FALSE(store.hasKey("HintInfo") || store.hasKey("AnswerInfo"));
        EXPECT_EQ(AC::hintNo, 30) << "the choice stands for the answer board";
        world.frames(1);
    }
}

// Views each walkthrough twice. The first view reports the watch event and saves the flag; the
// second reports the watch event and the repeat, and saves nothing. Hints and answers keep their
// flags under separate keys.
TEST_F(PageWalkerTest, AFirstViewWritesItsFlagAndARepeatedOneReportsTheRepeat) {
    struct Case {
        const char* board;
        int number;
        const char* key;
        const char* watch;
        const char* repeat;
        const char* param;
    };
    const Case cases[] = {
        {"HintBoard", 12, "HintInfo", "hint_watch", "hint_watch_hukusu", "hint_no"},
        {"AnswerBoard", 37, "AnswerInfo", "answer_watch", "answer_watch_hukusu", "answer_no"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        for (int view = 1; view <= 2; ++view) {
            SCOPED_TRACE("view " + std::to_string(view));
            engine::clearAnalyticsEvents();
            // The write counts are per view; without clearing, the second view would still count
            // the first one's write.
            store.clearJournal();
            AC::eventInfo.fill(false);
            engine::SceneObject* b =
                std::string(c.board) == "HintBoard" ? openHint(c.number) : openAnswer(c.number);
            ASSERT_NE(walker(b), nullptr) << logText();
            std::vector<engine::AnalyticsEvent> want{{c.watch, c.param, c.number}};
            if (view == 2) want.push_back({c.repeat, c.param, c.number});
            EXPECT_EQ(engine::analyticsEvents(), want);
            // The saved value is a string of 150 digits indexed by number from 0: for hint 12 the
            // thirteenth character is 1 and the others are 0, after the second view as well.
            std::string flags(150, '0');
            flags[size_t(c.number)] = '1';
            EXPECT_EQ(store.getString(c.key), flags);
            EXPECT_EQ(store.writes(c.key), view == 1 ? 1 : 0);
            if (view == 1) {
                EXPECT_EQ(store.writesSinceFlush(), 0) << "written through";
            }
            world.sendMessage(b, "CloseProc");
            world.frames(1);
        }
    }
}

// Page 1 finds its 1:2 value, 48. The turns to page 3 reach row 103, which has none, and the
// camera must take the normal 20 instead of an empty value.
TEST_F(PageWalkerTest, APageCameraWithoutAFieldOfViewForTheScreenShapeTakesTheNormalOne) {
    AC::onAspect12 = true;  // row 103 has no 1:2 field of view
    PageWalker* w = walker(openHint(1));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), 48.f) << "row 101's 1:2 value";
    tapOn(w, "HintRightButton");
    tapOn(w, "HintRightButton");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), 20.f);
}

// A walkthrough built in code, below a board stand-in.
template <class W>
W* makeWalkthrough(engine::World& world, std::vector<int> screens, int pages) {
    engine::SceneObject* board = world.createObject("Board");
    engine::SceneObject* root = world.createObject("Walkthrough", board);
    W* w = root->addComponent<W>();
    w->m_ScreenNo = std::move(screens);
    for (int i = 1; i <= pages; ++i)
        world.createObject("Page" + std::to_string(i), root)->addComponent<HintPage>();
    return w;
}

TEST_F(PageWalkerTest, TheCakeAnswersSecondPageOnAOnePageTemplateShowsTheOnlyPage) {
    // With the cake in hand this answer starts at its second page, index 1. The template has one
    // page, so the start falls back to index 0, and StartPageNo has to follow or it would point
    // past the end.
    AC::itemInfo[Const::Item::CAKE] = Const::ItemInfo::GET_ITEM;
    Answer61* w = makeWalkthrough<Answer61>(world, {101}, 1);
    world.frames(1);
    EXPECT_EQ(w->PageNo(), 0);
    EXPECT_EQ(w->StartPageNo(), 0);
    EXPECT_TRUE(w->gameObject()->find("Page1")->activeSelf());
    EXPECT_TRUE(engine::Log::contains("start page 2 of 1 pages"));
}

TEST_F(PageWalkerTest, AWalkthroughWithoutPagesCloses) {
    AnswerBase* w = makeWalkthrough<AnswerBase>(world, {}, 0);
    // Taken before the frames run, since the walkthrough destroys itself and `w` must not be used
    // afterwards.
    engine::ObjectHandle root = w->gameObject()->handle();
    world.frames(2);
    EXPECT_TRUE(engine::Log::contains("no page to show"));
    EXPECT_FALSE(root.get()) << "with no board to close, the walkthrough itself goes";
}

// Index 0 is the start without a cake or after it is used up; the states in between start at index
// 1. The enum's order does not decide this: DELETE_ITEM goes with NO_ITEM.
TEST_F(PageWalkerTest, TheCakeAnswerStartsAtMakingOrDecoratingByTheCakesState) {
    struct Case {
        int state, page;
    };
    const Case cases[] = {{Const::ItemInfo::NO_ITEM, 0},     {Const::ItemInfo::GET_ITEM, 1},
                          {Const::ItemInfo::SELECT_ITEM, 1}, {Const::ItemInfo::PUT_ITEM, 1},
                          {Const::ItemInfo::PUT_ITEM2, 1},   {Const::ItemInfo::ZOOM_ITEM, 1},
                          {Const::ItemInfo::DELETE_ITEM, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cake state " + std::to_string(c.state));
        AC::itemInfo[Const::Item::CAKE] = c.state;
        engine::SceneObject* board = openAnswer(61);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        EXPECT_EQ(w->PageNo(), c.page);
        EXPECT_EQ(shown(w, "HintLeftButton"), false) << "never back before the start page";
        // One page forward and one back ends on the start page again, so the earlier pages stay
        // out of reach even after a turn.
        tapOn(w, "HintRightButton");
        tapOn(w, "HintLeftButton");
        EXPECT_EQ(w->PageNo(), c.page);
        world.sendMessage(board, "CloseProc");
        world.frames(1);
    }
}

TEST_F(PageWalkerTest, JapaneseOnlyElementsHideInEveryOtherLanguage) {
    for (int language : {Const::Language::ENGLISH, Const::Language::JAPANESE, Const::Language::KOREAN}) {
        SCOPED_TRACE(language);
        // Chosen before the board opens, because the elements are shown or hidden as the template
        // starts.
        AC::language = language;
        engine::SceneObject* board = openAnswer(1);
        PageWalker* w = walker(board);
        ASSERT_NE(w, nullptr) << logText();
        EXPECT_EQ(w->gameObject()->find("Page1/JapaneseOnly")->activeSelf(),
                  language == Const::Language::JAPANESE);
        world.sendMessage(board, "CloseProc");
        world.frames(1);
    }
}

TEST_F(PageWalkerTest, TheTapMarkBlinksAndTheRightArrowBobs) {
    engine::SceneObject* mark = world.createObject("Mark");
    auto* image = mark->addComponent<engine::Image>();
    auto* blink = mark->addComponent<HintTapImage>();
    blink->m_TapImage.target = engine::Handle<engine::Image>(image);
    blink->m_TapSprite = {"tap"};
    blink->m_TapOffSprite = {"off"};
    // Switching the object off and on restarts the blink now that the image and both sprites are
    // set; it begins with the off sprite.
    mark->setActive(false);
    mark->setActive(true);
    EXPECT_EQ(image->sprite().path, "off");
    // The waits add up: off at 0.65 s, tap at 0.75 s, still tap at 1.25 s and off again at 1.45 s.
    // The changes thus fall between 0.65 and 0.75 and between 1.25 and 1.45, with room for the
    // length of a frame.
    const std::pair<double, const char*> steps[] = {{0.65, "off"}, {0.1, "tap"}, {0.5, "tap"}, {0.2, "off"}};
    for (auto [wait, sprite] : steps) {
        world.advance(wait);
        EXPECT_EQ(image->sprite().path, sprite) << "at " << world.time().time;
    }

    PageWalker* w = walker(openHint(1));
    ASSERT_NE(w, nullptr) << logText();
    engine::SceneObject* arrow = w->gameObject()->find("HintRightButton/RightImageObj/Image");
    world.advance(0.25);
    // The exact place depends on frame times, so the test asks only that the arrow is between the
    // ends of its swing. After 0.3 s more it must be left of this point, having started over.
    const float mid = arrow->transform().localPosition().x;
    EXPECT_GT(mid, -10.f);
    EXPECT_LT(mid, 10.f);
    world.advance(0.3);
    EXPECT_LT(arrow->transform().localPosition().x, mid) << "a new swing starts again from -10";
}

}  // namespace
}  // namespace kissa::testing
