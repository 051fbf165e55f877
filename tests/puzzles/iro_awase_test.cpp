// Colour-match locks: taps step the shared input and the part's colour through the palette,
// wrong answers only sound, the push and busy of members 3 and 4, bad stored values and
// palettes, and the parts following their input through a room rebuild.
#include "puzzles/iro_awase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/render/shape_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "puzzles/frame/content_checks.h"
#include "puzzles/frame/input_mirror.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::Color32;

// Tap runs this many frames after each message. It has to outlast the push of a lock with
// m_OnMoveButton, or the next tap would arrive while the lock is busy and be dropped.
constexpr int kPushFrames = 7;

// The story's palette: cream white, custard yellow, caramel, strawberry pink, matcha, chocolate.
const std::vector<Color32> kPalette = {{250, 246, 235, 255}, {246, 214, 110, 255}, {170, 100, 40, 255},
                                       {240, 140, 170, 255}, {130, 170, 80, 255},  {80, 45, 25, 255}};
// The colours within a palette must differ, because Shown turns a colour back into its index.
const std::vector<Color32> kPalette3 = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

// Puts the palettes and the coloured parts of all four kinds in the room, so that a test can make,
// destroy and remake locks on the same parts. Tests compare two strings with one digit per part:
// Values for the stored input and Shown for the colours on the parts.
class IroAwaseTest : public PuzzleTest {
protected:
    // The three-part lock takes its colours from ShikakeIroAwaseColor3, the six- and eight-part
    // locks from ShikakeIroAwaseColor. The four-part lock brings its own in Make. The palettes
    // must be in place before a lock is made.
    void SetUp() override {
        PuzzleTest::SetUp();
        room->addComponent<ShikakeIroAwaseColor>()->m_Color = kPalette;
        room->addComponent<ShikakeIroAwaseColor3>()->m_Color = kPalette3;
        // Each kind colours parts of its own.
        for (int n : {3, 4, 6, 8})
            for (int i = 1; i <= n; ++i) Prop(PartPath(n, i))->addComponent<engine::ShapeRenderer>();
    }
    // Both numbers go into the path and i counts from 1 like the OnButton messages, so PartPath(4,
    // 2) is "hako4/button2".
    static std::string PartPath(int n, int i) {
        return "hako" + std::to_string(n) + "/button" + std::to_string(i);
    }

    // A lock of N parts on the parts of its kind.
    ShikakeIroAwaseLock* Make(int n, const std::vector<int>& answer, bool push = false) {
        paths.clear();
        for (int i = 1; i <= n; ++i) paths.push_back(PartPath(n, i));
        engine::SceneObject* lock = LockObject(0);
        // Event 12 is shared by every lock made here, so eventInfo[12] tells whether a lock
        // opened. A test that makes several locks has to clear it in between.
        auto common = [&](ShikakeIroAwaseLock& c) {
            c.m_Answer = answer;
            c.m_EventNo = 12;
        };
        // Each kind is a class with its own m_ButtonPass, so the fields are filled per type. The
        // push argument reaches kinds 3 and 4 and is ignored for the others. The default branch
        // reads paths[0] to paths[7], so n must be 8 there.
        switch (n) {
            case 3:
                return Attach<UnitShikakeIroAwase3>(lock, [&](UnitShikakeIroAwase3& c) {
                    common(c);
                    c.m_ButtonPass[0] = paths[0], c.m_ButtonPass[1] = paths[1], c.m_ButtonPass[2] = paths[2];
                    c.m_OnMoveButton = push;
                });
            case 4:
                return Attach<UnitShikakeIroAwase4>(lock, [&](UnitShikakeIroAwase4& c) {
                    common(c);
                    c.m_ButtonPass[0] = paths[0], c.m_ButtonPass[1] = paths[1], c.m_ButtonPass[2] = paths[2];
                    c.m_ButtonPass[3] = paths[3];
                    // None of these colours occurs in kPalette, so a part painted from the room's
                    // palette by mistake would show as "?".
                    c.m_Color = {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}};
                    c.m_OnMoveButton = push;
                    c.OsuHoko = Hoko::back;
                });
            case 6:
                return Attach<UnitShikakeIroAwase6>(lock, [&](UnitShikakeIroAwase6& c) {
                    common(c);
                    c.m_ButtonPass[0] = paths[0], c.m_ButtonPass[1] = paths[1], c.m_ButtonPass[2] = paths[2];
                    c.m_ButtonPass[3] = paths[3], c.m_ButtonPass[4] = paths[4], c.m_ButtonPass[5] = paths[5];
                });
            default:
                return Attach<UnitShikakeIroAwase8>(lock, [&](UnitShikakeIroAwase8& c) {
                    common(c);
                    c.m_ButtonPass[0] = paths[0], c.m_ButtonPass[1] = paths[1], c.m_ButtonPass[2] = paths[2];
                    c.m_ButtonPass[3] = paths[3], c.m_ButtonPass[4] = paths[4], c.m_ButtonPass[5] = paths[5];
                    c.m_ButtonPass[6] = paths[6], c.m_ButtonPass[7] = paths[7];
                });
        }
    }
    // part counts from 1. Frames run after every tap, the last one included, so the lock is idle
    // again when this returns.
    void Tap(ShikakeIroAwaseLock* lock, int part, int times = 1) {
        for (int i = 0; i < times; ++i) {
            w.sendMessage(lock->gameObject(), "OnButton" + std::to_string(part));
            w.frames(kPushFrames);
        }
    }
    // The palette index each part of the lock's kind shows ("?" for no palette colour).
    std::string Shown(const ShikakeIroAwaseLock* lock, size_t n) {
        // Reads the colour from the part's material and not from the lock, so it can disagree with
        // Values when a part was not repainted. With kPalette, a part in caramel gives '2'. The
        // single character per part limits this to palettes of ten colours.
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            const glm::vec4 c = room->find(PartPath(int(n), int(i) + 1))
                                    ->getComponent<engine::Renderer>()
                                    ->sharedMaterial()
                                    .color();
            char shown = '?';
            for (size_t k = 0; k < lock->Palette().size(); ++k)
                if (lock->Palette()[k].toFloat() == c) shown = char('0' + k);
            s += shown;
        }
        return s;
    }
    // Entries are joined without a separator, so the text is unambiguous only while each value is
    // a single digit from 0 to 9.
    static std::string Values(std::span<int> input) {
        std::string s;
        for (int v : input) s += std::to_string(v);
        return s;
    }
    // The frame lets the removal finish before another lock is made on the same parts. The
    // caller's pointer must not be used afterwards.
    void Destroy(ShikakeIroAwaseLock* lock) {
        w.destroy(lock->gameObject());
        w.frames(1);
    }

    // Paths of the lock made last, replaced by each Make; paths[0] belongs to part 1.
    std::vector<std::string> paths;
};

TEST_F(IroAwaseTest, TapsStepTheSharedInputAndTheColour) {
    struct Case {
        int n;
        std::vector<int> taps;  // part numbers
        const char* input;
    };
    const Case cases[] = {
        {3, {1, 2, 2}, "120"},
        {3, {3, 3, 3}, "000"},              // a palette of three wraps after three
        {4, {4, 4, 4, 4, 4}, "0001"},       // its own palette of four
        {6, {1, 1, 1, 1, 1, 1}, "000000"},  // six steps and back
        {6, {6, 5, 5}, "000021"},
        {8, {1, 1, 2, 4, 4, 4, 4, 4, 5, 5, 5, 7, 7, 7, 7, 7, 8, 8, 8, 8}, "21053054"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "IroAwase" << c.n << " " << c.input);
        // The inputs outlive a lock, so each case has to start from zero. Without this the second
        // case would begin at "120" and its three taps on part 3 would end there again instead of
        // at "000".
        AC::NoSaveGameDataInit();
        notes().clear();
        ShikakeIroAwaseLock* lock = Make(c.n, std::vector<int>(size_t(c.n), 0));
        for (int t : c.taps) Tap(lock, t);
        EXPECT_EQ(Values(lock->Input()), c.input);
        EXPECT_EQ(Shown(lock, size_t(c.n)), c.input);
        // One sound per tap, also for the taps that wrap back to colour 0.
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), int(c.taps.size()));
        Destroy(lock);
    }
}

TEST_F(IroAwaseTest, TheStoryLockOpensOnTheMenuColours) {
    ShikakeIroAwaseLock* lock = Make(8, {2, 1, 0, 5, 3, 0, 5, 4});
    lock->m_OnHint = true;
    static_cast<UnitShikakeIroAwase8*>(lock)->m_HintNo = {11};
    lock->m_OnMoveScreenAfterUnlock = true;
    lock->m_MoveScreenNo = 611;
    // Each part starts at colour 0, so the number of taps equals the answer's entry: part 4 is
    // tapped five times to reach 5, part 3 not at all.
    for (int part = 1; part <= 8; ++part)
        Tap(lock, part, (std::vector<int>{2, 1, 0, 5, 3, 0, 5, 4})[size_t(part - 1)]);

    // Drops the tap sounds, so that the exact comparison below sees just what the OK button
    // caused.
    notes().clear();
    Send(lock->gameObject(), "OnOKButton");  // menu card not seen yet
    EXPECT_EQ(noteTexts(), (std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"}));
    EXPECT_EQ(Values(lock->Input()), "21053054");  // nothing cleared
    // Event 11 is the one listed in m_HintNo. With it set, the same unchanged input now opens the
    // lock.
    AC::eventInfo[11] = true;
    notes().clear();
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "PanelWall.UnDispMoveButton()"}));
    EXPECT_TRUE(AC::eventInfo[12]);
    // The list above holds no screen change, because the move is sent after a delay; 1.05 s goes
    // just past it.
    w.advance(1.05);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton(611)"), 1);
}

TEST_F(IroAwaseTest, AWrongAnswerOnlySounds) {
    // One tap gives 1 0 0 against the answer 1 1 1. The input and colours must survive the failed
    // check, so the player can go on from there.
    ShikakeIroAwaseLock* lock = Make(3, {1, 1, 1});
    Tap(lock, 1);
    notes().clear();
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_EQ(noteTexts(), (std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"}));
    EXPECT_EQ(Values(lock->Input()), "100");
    EXPECT_EQ(Shown(lock, 3), "100");
}

TEST_F(IroAwaseTest, AnswersCompareTheirFirstNEntries) {
    struct Case {
        std::vector<int> answer;
        bool opens;
    };
    // The input stays 0 0 0 throughout. A fourth entry, 2, is ignored by a three-part lock, an
    // answer of two entries cannot match, and 9 simply differs from 0.
    const Case cases[] = {{{0, 0, 0}, true}, {{0, 0, 0, 2}, true}, {{0, 0}, false}, {{0, 0, 9}, false}};
    for (const Case& c : cases) {
        // The first two cases set event 12; left set, it would make the two refusals look like
        // openings.
        AC::eventInfo.fill(false);
        ShikakeIroAwaseLock* lock = Make(3, c.answer);
        Send(lock->gameObject(), "OnOKButton");
        EXPECT_EQ(AC::eventInfo[12], c.opens) << c.answer.size();
        Destroy(lock);
    }
}

TEST_F(IroAwaseTest, ThePushHoldsTapsOnlyWhenSet) {
    ShikakeIroAwaseLock* pushed = Make(4, {0, 0, 0, 0}, true);
    w.sendMessage(pushed->gameObject(), "OnButton1");
    // No frame has run since the first tap, so the push is still under way and this tap is
    // dropped: part 1 ends at 1, not 2.
    w.sendMessage(pushed->gameObject(), "OnButton1");  // during the push
    EXPECT_TRUE(pushed->Busy());
    EXPECT_EQ(Values(pushed->Input()), "1000");  // the colour changed at once
    w.frames(kPushFrames);
    EXPECT_FALSE(pushed->Busy());
    // The push has to bring the part back to its resting place, or repeated taps would shift it.
    EXPECT_EQ(room->find(paths[0])->transform().localPosition(), glm::vec3(0.f));
    Destroy(pushed);

    ShikakeIroAwaseLock* still = Make(4, {0, 0, 0, 0}, false);
    w.sendMessage(still->gameObject(), "OnButton2");
    w.sendMessage(still->gameObject(), "OnButton2");
    EXPECT_FALSE(still->Busy());
    // The 2 shows that both taps counted without a push. The leading 1 is left from the first
    // lock, since both use the same stored input.
    EXPECT_EQ(Values(still->Input()), "1200");
}

TEST_F(IroAwaseTest, ColoursAndInputOutliveTheScreen) {
    ShikakeIroAwaseLock* lock = Make(6, std::vector<int>(6, 0));
    Tap(lock, 2, 3);
    Destroy(lock);
    EXPECT_EQ(Shown(lock = Make(6, std::vector<int>(6, 0)), 6), "030000");
    EXPECT_EQ(Values(lock->Input()), "030000");
    // A part repainted behind the lock's back shows the input again when next created.
    Destroy(lock);
    // This colour is in no palette here, so Shown would give "?" for part 2 if the new lock did
    // not repaint it.
    PaintProp(PropRenderer(room->find(PartPath(6, 2))), {9, 9, 9, 255});
    lock = Make(6, std::vector<int>(6, 0));
    EXPECT_EQ(Shown(lock, 6), "030000");
}

TEST_F(IroAwaseTest, ARoomRebuildRepaintsThePartsAtOnce) {
    ShikakeIroAwaseLock* lock = Make(8, std::vector<int>(8, 0));
    Tap(lock, 1, 2);
    Tap(lock, 8, 5);
    Destroy(lock);
    // Reads the stored input by its name, as the lock that changed it is already gone.
    ASSERT_EQ(Values(kissa_test::In("shikakeIroAwase8Pass")), "20000005");

    AC::NoSaveGameDataInit();  // what the room builder does first
    // The parts get one frame to follow the reset input.
    w.frames(1);
    // No lock is on screen, yet the parts already show what the next lock will check.
    const std::string shown = [&] {
        // Shown needs a lock for its palette, and there is none at this point, so each part is
        // compared with colour 0 directly; "x" marks any other colour.
        std::string s;
        for (size_t i = 0; i < 8; ++i)
            s += room->find(PartPath(8, int(i) + 1))
                             ->getComponent<engine::Renderer>()
                             ->sharedMaterial()
                             .color() == kPalette[0].toFloat()
                     ? "0"
                     : "x";
        return s;
    }();
    EXPECT_EQ(shown, "00000000");
    lock = Make(8, std::vector<int>(8, 0));
    Tap(lock, 3);
    EXPECT_EQ(Shown(lock, 8), "00100000");
}

TEST_F(IroAwaseTest, AStoredIndexBeyondThePaletteIsFoldedBack) {
    // The four-part lock's palette has four colours; an index left by a lock with a longer one.
    kissa_test::SetIn("shikakeIroAwase4Pass", {5, 3, -1, 0});
    // Folding is modulo the four colours with a result that is not negative: 5 becomes 1, -1
    // becomes 3, while 3 and 0 stay. The answer is written in the folded values.
    ShikakeIroAwaseLock* lock = Make(4, {1, 3, 3, 0});
    EXPECT_EQ(Values(lock->Input()), "1330");
    EXPECT_EQ(Shown(lock, 4), "1330");
    EXPECT_TRUE(engine::Log::contains("input 0 held 5, outside the palette of 4; it is now 1"));
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[12]);  // what was shown is what was checked
    // Part 2 stood at 3, the last colour, so one step wraps it to 0.
    Tap(lock, 2);
    EXPECT_EQ(Values(lock->Input()), "1030");
}

TEST_F(IroAwaseTest, AnEmptyOrMissingPaletteReadsNothing) {
    // The six-part lock reads this palette. With no colours to step through, three taps must leave
    // the input at 0.
    room->getComponent<ShikakeIroAwaseColor>()->m_Color.clear();
    ShikakeIroAwaseLock* lock = Make(6, std::vector<int>(6, 0));
    Tap(lock, 1, 3);
    EXPECT_EQ(Values(lock->Input()), "000000");
    EXPECT_TRUE(engine::Log::contains("the palette is empty"));
    Destroy(lock);

    w.destroy(room->getComponent<ShikakeIroAwaseColor3>());
    w.frames(1);
    // Here the whole component is gone, not just its colours, and the message names the component
    // and the tag it was looked for under.
    lock = Make(3, {0, 0, 0});
    Tap(lock, 1);
    EXPECT_TRUE(engine::Log::contains("no ShikakeIroAwaseColor3 on the object tagged \"RoomController\""));
}

TEST_F(IroAwaseTest, ContentFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"type": "UnitShikakeIroAwase8", "m_Kaito": [0, 0, 0]})", "m_Kaito has 3 entries, 8 needed"},
        {R"({"type": "UnitShikakeIroAwase6", "m_Kaito": [0, -1, 0, 0, 0, 0]})",
         "m_Kaito[1] is -1, not a colour index"},
        {R"({"type": "UnitShikakeIroAwase4", "m_Color": []})", "m_Color is empty"},
        {R"({"type": "UnitShikakeIroAwase4", "m_Color": [[1, 1, 1, 255], [2, 2, 2, 255]], "m_Kaito": [0, 2, 0, 0]})",
         "m_Kaito[1] is 2, outside the palette of 2 colours"},
        {R"({"type": "UnitShikakeIroAwase3", "m_Button1Pass": "a", "m_Button2Pass": "", "m_Button3Pass": "c"})",
         "m_Button2Pass is empty"},
        {R"({"type": "UnitShikakeIroAwase3", "OsuHoko": 5})", "not a push direction (0 to 3)"},
        {R"({"type": "UnitShikakeIroAwase8", "m_OnHint": true, "m_HintNo": [11, 200]})", "m_HintNo 200"},
    };
    // The faults are joined and searched for the expected text, so a case still passes when its
    // JSON raises other faults as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string all;
        for (const std::string& f : ShikakeComponentFaults(engine::Json::parse(c.json), {})) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
}

TEST_F(IroAwaseTest, TheValidatorMatchesAnswersWithTheRoomsPalettes) {
    const std::string dir = testing::TempDir() + "iro_awase_content";
    // Clears what an interrupted earlier run may have left, since the validator reads the whole
    // folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/Scenes");
    std::filesystem::create_directories(dir + "/Screen");
    auto write = [&](const std::string& rel, const std::string& text) {
        std::ofstream(dir + "/" + rel) << text;
    };
    // Three colours allow the indices 0 to 2. The answer below therefore first goes out of range
    // at entry 3, which is 5, while entry 1, which is 1, must not be reported.
    write("Scenes/title.json", R"({"roots": [{"name": "Room", "tag": "RoomController", "components": [
        {"type": "ShikakeIroAwaseColor", "m_Color": [[1,1,1,255], [2,2,2,255], [3,3,3,255]]},
        {"type": "ShikakeIroAwaseColor3", "m_Color": []}]}]})");
    write("Screen/Screen610.json",
          R"({"name": "Screen610", "children": [{"name": "Lock", "tag": "UnitShikake",
        "components": [{"type": "UnitShikakeIroAwase8", "m_Kaito": [2, 1, 0, 5, 3, 0, 5, 4]}]}]})");
    // The two four-part locks have palettes of one and two colours. They share one stored input,
    // so an index set on B could lie outside the palette of A.
    write("Screen/Screen611.json", R"({"name": "Screen611", "children": [
        {"name": "A", "components": [{"type": "UnitShikakeIroAwase4", "m_Color": [[1,1,1,255]]}]},
        {"name": "B", "components": [{"type": "UnitShikakeIroAwase4", "m_Color": [[1,1,1,255], [2,2,2,255]]}]}]})");
    engine::Report report;
    engine::validateContent(dir, report);
    auto has = [&](const std::string& s) {
        for (const std::string& e : report.errors())
            if (e.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("m_Kaito[3] is 5, outside the 3 colours of ShikakeIroAwaseColor"))
        << report.errors().size();
    EXPECT_FALSE(has("m_Kaito[1] is 1"));
    EXPECT_TRUE(has("ShikakeIroAwaseColor3: m_Color is empty"));
    EXPECT_TRUE(has("need palettes of one length"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kissa::test
