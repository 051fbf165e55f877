// The hint and answer boards in the built-in game: the hint button and its advert gate, first and
// repeated views (the saved flags and the analytics events), the answer board closing the hint
// board first, a gate that grants its reward at once, and the demonstrations of the built room.
#include <glm/gtc/epsilon.hpp>

#include "core/props/hiraki_controller.h"
#include "engine/platform/analytics.h"
#include "engine/platform/files/data_folder.h"
#include "engine/render/camera.h"
#include "services/hints/answer_board.h"
#include "services/hints/hint_button.h"
#include "tests/debug/game_world.h"
#include "tests/services/hints/hints_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;
using engine::AnalyticsEvent;

// Stands where the advert gate and its rewarded video stand: it grants the reward at once.
class GateStandIn : public engine::Component {
    // Declares, among other things, the staticClass() that is defined below the class.
    KISSA_COMPONENT(GateStandIn, engine::Component)
public:
    // The game reaches these methods by message name, so the strings have to match what the hint
    // and answer buttons send.
    static void bind(engine::Binder<GateStandIn>& b) {
        b.message("DispWatchAdsBoard", &GateStandIn::DispWatchAdsBoard);
        b.message("DispWatchAdsAnswerBoard", &GateStandIn::DispWatchAdsAnswerBoard);
    }
    // Sends the reward message straight back to the UIController tag, where the test also attaches
    // this component, so no gate board or video comes between the tap and the hint.
    void DispWatchAdsBoard() {
        ++gates;
        engine::world().sendToTag("UIController", "DispHintBoard");
    }
    void DispWatchAdsAnswerBoard() {
        ++gates;
        engine::world().sendToTag("UIController", "DispAnswerBoard");
    }
    // Lets the test tell a board that came through the gate from one that opened without it.
    int gates = 0;
};

// The class is defined on the first call, and later calls return the same reference.
const engine::ClassInfo& GateStandIn::staticClass() {
    static const engine::ClassInfo& ci = engine::defineClass<GateStandIn, engine::Component>("GateStandIn");
    return ci;
}

constexpr const char* kHintButton = "CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton";
// Ends with a slash because board() and tapInBoard() append the board's name directly.
constexpr const char* kBoards = "CanvasUI/PanelCanvas/";

class HintBoardGameTest : public GameWorld {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        dataDir_ =
            std::filesystem::temp_directory_path() / ("kissa-hint-board-" + std::to_string(::getpid()));
        // Set before the base class starts the game, so that nothing in the start-up can use
        // another data folder.
        engine::setDataFolder(dataDir_);
        GameWorld::SetUp();
        play();
        // Comes after play(), so that a test sees only the events of its own taps.
        engine::clearAnalyticsEvents();
    }
    void TearDown() override {
        // The world goes first, then the folder setting, and the files last, when the game that
        // used them is gone.
        GameWorld::TearDown();
        engine::setDataFolder({});
        std::filesystem::remove_all(dataDir_);
    }
    // The hint button's tap, its punch, and the frame in which the board opens.
    void tapHint() {
        tap(kHintButton);
        world.advance(0.3);
    }
    engine::SceneObject* board(const char* name) const {
        // A destroyed object can still be found until the world clears it away. It counts as
        // closed here, so a test need not wait for that frame.
        engine::SceneObject* b = find(std::string(kBoards) + name);
        return b && !b->pendingDestroy() ? b : nullptr;
    }
    void tapInBoard(const std::string& path) {
        tap(std::string(kBoards) + path);
        world.advance(0.2);
    }
    std::filesystem::path dataDir_;
};

TEST_F(HintBoardGameTest, TheHintButtonGoesThroughTheAdvertGateUnlessTheGameRunsWithoutIt) {
    struct Case {
        const char* what;
        bool noAds, debugMode, debugBuild;
        bool hint;  // the hint board opens, else the gate board
    };
    // With all three switches off the gate opens; each of the other rows turns on one switch,
    // which alone must be enough to skip it.
    const Case cases[] = {
        {"adverts on", false, false, false, false},
        {"no adverts", true, false, false, true},
        {"debug mode", false, true, false, true},
        {"a debug build", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::noAds = c.noAds;
        AC::onDebugMode = c.debugMode;
        engine::setDebugBuild(c.debugBuild);
        tapHint();
        EXPECT_EQ(board("HintBoard") != nullptr, c.hint);
        EXPECT_EQ(board("WatchAdsBoard") != nullptr, !c.hint);
        for (const char* b : {"HintBoard", "WatchAdsBoard"})
            if (engine::SceneObject* open = board(b)) {
                // The hint board has covered the game and is asked to close itself, while the gate
                // board is simply removed. The frame after the loop lets the next row start with
                // neither.
                if (c.hint)
                    world.sendMessage(open, "CloseProc");
                else
                    world.destroy(open);
            }
        world.frames(1);
    }
    // The last row leaves this set for the whole engine, so it is put back for the tests that
    // follow.
    engine::setDebugBuild(false);
}

TEST_F(HintBoardGameTest, TapsWhileMovesAreLockedOrDuringThePunchDoNothing) {
    AC::onMoveLock = true;
    tapHint();
    EXPECT_EQ(board("HintBoard"), nullptr);
    AC::onMoveLock = false;

    // Counted after the locked tap, so that the difference belongs to the two taps below.
    const int before = plays("Sound/Se/TapSystemButtonSound");
    tap(kHintButton);
    tap(kHintButton);
    world.advance(0.3);
    EXPECT_NE(board("HintBoard"), nullptr);
    EXPECT_EQ(plays("Sound/Se/TapSystemButtonSound") - before, 1) << "the second tap fell in the punch";
}

TEST_F(HintBoardGameTest, AFirstViewSavesItsFlagARepeatedViewReportsItselfAgain) {
    tapHint();
    ASSERT_NE(board("HintBoard/Hint1"), nullptr) << logText();
    // The saved text has one character for each hint number, starting at 0: "010" means hint 1 has
    // been seen and hints 0 and 2 have not.
    EXPECT_EQ(store.getString("HintInfo").substr(0, 3), "010");
    EXPECT_EQ(engine::analyticsEvents(), (std::vector<AnalyticsEvent>{{"hint_watch", "hint_no", 1}}));
    tapInBoard("HintBoard/Hint1/HintRightButton");
    tapInBoard("HintBoard/Hint1/HintAnswerButton");
    world.frames(1);
    ASSERT_NE(board("AnswerBoard/Answer1"), nullptr) << logText();
    EXPECT_EQ(store.getString("AnswerInfo").substr(0, 3), "010");
    tapInBoard("AnswerBoard/Answer1/HintCloseButton");
    world.frames(1);

    // Both records are emptied between the rounds, so that the second round is judged by its own
    // events and writes.
    engine::clearAnalyticsEvents();
    store.clearJournal();
    tapHint();
    tapInBoard("HintBoard/Hint1/HintRightButton");
    tapInBoard("HintBoard/Hint1/HintAnswerButton");
    world.frames(1);
    // The order counts as well as the content: a view reports itself first and its repeat second,
    // and the hint comes before the answer.
    const std::vector<AnalyticsEvent> again{{"hint_watch", "hint_no", 1},
                                            {"hint_watch_hukusu", "hint_no", 1},
                                            {"answer_watch", "answer_no", 1},
                                            {"answer_watch_hukusu", "answer_no", 1}};
    EXPECT_EQ(engine::analyticsEvents(), again);
    EXPECT_EQ(store.writes("HintInfo") + store.writes("AnswerInfo"), 0) << "a repeated view writes nothing";
}

TEST_F(HintBoardGameTest, TheAnswerBoardClosesTheHintFirstAndGivesTheGameBackAsTheHintFoundIt) {
    // Flag 1 set behind the room's back: the cupboard stays closed, and hint 2's page opens it.
    AC::eventInfo[1] = true;
    auto* door = world.findWithTag("Hiraki1")->getComponent<HirakiController>();
    engine::SceneObject* cam = engine::Camera::main()->gameObject();
    // The camera's pose has to be read before the tap, since opening hint 2 moves the camera.
    const glm::vec3 pos = cam->transform().localPosition();
    const float fov = engine::Camera::main()->fieldOfView();
    const glm::quat closed = find("Room/Shop/shop_display/shop_display_cupboard_door")->transform().localRotation();

    tapHint();
    ASSERT_NE(board("HintBoard/Hint2"), nullptr) << logText();
    EXPECT_FALSE(shown("CanvasUI/GameUIObj")) << "the board covers the game";
    EXPECT_FALSE(glm::all(glm::epsilonEqual(cam->transform().localPosition(), pos, 1e-4f)))
        << "the page moved it";
    tapInBoard("HintBoard/Hint2/HintAnswerButton");
    EXPECT_EQ(board("HintBoard"), nullptr);
    auto* answer = find(std::string(kBoards) + "AnswerBoard")->getComponent<AnswerBoard>();
    // Had the answer board read the camera while the hint was still open, it would hold the hint
    // page's pose. Finding the game's pose here shows that the hint gave the camera back first.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(answer->m_CameraPos, pos, 1e-4f))) << "it kept the game's pose";
    EXPECT_FLOAT_EQ(answer->m_CameraFOV, fov);

    tapInBoard("AnswerBoard/Answer2/HintCloseButton");
    world.frames(1);
    EXPECT_EQ(board("AnswerBoard"), nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cam->transform().localPosition(), pos, 1e-4f)));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), fov);
    // Flag 1 is still set at this point, so the cupboard is closed because the page's change was
    // undone, not because the story has yet to open it.
    EXPECT_FALSE(door->isOpen());
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(
        std::abs(glm::dot(find("Room/Shop/shop_display/shop_display_cupboard_door")->transform().localRotation(), closed)),
        1.f, 1e-5f);
    EXPECT_TRUE(shown("CanvasUI/GameUIObj"));
    EXPECT_TRUE(shown("PanelWall/PanelWallCanvas/Screen100/ScreenButton110"))
        << "the screen's tap areas are back";
}

TEST_F(HintBoardGameTest, WithAGateThatAnswersAtOnceTheRewardsOpenTheHintAndTheAnswer) {
    AC::noAds = false;
    auto* gate = world.findWithTag("UIController")->addComponent<GateStandIn>();
    tapHint();
    ASSERT_NE(board("HintBoard/Hint1"), nullptr) << logText();
    tapInBoard("HintBoard/Hint1/HintRightButton");
    tapInBoard("HintBoard/Hint1/HintAnswerButton");
    world.frames(1);
    EXPECT_NE(board("AnswerBoard/Answer1"), nullptr) << logText();
    // One pass for the hint and one for the answer; having paid for the hint does not open the
    // answer.
    EXPECT_EQ(gate->gates, 2);
}

TEST_F(HintBoardGameTest, TheDemonstrationsOfTheBuiltRoomLeaveItAsTheyFoundIt) {
    for (int n : {8, 12}) {
        SCOPED_TRACE("answer " + std::to_string(n));
        const std::string before = roomState();
        // Two dumps of nothing would compare equal, so the dump must hold something before it can
        // prove anything.
        ASSERT_NE(before, "");
        // The message carries no number, so the answer to show has to be chosen here before it is
        // sent.
        AC::hintNo = n;
        send("UIController", "DispAnswerBoard");
        world.frames(1);
        const std::string answer = std::string("AnswerBoard/Answer") + std::to_string(n);
        ASSERT_NE(board(answer.c_str()), nullptr) << logText();
        // Shows that the demonstration did change the room; without it the last comparison would
        // also pass for an answer that did nothing.
        EXPECT_NE(roomChanges(before, roomState()), "") << "the solved state shows on the room";
        tapInBoard(answer + "/HintRightButton");
        tapInBoard(answer + "/HintCloseButton");
        world.frames(1);
        EXPECT_EQ(roomChanges(before, roomState()), "");
    }
}

}  // namespace
}  // namespace kissa::testing
