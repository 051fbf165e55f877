// The sliding picture: the dispatch of a tap (state x cell -> action, sound, events, messages),
// the placement of the missing tile from the item bar, solving at the right tap, the tiles
// put back to rest when the lock goes, and the placed tile kept across room rebuilds.
#include "puzzles/picture_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;
using Picture = UnitShikakePicturePuzzle3x4;

constexpr int kTileItem = 21;
constexpr int kPlacedEvent = 51;
constexpr int kSolvedEvent = 52;

// The room builder's answer to the placement: it shows the tile registered for the event.
class PictureRoomRecorder : public engine::Component {
    KISSA_COMPONENT(PictureRoomRecorder, engine::Component)
public:
    static void bind(engine::Binder<PictureRoomRecorder>& b) {
        b.message("DispSetItemObj", &PictureRoomRecorder::DispSetItemObj);
    }
    void DispSetItemObj(int eventNo) {
        Note note;
        note.text = "RoomController.DispSetItemObj(" + std::to_string(eventNo) + ")";
        notes().push_back(note);
        if (eventNo == kPlacedEvent)
            if (SceneObject* p = gameObject()->find("frame/p6")) p->setActive(true);
    }
};
KISSA_REGISTER(PictureRoomRecorder)

class PictureTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        AC::NoSaveGameDataInit();
        room->addComponent<PictureRoomRecorder>();
        // The tiles lie in the start arrangement; tile 6 waits hidden for its event.
        for (int k = 1; k <= 11; ++k) {
            const auto at = std::find(kPictureStart.begin(), kPictureStart.end(), k);
            const int slot = at == kPictureStart.end() ? 7 : int(at - kPictureStart.begin());
            Prop("frame/p" + std::to_string(k), Picture::m_PartsPos[size_t(slot)]);
        }
        Tile(6)->setActive(false);
    }
    SceneObject* Tile(int k) { return room->find("frame/p" + std::to_string(k)); }
    Picture* Make(SceneObject* lock, bool moveOn = false) {
        return Attach<Picture>(lock, [&](Picture& p) {
            for (int k = 1; k <= 11; ++k) p.m_PicturePath[size_t(k - 1)] = "frame/p" + std::to_string(k);
            p.m_SetPartsNo = 6;
            p.m_SetItemNo = kTileItem;
            p.m_SetItemEventNo = kPlacedEvent;
            p.m_EventNo = kSolvedEvent;
            p.m_OnMoveScreenAfterUnlock = moveOn;
            p.m_MoveScreenNo = 120;
        });
    }
    void Tap(SceneObject* lock, int cell) {
        static const char* const names[] = {"1a", "1b", "1c", "1d", "2a", "2b",
                                            "2c", "2d", "3a", "3b", "3c", "3d"};
        w.sendMessage(lock, (std::string("OnButton") + names[cell]).c_str());
    }
    static std::vector<int> Slots() {
        return {kissa_test::In("shikakePicturePuzzle3x4Pass").begin(),
                kissa_test::In("shikakePicturePuzzle3x4Pass").end()};
    }
    static void SetSlots(std::vector<int> s) {
        std::copy(s.begin(), s.end(), kissa_test::In("shikakePicturePuzzle3x4Pass").begin());
    }
    // Every tile on the board resting on its slot.
    ::testing::AssertionResult AtRest() {
        const std::vector<int> slots = Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == 0) continue;
            const glm::vec3 at = Tile(slots[i])->transform().localPosition();
            if (glm::length(at - Picture::m_PartsPos[i]) > 1e-5f)
                return ::testing::AssertionFailure()
                       << "tile " << slots[i] << " of slot " << i << " stands at (" << at.x << ", " << at.y
                       << ", " << at.z << ")";
        }
        return ::testing::AssertionSuccess();
    }
    // The taps that finish the picture from a full board, one swap per tile out of place.
    std::vector<std::pair<int, int>> SolvingSwaps() {
        std::vector<int> s = Slots();
        std::vector<std::pair<int, int>> swaps;
        for (int i = 0; i < 11; ++i) {
            if (s[size_t(i)] == i + 1) continue;
            const int j = int(std::find(s.begin(), s.end(), i + 1) - s.begin());
            swaps.push_back({j, i});
            std::swap(s[size_t(i)], s[size_t(j)]);
        }
        return swaps;
    }
};

TEST_F(PictureTest, DispatchTable) {
    using Action = Picture::Tap;
    struct Case {
        const char* name;
        bool solved;
        bool itemSelected;
        int selectCell;  // cell tapped first to select a tile, or -1
        int cell;
        Action action;
        bool sound;
        std::vector<int> slotsAfter;  // empty: as the start order
        std::vector<std::string> messages;
    };
    const std::vector<int> start(kPictureStart.begin(), kPictureStart.end());
    const Case cases[] = {
        {"solved: ignored", true, true, -1, 7, Action::Ignored, false, {}, {}},
        {"cell 3d has no slot", false, true, -1, 11, Action::Ignored, false, {}, {}},
        {"item on the empty slot places the tile",
         false,
         true,
         -1,
         7,
         Action::SetParts,
         true,
         {7, 5, 9, 11, 2, 8, 1, 6, 3, 10, 4},
         {"ItemController.DeleteItem(21)", "RoomController.DispSetItemObj(51)"}},
        {"item on a tile selects it", false, true, -1, 0, Action::SelectParts, true, {}, {}},
        {"empty slot with nothing selected", false, false, -1, 7, Action::SelectParts, false, {}, {}},
        {"a tile with nothing selected", false, false, -1, 2, Action::SelectParts, true, {}, {}},
        {"the selected tile again", false, false, 0, 0, Action::SetNeutralParts, true, {}, {}},
        {"another tile swaps",
         false,
         false,
         0,
         1,
         Action::ChangeParts,
         true,
         {5, 7, 9, 11, 2, 8, 1, 0, 3, 10, 4},
         {}},
        {"an empty cell moves",
         false,
         false,
         0,
         7,
         Action::MoveParts,
         true,
         {0, 5, 9, 11, 2, 8, 1, 7, 3, 10, 4},
         {}},
        {"item and a selection: placed",
         false,
         true,
         0,
         7,
         Action::SetParts,
         true,
         {7, 5, 9, 11, 2, 8, 1, 6, 3, 10, 4},
         {"ItemController.DeleteItem(21)", "RoomController.DispSetItemObj(51)"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::NoSaveGameDataInit();
        AC::eventInfo.fill(false);
        AC::eventInfo[kSolvedEvent] = c.solved;
        AC::itemInfo[kTileItem] = c.itemSelected ? Const::ItemInfo::SELECT_ITEM : Const::ItemInfo::GET_ITEM;
        Tile(6)->setActive(false);
        SceneObject* lock = LockObject(0, "Picture" + std::to_string(n++));
        Picture* pic = Make(lock);
        w.sendMessage(lock, "MoveEnd");
        if (c.selectCell >= 0) {
            const bool item = c.itemSelected;
            AC::itemInfo[kTileItem] = Const::ItemInfo::GET_ITEM;  // select with the item not yet chosen
            Tap(lock, c.selectCell);
            AC::itemInfo[kTileItem] = item ? Const::ItemInfo::SELECT_ITEM : Const::ItemInfo::GET_ITEM;
        }
        notes().clear();
        EXPECT_EQ(pic->Dispatch(c.cell), c.action);
        Tap(lock, c.cell);
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), c.sound ? 1 : 0);
        EXPECT_EQ(Slots(), c.slotsAfter.empty() ? start : c.slotsAfter);
        std::vector<std::string> messages;
        for (const std::string& t : noteTexts())
            if (t.rfind("AudioMixerController", 0) != 0) messages.push_back(t);
        EXPECT_EQ(messages, c.messages);
        const bool placed = c.action == Action::SetParts;
        EXPECT_EQ(AC::eventInfo[kPlacedEvent], placed);
        if (placed) {
            EXPECT_TRUE(Tile(6)->activeSelf());
            EXPECT_EQ(pic->SelectPartsNo(), 0);
        }
        w.advance(0.6);
        EXPECT_TRUE(AtRest() || pic->SelectPartsNo() != 0);
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(PictureTest, TheTileFromTheItemBarAndTheSwapThatFinishesThePicture) {
    SceneObject* lock = LockObject(0);
    Make(lock, true);
    w.sendMessage(lock, "MoveEnd");
    // Before the placement a tile can go into the empty slot; the tile then takes the one left.
    Tap(lock, 0);
    Tap(lock, 7);
    EXPECT_EQ(Slots()[0], 0);
    AC::itemInfo[kTileItem] = Const::ItemInfo::SELECT_ITEM;
    Tap(lock, 2);  // a tile: selected, not placed
    EXPECT_EQ(Slots()[2], 9);
    Tap(lock, 2);
    Tap(lock, 0);
    EXPECT_EQ(Slots()[0], 6);
    EXPECT_EQ(countNotes("ItemController.DeleteItem(21)"), 1);
    EXPECT_TRUE(AC::eventInfo[kPlacedEvent]);
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);

    const auto swaps = SolvingSwaps();
    ASSERT_FALSE(swaps.empty());
    for (size_t i = 0; i < swaps.size(); ++i) {
        Tap(lock, swaps[i].first);
        Tap(lock, swaps[i].second);
        // Solved at the tap of the last swap, before its tweens have run.
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), i + 1 == swaps.size() ? 1 : 0);
    }
    EXPECT_TRUE(AC::eventInfo[kSolvedEvent]);
    EXPECT_EQ(countNotes("PanelWall.UnDispMoveButton"), 1);
    EXPECT_FALSE(GroupShown(lock));
    w.advance(1.05);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton(120)"), 1);
    EXPECT_TRUE(AtRest());
    Tap(lock, 0);  // solved: no more reaction
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), int(5 + 2 * swaps.size()));
}

TEST_F(PictureTest, ButtonsStayAsTheTemplateHasThem) {
    SceneObject* lock = LockObject(0);
    Make(lock);
    EXPECT_TRUE(GroupShown(lock));
    Tap(lock, 0);  // before the camera arrives
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    w.sendMessage(lock, "MoveEnd");
    EXPECT_EQ(countNotes("UIController.DispLockImage(true)"), 1);
}

TEST_F(PictureTest, LeavingMidMotionLeavesEveryTileRestingOnItsSlot) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        double wait;
    };
    const Case cases[] = {
        {"selecting", {0}, 0.1},
        {"selected", {0}, 0.5},
        {"swapping", {0, 1}, 0.2},
        {"moving", {0, 7}, 0.15},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::NoSaveGameDataInit();
        w.frames(1);
        SceneObject* lock = LockObject(0, "Picture" + std::to_string(n++));
        Make(lock);
        w.sendMessage(lock, "MoveEnd");
        for (int cell : c.taps) Tap(lock, cell);
        w.advance(c.wait);
        w.destroy(lock);
        w.advance(1.0);  // no tween left to pull a tile out again
        EXPECT_TRUE(AtRest());
    }
}

// The table is reset at every rebuild; the placement's event and the used item are saved. The
// placed tile must stay on the board or the picture could never be finished.
TEST_F(PictureTest, APlacedTileSurvivesRoomRebuilds) {
    SceneObject* lock = LockObject(0, "First");
    Make(lock);
    w.sendMessage(lock, "MoveEnd");
    AC::itemInfo[kTileItem] = Const::ItemInfo::SELECT_ITEM;
    Tap(lock, 7);
    AC::itemInfo[kTileItem] = Const::ItemInfo::DELETE_ITEM;  // the item bar used it up
    Tap(lock, 4);
    Tap(lock, 0);  // a swap the reset will undo
    w.advance(0.6);
    w.destroy(lock);
    w.frames(1);

    AC::NoSaveGameDataInit();
    w.frames(1);
    std::vector<int> expect(kPictureStart.begin(), kPictureStart.end());
    expect[7] = 6;
    EXPECT_EQ(Slots(), expect);
    EXPECT_TRUE(AtRest());  // and the room shows it so

    SceneObject* again = LockObject(0, "Again");
    Make(again);
    w.sendMessage(again, "MoveEnd");
    for (const auto& [from, to] : SolvingSwaps()) {
        Tap(again, from);
        Tap(again, to);
    }
    EXPECT_TRUE(AC::eventInfo[kSolvedEvent]);
}

// After a restart nothing of the table is known but the saved event: the lock puts the tile back
// when it is created.
TEST_F(PictureTest, AfterARestartTheLockTakesThePlacedTileBack) {
    AC::eventInfo[kPlacedEvent] = true;
    AC::itemInfo[kTileItem] = Const::ItemInfo::DELETE_ITEM;
    Tile(6)->setActive(true);  // the room builder shows it for the event
    Tile(6)->transform().setLocalPosition({5, 5, 5});
    SceneObject* lock = LockObject(0);
    Make(lock);
    EXPECT_EQ(Slots()[7], 6);
    EXPECT_TRUE(AtRest());
}

TEST_F(PictureTest, SettingsOfOtherLengthsAreReportedAndNeverReadPast) {
    SceneObject* lock = LockObject(0);
    Picture* pic = Attach<Picture>(lock, [](Picture& p) {
        p.m_PicturePath = {"frame/p1", "frame/p2", "frame/p3"};
        p.m_SetPartsNo = 7;
        p.m_SetItemNo = 60;
        p.m_SetItemEventNo = 200;
    });
    const std::vector<std::string> faults = pic->ContentFaults();
    auto named = [&](const char* what) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(named("m_PicturePath has 3 entries, 11 expected"));
    EXPECT_TRUE(named("m_SetPartsNo 7 lies on the board from the start"));
    EXPECT_TRUE(named("m_SetItemNo 60"));
    EXPECT_TRUE(named("m_SetItemEventNo 200"));
    for (int cell = 0; cell < 12; ++cell) Tap(lock, cell);  // tiles without objects: only the table moves
    w.advance(0.6);
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 11);
}

}  // namespace
}  // namespace kissa::test
