// The abacus: bead moves per count, quick taps, the check, and beads that follow the counts
// when the room is rebuilt.
#include "puzzles/soroban.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/wheels_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// Bead k (from 0) rests at y = k / 10 and counts at y = 1 + k / 10.
float Mae(int k) {
    // Resting heights run from 0 to 0.4 and counted ones from 1 to 1.4, so the two ranges never
    // overlap and a bead's height alone tells which place it is in.
    return 0.1f * float(k);
}
float Ato(int k) {
    return 1.f + 0.1f * float(k);
}

// Builds three rods of five beads in the room, while each lock goes under the screen. The beads
// thus outlive any one lock, which the tests on leaving and returning rely on.
class SorobanTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        Prop("Shop")->setTag("ShopController");
        for (int r = 1; r <= 3; ++r)
            for (int k = 0; k < 5; ++k)
                Prop("Shop/abacus/rod" + std::to_string(r) + "/bead" + std::to_string(k + 1),
                     {0.f, Mae(k), 0.f});
    }
    // Each call makes a lock object with a name of its own over the same fifteen beads, so a
    // second call in one test stands for a later visit. The settings are filled in before the
    // widget is attached, as its creation already uses them.
    UnitShikakeSoroban5x3* Abacus(std::vector<int> ango = {0, 0, 0}) {
        SceneObject* lock = LockObject(0, "Abacus" + std::to_string(++made));
        return Attach<UnitShikakeSoroban5x3>(lock, [&](UnitShikakeSoroban5x3& x) {
            x.m_Tag = "ShopController";
            x.m_ObjKyotsuPass = "abacus/";
            for (int k = 1; k <= 5; ++k) {
                x.m_ObjPass[0][size_t(k - 1)] = "rod1/bead" + std::to_string(k);
                x.m_ObjPass[1][size_t(k - 1)] = "rod2/bead" + std::to_string(k);
                x.m_ObjPass[2][size_t(k - 1)] = "rod3/bead" + std::to_string(k);
            }
            for (int k = 0; k < 5; ++k) {
                // The same helpers give the widget its places and Rod() its expected heights, so
                // the two can't drift apart.
                x.m_KomaMaePos[size_t(k)] = Mae(k);
                x.m_KomaAtoPos[size_t(k)] = Ato(k);
            }
            x.m_Answer = ango;
        });
    }
    float BeadY(int rod, int bead) const {
        // The result of find is used unchecked: rod must be 1 to 3 and bead 1 to 5.
        return room->find("Shop/abacus/rod" + std::to_string(rod) + "/bead" + std::to_string(bead))
            ->transform()
            .localPosition()
            .y;
    }
    // "u" for a bead at its counted place, "d" at rest, "m" between.
    std::string Rod(int rod) const {
        std::string s;
        for (int k = 0; k < 5; ++k) {
            const float y = BeadY(rod, k + 1);
            // The tolerance absorbs float rounding only. A bead a tenth of a second into its move
            // is far outside it and reads as 'm'.
            s += std::abs(y - Ato(k)) < 1e-4f ? 'u' : std::abs(y - Mae(k)) < 1e-4f ? 'd' : 'm';
        }
        return s;
    }
    int made = 0;
};

TEST_F(SorobanTest, EachTapCountsOneBeadUpAndTheSixthSendsTheRodHome) {
    UnitShikakeSoroban5x3* abacus = Abacus();
    const char* after[] = {"udddd", "uuddd", "uuudd", "uuuud", "uuuuu"};
    for (const char* want : after) {
        Tap(abacus, "OnButton2");
        w.advance(0.1);
        // 0.1 s is halfway through the move; the 0.12 s that follow bring it to 0.22 s, just past
        // the end.
        EXPECT_NE(Rod(2).find('m'), std::string::npos);  // moving over 0.2 s
        w.advance(0.12);
        EXPECT_EQ(Rod(2), want);
    }
    // The list counts rods from 0, so entry 1 is the rod that OnButton2 moves.
    EXPECT_EQ(kissa_test::In("shikakeSoroban5x3Pass")[1], 5);
    Tap(abacus, "OnButton2");
    // The count wraps from 5 to 0 at the tap itself, before the beads have begun to travel.
    EXPECT_EQ(kissa_test::In("shikakeSoroban5x3Pass")[1], 0);
    w.advance(0.1);
    EXPECT_EQ(Rod(2), "mmmmm");  // all five together
    w.advance(0.12);
    EXPECT_EQ(Rod(2), "ddddd");
    EXPECT_EQ(Rod(1), "ddddd");
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 6);
}

TEST_F(SorobanTest, QuickTapsMoveTwoBeadsEachOverItsOwnTime) {
    UnitShikakeSoroban5x3* abacus = Abacus();
    Tap(abacus, "OnButton1");
    w.advance(0.05);
    Tap(abacus, "OnButton1");
    w.advance(0.17);
    // At 0.22 s the first bead has finished its 0.2 s, but the second has had only 0.17 s.
    EXPECT_EQ(Rod(1), "umddd");  // the second started 0.05 s later
    w.advance(0.05);
    EXPECT_EQ(Rod(1), "uuddd");
}

TEST_F(SorobanTest, TheCountsAreCheckedAndAWrongAnswerMovesNothing) {
    UnitShikakeSoroban5x3* abacus = Abacus({2, 0, 1});
    abacus->m_OnHint = true;
    abacus->m_HintNo = {9};
    Tap(abacus, "OnButton1");
    Tap(abacus, "OnButton1");
    Tap(abacus, "OnButton3");
    w.advance(0.3);
    AC::eventInfo[9] = false;
    // The counts are 2, 0, 1 and match the answer here, so the unset event 9 alone causes this
    // refusal.
    abacus->OnOKButton();                             // gate closed
    // Six taps take rod 2 through 1 to 5 and back to 0, which leaves its part of the answer right.
    for (int i = 0; i < 6; ++i) Tap(abacus, "OnButton2");  // past 5 back to 0
    w.advance(0.3);
    Tap(abacus, "OnButton3");  // wrong: rod 3 at 2
    w.advance(0.3);
    AC::eventInfo[9] = true;
    abacus->OnOKButton();
    // One key sound for the closed gate and one for the wrong count; neither check moved a bead or
    // reset a count.
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 2);
    EXPECT_EQ(Rod(1) + Rod(2) + Rod(3),
              "uuddd"
              "ddddd"
              "uuddd");
    // Rod 3 goes 3, 4, 5, 0, 1 and ends on the count the answer asks for.
    for (int i = 0; i < 5; ++i) Tap(abacus, "OnButton3");  // 2 -> 1 by way of 0
    w.advance(0.3);
    abacus->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

TEST_F(SorobanTest, BeadsFollowTheCountsWhenTheRoomIsRebuilt) {
    UnitShikakeSoroban5x3* abacus = Abacus();
    for (int i = 0; i < 3; ++i) Tap(abacus, "OnButton1");
    Tap(abacus, "OnButton3");
    w.advance(0.3);
    EXPECT_EQ(Rod(1) + Rod(3),
              "uuudd"
              "udddd");
    // Destroys the lock alone; the beads hang under the room and stay where they were.
    w.destroy(abacus->gameObject());
    w.frames(1);
    EXPECT_EQ(Rod(1), "uuudd");  // the room keeps the beads between visits

    AC::NoSaveGameDataInit();  // the room is rebuilt: the counts go to 0
    // One frame is enough: the beads are put home at once rather than moved over 0.2 s.
    w.frames(1);
    EXPECT_EQ(Rod(1) + Rod(3),
              "ddddd"
              "ddddd");  // no lock on screen, and the beads went home

    UnitShikakeSoroban5x3* again = Abacus();
    Tap(again, "OnButton1");
    w.advance(0.3);
    // One bead up shows that the new lock counts from 0 and not from the 3 of the earlier visit.
    EXPECT_EQ(Rod(1), "udddd");
}

TEST_F(SorobanTest, BeadsMovedByOthersAreLaidOutFromTheCountsOnTheNextVisit) {
    // Sets the counts while the beads still rest where SetUp put them. No time passes before the
    // check, so attaching the widget must lay them out by itself.
    kissa_test::SetIn("shikakeSoroban5x3Pass", {2, 0, 5});
    Abacus();
    EXPECT_EQ(Rod(1) + Rod(2) + Rod(3),
              "uuddd"
              "ddddd"
              "uuuuu");
}

// Rod 1 gets two bead paths, rods 2 and 3 get none of their own, and there is one counted place
// and one answer entry.
TEST_F(SorobanTest, ShortListsReadNothingPastTheirEnd) {
    SceneObject* lock = LockObject(0, "Short");
    auto* abacus = Attach<UnitShikakeSoroban5x3>(lock, [](UnitShikakeSoroban5x3& x) {
        x.m_Tag = "ShopController";
        x.m_ObjKyotsuPass = "abacus/";
        x.m_ObjPass[0] = {"rod1/bead1", "rod1/bead2"};
        x.m_KomaAtoPos = {Ato(0)};
        x.m_Answer = {3};
    });
    // Six taps run the count through 1 to 5 and back to 0, past the end of both the path list and
    // the place list.
    for (int i = 0; i < 6; ++i) Tap(abacus, "OnButton1");
    abacus->OnOKButton();
    w.advance(0.3);
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);

    // The same kinds of damage, given as content. Lists left out of the JSON are judged by their
    // defaults, hence five empty paths for rods 2 and 3. Entries are numbered from 0, so the 6 is
    // m_Ango[1].
    auto faults = ShikakeComponentFaults(engine::Json::parse(R"({"type": "UnitShikakeSoroban5x3",
        "m_Tag": "ShopController", "m_Obj1Pass": ["a", "b"], "m_KomaAtoPos": [1], "m_Ango": [3, 6]})"),
                                         {});
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "m_Obj1Pass has 2 beads, 5 expected", "m_Obj2Pass has 5 empty paths",
                          "m_Obj3Pass has 5 empty paths", "m_KomaAtoPos has 1 places, 5 expected",
                          "m_Ango has 2 counts, 3 expected: the lock never opens",
                          "m_Ango[1] is 6, outside 0 to 5: the lock never opens"}));
}

}  // namespace
}  // namespace kissa::test
