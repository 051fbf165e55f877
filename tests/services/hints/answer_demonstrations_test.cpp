// The answers that show their solution on the room, and the two hints that act on it: each
// puts the room into the solved state for its pages and leaves the room exactly as it found it
// (the room's whole state dumped before and after), whatever the player had entered.
#include "services/hints/answer_demonstrations.h"

#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "engine/render/renderer.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/iro_awase.h"
#include "tests/services/hints/hints_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// Adds to the hint fixture what the demonstrations need: reading a piece's colour or angles, and
// disturbing the room first. The tests dump the room, open a page, look at the props, close it and
// compare with a new dump; the tablet test instead follows one object from page to page.
class AnswerDemonstrationTest : public HintsWorld {
protected:
    // Converted to whole 8-bit channels, so that the checks can compare colours exactly instead of
    // within a tolerance.
    engine::Color32 colourOf(const std::string& path) const {
        return ToColor32(room(path.c_str())->getComponent<engine::Renderer>()->sharedMaterial().color());
    }
    glm::vec3 eulerOf(const std::string& path) const {
        return room(path.c_str())->transform().localEulerAngles();
    }
    // The room as the restore leaves it (working buttons hidden behind their decoration), with
    // what the player may have left on the lock's props before asking for the answer.
    void scramble() {
        // With both button groups hidden, answers 8 and 12 have to show them for their pages and
        // hide them again at the close.
        room("Shop/shop_regi_button")->setActive(false);
        room("Shop/shop_hondana_hako_futa/hondana_hako_button")->setActive(false);
        // Each key gets its own red, from 20 on key 1 to 180 on key 9, which still fits a byte. A
        // restore that mixed up the keys or gave them one common colour would therefore differ
        // from the dump.
        for (int i = 1; i <= 9; ++i)
            PaintProp(room(("Shop/shop_regi_button/shop_regi_button" + std::to_string(i)).c_str())
                          ->getComponent<engine::Renderer>(),
                      {uint8_t(i * 20), 7, 9, 255});
        // Answer 42 sets only the height of a knob. Knob 3 starts from a height a player could
        // have left, and its x of 0.1 must come through untouched.
        room("Cafe2F/cafe2f_oven_switch/cafe2f_oven_switch3")
            ->transform()
            .setLocalPosition({0.1f, 0.036f, 0.2f});
        // The orange die is turned about y, the same axis answer 58 turns it on, so the restore
        // has to bring back 90 and not some resting angle.
        room("Shop/shop_saikoro_yukidaruma/shop_saikoro_orange")->transform().setLocalEulerAngles({0, 90, 0});
    }
};

// Compares each axis within 0.01 and does not wrap around, so 359.999 and 0 count as different. It
// suits angles that read back in the same form as the expected ones; the dials and dice are
// compared as rotations instead.
bool nearAngles(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-2f));
}

TEST_F(AnswerDemonstrationTest, EachSolvedStateShowsAndTheRoomComesBackAsItWas) {
    const std::string keys = "Shop/shop_regi_button/shop_regi_button";
    const std::string lid = "Shop/shop_hondana_hako_futa/";
    const std::string knob = "Cafe2F/cafe2f_oven_switch/cafe2f_oven_switch";
    const std::string dial = "Cafe2F/cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial";
    const std::string die = "Shop/shop_saikoro_yukidaruma/shop_saikoro_";
    struct Case {
        int number;
        std::function<void()> solved;  // checks the room while the answer shows
    };
    // The checks hold the path strings above by reference, which is sound because both live until
    // the test ends.
    const std::vector<Case> cases{
        {8,
         [&] {
             // The decoration gives way to the working buttons while the answer shows, the reverse
             // of the state scramble() sets up.
             EXPECT_FALSE(room("Shop/NoBakeStaticObj/shop_regi_button_GRP")->activeSelf());
             EXPECT_TRUE(room("Shop/shop_regi_button")->activeSelf());
             // The pattern counts from 0 and the keys are named from 1, so entry 4 belongs to
             // shop_regi_button5.
             for (int i = 0; i < 9; ++i)
                 EXPECT_EQ(colourOf(keys + std::to_string(i + 1)),
                           Answer8::SOLVED_PATTERN[size_t(i)] ? Answer8::m_OnColor : Answer8::m_OffColor)
                     << "key " << i + 1;
         }},
        {12,
         [&] {
             // SOLVED_COLOURS holds positions in the puzzle's own palette, not colours, so the
             // palette is taken from the component in the room.
             const auto& palette =
                 world.findWithTag("RoomController")->getComponent<ShikakeIroAwaseColor>()->m_Color;
             EXPECT_FALSE(room((lid + "hondana_hako_buttonGRP").c_str())->activeSelf());
             // The order has to match SOLVED_COLOURS: entry 0 is 1U, entry 1 is 1D, entry 2 is 2U,
             // and so on.
             const char* parts[] = {"1U", "1D", "2U", "2D", "3U", "3D", "4U", "4D"};
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(colourOf(lid + "hondana_hako_button/hondana_hako_button" + parts[i]),
                           palette[size_t(Answer12::SOLVED_COLOURS[size_t(i)])])
                     << parts[i];
         }},
        {23,
         [&] {
             EXPECT_TRUE(nearAngles(eulerOf("Shop/shop_jigsaw_picture_door"), kJigsawPictureDoorOpenEuler));
         }},
        {42,
         [&] {
             for (int i = 0; i < 5; ++i) {
                 const glm::vec3 p =
                     room((knob + std::to_string(i + 1)).c_str())->transform().localPosition();
                 EXPECT_NEAR(p.y, Answer42::m_KaitoYPos[size_t(i)], 1e-6f) << "knob " << i + 1;
                 EXPECT_NEAR(p.x, 0.1f, 1e-6f) << "x and z stay";
             }
             // The knobs are moved under a parent that stays inactive; the demonstration must not
             // switch it on.
             EXPECT_FALSE(room("Cafe2F/cafe2f_oven_switch")->activeSelf()) << "a hidden switch stays hidden";
         }},
        {47,
         [&] {
             for (int i = 0; i < 4; ++i) {
                 // Compared as quaternions, because one rotation can read back as different Euler
                 // angles. The absolute value is needed since q and -q are the same rotation, and
                 // 1e-5 on the dot product allows roughly half a degree.
                 const glm::quat want = engine::quatFromEuler({Answer47::SOLVED_ANGLES[size_t(i)], 0, 0});
                 EXPECT_NEAR(
                     std::abs(glm::dot(
                         room((dial + std::to_string(i + 1)).c_str())->transform().localRotation(), want)),
                     1.f, 1e-5f)
                     << "dial " << i + 1;
             }
         }},
        {58,
         [&] {
             const char* dice[] = {"red1", "red2", "green1", "green2", "orange", "blue1", "blue2"};
             for (int i = 0; i < 7; ++i) {
                 // The dice turn about y where the dials turn about x, and the names must stand in
                 // the order of SOLVED_ANGLES.
                 const glm::quat want = engine::quatFromEuler({0, Answer58::SOLVED_ANGLES[size_t(i)], 0});
                 EXPECT_NEAR(
                     std::abs(glm::dot(room((die + dice[i]).c_str())->transform().localRotation(), want)),
                     1.f, 1e-5f)
                     << dice[i];
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.number));
        // The dump has to come after the scramble and before the board opens: the disturbed room
        // is the state to be given back, not the room as it was built.
        scramble();
        const std::string before = roomState();
        PageWalker* w = walker(openAnswer(c.number));
        ASSERT_NE(w, nullptr) << logText();
        c.solved();
        tapOn(w, "HintRightButton");
        c.solved();  // the solved state stays on every page
        tapOn(w, "HintCloseButton");
        world.frames(1);
        // Comparing the list of changes makes a failure name what was left different, instead of
        // printing two whole dumps.
        EXPECT_EQ(roomChanges(before, roomState()), "");
        EXPECT_FALSE(engine::Log::contains("no \"")) << logText();
    }
}

TEST_F(AnswerDemonstrationTest, TheUpstairsGateHintKeepsThePictureDoorOpenAndShutsItAgain) {
    const std::string before = roomState();
    PageWalker* w = walker(openHint(23));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_TRUE(nearAngles(eulerOf("Shop/shop_jigsaw_picture_door"), kJigsawPictureDoorOpenEuler));
    tapOn(w, "HintRightButton");
    EXPECT_TRUE(nearAngles(eulerOf("Shop/shop_jigsaw_picture_door"), kJigsawPictureDoorOpenEuler));
    tapOn(w, "HintCloseButton");
    EXPECT_EQ(roomChanges(before, roomState()), "");
}

TEST_F(AnswerDemonstrationTest, TheTabletHintShowsTheTabletOnItsFirstThreePagesOnly) {
    PageWalker* w = walker(openHint(54));
    ASSERT_NE(w, nullptr) << logText();
    engine::SceneObject* tablet = room("Cafe2F/NoBakeStaticObj/cafe2f_tablet");
    // Entry i is page i + 1.
    const bool shownOn[] = {true, true, true, false, false, false};  // page 6 leaves it as page 5 did
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tablet->activeSelf(), shownOn[i]) << "page " << i + 1;
        // Five taps for six pages, so the walker is still on page 6 after the loop and the three
        // taps to the left lead to 5, 4 and 3.
        if (i < 5) tapOn(w, "HintRightButton");
    }
    tapOn(w, "HintLeftButton");
    tapOn(w, "HintLeftButton");
    tapOn(w, "HintLeftButton");
    EXPECT_TRUE(tablet->activeSelf()) << "page 3 again";
    // Goes on to page 4, where the tablet is hidden. Closing from page 3 would prove nothing, as
    // the tablet is already showing there.
    tapOn(w, "HintRightButton");
    tapOn(w, "HintCloseButton");
    EXPECT_TRUE(tablet->activeSelf()) << "the close shows it";
}

TEST_F(AnswerDemonstrationTest, AMissingRoomObjectIsLoggedAndTheRestStillShows) {
    scramble();
    // The key is gone before the dump is taken, so its absence is no change, and the restore too
    // has to cope without it.
    world.destroy(room("Shop/shop_regi_button/shop_regi_button5"));
    world.frames(1);
    const std::string before = roomState();
    PageWalker* w = walker(openAnswer(8));
    ASSERT_NE(w, nullptr) << logText();
    EXPECT_TRUE(engine::Log::contains("no renderer on \"shop_regi_button/shop_regi_button5\""));
    EXPECT_EQ(colourOf("Shop/shop_regi_button/shop_regi_button1"), Answer8::m_OnColor);
    tapOn(w, "HintCloseButton");
    world.frames(1);
    EXPECT_EQ(roomChanges(before, roomState()), "");
}

}  // namespace
}  // namespace kissa::testing
