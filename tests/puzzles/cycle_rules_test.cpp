// The wrap and cycle rules of every wheel-like lock kind in one table: the stored value a
// cell starts from, and what the cell shows after each tap, read off the widget's own
// display or the room prop it moves.
#include "puzzles/frame/cycle_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "puzzles/moji_wheels.h"
#include "puzzles/soroban.h"
#include "puzzles/suji_wheels.h"
#include "puzzles/takasa.h"
#include "puzzles/zukei.h"
#include "tests/puzzles/wheels_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// A value outside the range is first brought to the nearest position and then stepped. 7 of 4
// shows as 3, goes forward to 0 and back to 2, while -2 of 4 shows as 0 and goes back to 3.
TEST(CycleRules, StepsWrapAndValuesPastTheLastShowAsTheLast) {
    struct Case {
        int value, count, shown, forward, back;
    };
    // The rows with a count of 1 and 0 hold the edges: a single position steps onto itself, and an
    // empty cycle gives 0 throughout, with no division by the count.
    const Case cases[] = {
        {0, 10, 0, 1, 9}, {9, 10, 9, 0, 8}, {5, 5, 4, 0, 3}, {7, 4, 3, 0, 2},
        {-2, 4, 0, 1, 3}, {0, 1, 0, 0, 0},  {3, 0, 0, 0, 0}, {25, 26, 25, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.count));
        EXPECT_EQ(ShownPosition(c.value, c.count), c.shown);
        EXPECT_EQ(StepForward(c.value, c.count), c.forward);
        EXPECT_EQ(StepBack(c.value, c.count), c.back);
    }
}

// Each kind has its own buttons, display and stored array. A Rig hides these behind two closures,
// so one loop can drive them all.
class KindCycleTest : public PuzzleTest {
protected:
    // One cell of one widget: tap it, read what it shows.
    struct Rig {
        std::function<void()> tap;
        // Reads the display or the prop afresh at each call, so the test checks what the player
        // sees and not the stored value.
        std::function<std::string()> shown;
        double settle = 0.0;  // time a tap takes to show (pushes and moves)
    };

    // Makes a room prop with the tag that the widget is given in m_Tag. The widget's paths are
    // then relative to this prop: btn1 stands for Desk/btn1.
    SceneObject* Holder(const std::string& name, const std::string& tag) {
        SceneObject* h = Prop(name);
        h->setTag(tag);
        return h;
    }
};

// Each row stores a value, builds a lock that picks it up, and taps one button past the end of its
// cycle. To add a kind, add a row; the loop at the bottom knows nothing about the widgets.
TEST_F(KindCycleTest, EveryKindStepsAndWrapsByItsOwnRule) {
    struct Case {
        const char* kind;
        // Runs after the reset and before the widget is made. An empty one leaves the cell at the
        // reset value, 0.
        std::function<void()> start;  // the value left in the shared array
        std::function<Rig(SceneObject* lock)> make;
        // The first entry is what shows after the first tap, so it is already one step on from the
        // stored value.
        std::vector<std::string> shown;  // after each tap
    };
    // Names each sprite by its index, so the name read off the cell tells the position: R11 is the
    // twelfth.
    auto sprites = [](const std::string& prefix, int n) {
        std::vector<engine::SpriteRef> s;
        for (int i = 0; i < n; ++i) s.push_back({prefix + std::to_string(i)});
        return s;
    };
    const Case cases[] = {
        {"digits 9 -> 0",
         [] { kissa_test::In("shikakeSuji4Pass")[0] = 7; },
         [this](SceneObject* lock) {
             AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 4);
             // The answers in this table only fill the setting. No row presses OK, so they are not
             // compared with anything.
             auto* wgt = Attach<UnitShikakeSuji4>(lock, [](auto& x) { x.m_Answer = "0000"; });
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [lock] { return TextAt(lock, "GrpTextObj/Text1"); }};
         },
         {"8", "9", "0", "1"}},
        {"numerals 11 -> 0",
         [] { kissa_test::In("shikakeRomanSuji4Pass")[1] = 10; },
         [this, sprites](SceneObject* lock) {
             // Twelve sprites make the cycle 0 to 11. From the stored 10 the taps give 11, then 0,
             // then 1.
             AddCells<engine::Image>(w, lock, "GrpRomanSuji", "Image", 4);
             auto* wgt = Attach<UnitShikakeRomanSuji4>(
                 lock, [&](auto& x) { x.m_RomanSujiSprite = sprites("R", 12); });
             return Rig{[wgt] { Tap(wgt, "OnButton2"); },
                        [lock] { return SpriteAt(lock, "GrpRomanSuji/Image2"); }};
         },
         {"R11", "R0", "R1"}},
        {"capitals, next letter: Z -> A",
         [] { kissa_test::In("shikakeMoji4Pass")[2] = 24; },
         [this](SceneObject* lock) {
             // Letters are stored by their index, so 24 is Y and the first tap shows Z. The down
             // button goes to the next letter and the up button to the previous one.
             AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 4);
             auto* wgt = Attach<UnitShikakeMoji4>(lock, [](auto& x) { x.m_Answer = "AAAA"; });
             return Rig{[wgt] { Tap(wgt, "OnDownButton3"); },
                        [lock] { return TextAt(lock, "GrpTextObj/Text3"); }};
         },
         {"Z", "A", "B"}},
        {"capitals, previous letter: A -> Z",
         [] { kissa_test::In("shikakeMoji5Pass")[4] = 1; },
         [this](SceneObject* lock) {
             // The stored 1 is B in the fifth cell. One step back reaches A, and the next wraps to
             // Z.
             AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 5);
             auto* wgt = Attach<UnitShikakeMoji5>(lock, [](auto& x) { x.m_Answer = "AAAAA"; });
             return Rig{[wgt] { Tap(wgt, "OnUpButton5"); },
                        [lock] { return TextAt(lock, "GrpTextObj/Text5"); }};
         },
         {"A", "Z", "Y"}},
        {"small letters, previous letter: a -> z",
         [] {},
         [this](SceneObject* lock) {
             // Nothing is stored, so the cell starts at a and the very first step back has to
             // wrap.
             AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 3);
             auto* wgt = Attach<UnitShikakeMoji3>(lock, [](auto& x) {
                 x.m_Answer = "aaa";
                 // Same widget and same stored indexes as for capitals; this setting only changes
                 // the letters shown.
                 x.m_OnKomoji = true;
             });
             return Rig{[wgt] { Tap(wgt, "OnUpButton1"); },
                        [lock] { return TextAt(lock, "GrpTextObj/Text1"); }};
         },
         {"z", "y"}},
        {"small letters, next letter: z -> a",
         [] { kissa_test::In("shikakeMoji3Pass")[0] = 25; },
         [this](SceneObject* lock) {
             // Index 25 is the last letter, so the first tap wraps.
             AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 3);
             auto* wgt = Attach<UnitShikakeMoji3>(lock, [](auto& x) {
                 x.m_Answer = "aaa";
                 x.m_OnKomoji = true;
             });
             return Rig{[wgt] { Tap(wgt, "OnDownButton1"); },
                        [lock] { return TextAt(lock, "GrpTextObj/Text1"); }};
         },
         {"a", "b"}},
        {"shapes, a cycle of four",
         [] { kissa_test::In("shikakeZukei4Pass")[3] = 2; },
         [this, sprites](SceneObject* lock) {
             AddCells<engine::Image>(w, lock, "GrpZukei", "Image", 4);
             auto* wgt = Attach<UnitShikakeZukei4>(lock, [&](auto& x) { x.m_ZukeiSprite = sprites("S", 4); });
             return Rig{[wgt] { Tap(wgt, "OnButton4"); },
                        [lock] { return SpriteAt(lock, "GrpZukei/Image4"); }};
         },
         {"S3", "S0", "S1"}},
        {"shapes, a cycle of one",
         [] {},
         [this, sprites](SceneObject* lock) {
             // With a single sprite the step wraps onto itself. A tap must leave S0 in place and
             // not look for a second sprite.
             AddCells<engine::Image>(w, lock, "GrpZukei", "Image", 3);
             auto* wgt = Attach<UnitShikakeZukei3>(lock, [&](auto& x) { x.m_ZukeiSprite = sprites("S", 1); });
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [lock] { return SpriteAt(lock, "GrpZukei/Image1"); }};
         },
         {"S0", "S0"}},
        {"shapes, a cell's own set of two",
         [] {},
         [this, sprites](SceneObject* lock) {
             AddCells<engine::Image>(w, lock, "GrpZukei", "Image", 4);
             auto* wgt = Attach<UnitShikakeZukeiSuji2x2>(lock, [&](auto& x) {
                 // The first two cells have sets of different lengths. Button 2 must cycle by the
                 // length of its own set, 2. With the first cell's 3 it would go on to a third
                 // position after B1 and not back to B0.
                 x.m_ZukeiSprite[0] = sprites("A", 3);
                 x.m_ZukeiSprite[1] = sprites("B", 2);
             });
             return Rig{[wgt] { Tap(wgt, "OnButton2"); },
                        [lock] { return SpriteAt(lock, "GrpZukei/Image2"); }};
         },
         {"B1", "B0", "B1"}},
        {"shapes, a value past the cycle (left by a longer one)",
         [] { kissa_test::In("shikakeZukei2x2Pass")[0] = 5; },
         [this, sprites](SceneObject* lock) {
             // The stored 5 counts as the last of the four, 3, so one tap wraps to S0. Taking the
             // remainder instead would give 5 + 1 = 6, and 6 mod 4 = 2, which is S2.
             AddCells<engine::Image>(w, lock, "GrpZukei", "Image", 4);
             auto* wgt =
                 Attach<UnitShikakeZukei2x2>(lock, [&](auto& x) { x.m_ZukeiSprite = sprites("S", 4); });
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [lock] { return SpriteAt(lock, "GrpZukei/Image1"); }};
         },
         {"S0", "S1"}},
        {"rotations",
         [] {},
         [this](SceneObject* lock) {
             AddCells<engine::Image>(w, lock, "GrpZukei", "Image", 4);
             auto* wgt = Attach<UnitShikakeZukeiKaiten4>(lock);
             // The cell can be held by pointer because the lock lives until the row's last
             // reading.
             SceneObject* cell = lock->find("GrpZukei/Image1");
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [cell] {
                            // Rounding can turn an angle just under 360 into 360, so the remainder
                            // is taken afterwards to make it read 0. Each tap turns the cell a
                            // quarter back: 270, 180, 90, 0.
                            const long z = std::lround(cell->transform().localEulerAngles().z);  // 0..360
                            return std::to_string(z % 360);
                        }};
         },
         {"270", "180", "90", "0"}},
        {"gauge of four marks",
         [] { kissa_test::In("shikakeTakasa4Pass")[0] = 3; },
         [this](SceneObject* lock) {
             // The pushed buttons are props of the room under the tagged holder, while the marks
             // below belong to the lock's own screen.
             Holder("Desk", "DeskTag");
             for (int i = 1; i <= 4; ++i) Prop("Desk/btn" + std::to_string(i));
             std::vector<engine::ObjectRef> marks;
             SceneObject* gauge = w.createObject("GrpMemori", lock);
             // The marks are handed over as object handles and not by path, so they can all share
             // one name.
             for (int i = 0; i < 4; ++i)
                 marks.push_back({"", engine::ObjectHandle(w.createObject("m", gauge))});
             auto* wgt = Attach<UnitShikakeTakasa4>(lock, [&](auto& x) {
                 x.m_Tag = "DeskTag";
                 x.m_ButtonPass[0] = "btn1";
                 x.m_ButtonPass[1] = "btn2";
                 x.m_ButtonPass[2] = "btn3";
                 x.m_ButtonPass[3] = "btn4";
                 // Only the first column gets marks, because only its button is tapped.
                 x.m_MemoriObj[0] = marks;
             });
             // The list of marks is captured by value, since it is local to this function and the
             // Rig is used after it returns.
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [marks] {
                            // The gauge shows its value as the number of lit marks. Four marks
                            // therefore have five states, 0 to 4, and the stored 3 goes to 4, then
                            // 0, then 1.
                            int lit = 0;
                            for (auto& m : marks) lit += m.get()->activeSelf();
                            return std::to_string(lit);
                        },
                        0.12};
         },
         {"4", "0", "1"}},
        {"gauge of five marks",
         [] { kissa_test::In("shikakeTakasa5Pass")[4] = 4; },
         [this](SceneObject* lock) {
             // The same rule with one mark more: six states, 0 to 5, tried on the last column. The
             // 5 it can reach is what the knobs row further down starts from.
             Holder("Shelf", "ShelfTag");
             for (int i = 1; i <= 5; ++i) Prop("Shelf/btn" + std::to_string(i));
             std::vector<engine::ObjectRef> marks;
             SceneObject* gauge = w.createObject("GrpMemori", lock);
             for (int i = 0; i < 5; ++i)
                 marks.push_back({"", engine::ObjectHandle(w.createObject("m", gauge))});
             auto* wgt = Attach<UnitShikakeTakasa5>(lock, [&](auto& x) {
                 x.m_Tag = "ShelfTag";
                 x.m_ButtonPass[0] = "btn1";
                 x.m_ButtonPass[1] = "btn2";
                 x.m_ButtonPass[2] = "btn3";
                 x.m_ButtonPass[3] = "btn4";
                 x.m_ButtonPass[4] = "btn5";
                 x.m_MemoriObj[4] = marks;
             });
             return Rig{[wgt] { Tap(wgt, "OnButton5"); },
                        [marks] {
                            int lit = 0;
                            for (auto& m : marks) lit += m.get()->activeSelf();
                            return std::to_string(lit);
                        },
                        0.12};
         },
         {"5", "0", "1"}},
        {"level objects",
         [] { kissa_test::In("shikakeTakasa4Pass")[1] = 3; },
         [this](SceneObject* lock) {
             // This kind uses the same stored array as the gauge of four marks. It has the same
             // five states too, but shows one object for the level and none at 0.
             Holder("Cups", "CupsTag");
             std::vector<std::string> paths;
             for (int i = 1; i <= 4; ++i) {
                 Prop("Cups/col2/level" + std::to_string(i));
                 paths.push_back("col2/level" + std::to_string(i));
             }
             Attach<UnitShikakeTakasaObj4>(lock, [&](auto& x) {
                 x.m_Tag = "CupsTag";
                 x.m_ObjPass[1] = paths;
             });
             SceneObject* col = room->find("Cups/col2");
             auto* wgt = lock->getComponent<UnitShikakeTakasaObj4>();
             return Rig{[wgt] { Tap(wgt, "OnButton2"); },
                        [col] {
                            // Joins the names of all active objects, so a level left on beside the
                            // new one would show up as two names and fail the row.
                            std::string s;
                            for (auto& c : col->children())
                                if (c->activeSelf()) s += c->name();
                            return s.empty() ? std::string("none") : s;
                        }};
         },
         {"level4", "none", "level1"}},
        {"knobs after the gauge lock left a 5",
         [] { kissa_test::In("shikakeTakasa5Pass")[2] = 5; },
         [this](SceneObject* lock) {
             // The knobs share their array with the gauge of five marks but have only five
             // positions, 0 to 4. A 5 left by the gauge counts as the last, so the first tap
             // brings the knob to position 0 and the second to 0.012.
             Holder("Oven", "OvenTag");
             std::vector<std::string> paths;
             for (int i = 1; i <= 5; ++i) {
                 Prop("Oven/knob" + std::to_string(i));
                 paths.push_back("knob" + std::to_string(i));
             }
             auto* wgt = Attach<UnitShikakeTakasaObj5>(lock, [&](auto& x) {
                 x.m_Tag = "OvenTag";
                 // One path for each knob, unlike the level objects, which take a list for each
                 // column.
                 x.m_ObjPass = paths;
                 x.IdoHoko = UnitShikakeTakasaObj5::Hoko::y;
                 x.m_TakasaPos = {0.f, 0.012f, 0.024f, 0.036f, 0.048f};
             });
             // Knob 3, button 3 and index 2 of the array are the same cell.
             SceneObject* knob = room->find("Oven/knob3");
             // The position is compared as text with three decimals, enough to tell the 0.012
             // steps apart. The settle time lets the knob finish moving first.
             return Rig{[wgt] { Tap(wgt, "OnButton3"); },
                        [knob] { return Fixed3(knob->transform().localPosition().y); }, 0.25};
         },
         {"0.000", "0.012"}},
        {"beads",
         [] { kissa_test::In("shikakeSoroban5x3Pass")[0] = 4; },
         [this](SceneObject* lock) {
             Holder("Abacus", "AbacusTag");
             std::vector<std::string> paths;
             for (int i = 1; i <= 5; ++i) {
                 Prop("Abacus/rod1/bead" + std::to_string(i));
                 paths.push_back("bead" + std::to_string(i));
             }
             auto* wgt = Attach<UnitShikakeSoroban5x3>(lock, [&](auto& x) {
                 x.m_Tag = "AbacusTag";
                 // The common path goes in front of each bead's path, so bead1 is looked up as
                 // rod1/bead1 under the tagged holder.
                 x.m_ObjKyotsuPass = "rod1/";
                 x.m_ObjPass[0] = paths;
                 // All beads rest at 0 and are raised to 1, which lets the reading below tell the
                 // two apart at 0.5.
                 x.m_KomaMaePos = {0.f, 0.f, 0.f, 0.f, 0.f};
                 x.m_KomaAtoPos = {1.f, 1.f, 1.f, 1.f, 1.f};
             });
             SceneObject* rod = room->find("Abacus/rod1");
             return Rig{[wgt] { Tap(wgt, "OnButton1"); },
                        [rod] {
                            // A rod shows its value as the number of raised beads. Five beads give
                            // six states, so the stored 4 goes to 5, then 0, then 1.
                            int up = 0;
                            for (auto& b : rod->children()) up += b->transform().localPosition().y > 0.5f;
                            return std::to_string(up);
                        },
                        0.25};
         },
         {"5", "0", "1"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The order matters. The reset clears what the row before left in the shared arrays, then
        // the row stores its value, then the widget is made. A reset after the store would wipe
        // the value.
        AC::NoSaveGameDataInit();
        c.start();
        SceneObject* lock = LockObject(0, "Lock" + std::to_string(++n));
        Rig rig = c.make(lock);
        w.frames(1);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            rig.tap();
            // Only pushed or moved props need time. Read too early, they would still be on their
            // way from the old position.
            if (rig.settle > 0) w.advance(rig.settle);
            EXPECT_EQ(rig.shown(), c.shown[i]) << "after tap " << i + 1;
        }
        // The lock goes before the next row resets and reuses the arrays, as several kinds share
        // one.
        w.destroy(lock);
        w.frames(1);
    }
}

}  // namespace
}  // namespace kissa::test
