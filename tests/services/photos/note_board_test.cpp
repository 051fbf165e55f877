// The photo notebook on the built-in game: the mode and slot it opens in, capture, delete, a
// locked thumbnail, the camera button's gate, and the notebook and camera button by screen shape.
#include "services/photos/note_board.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/audio/audio_service.h"
#include "engine/platform/files/data_folder.h"
#include "engine/platform/files/png.h"
#include "engine/platform/screen_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/photos/screen_shot_controller.h"
#include "tests/services/ads/advert_world.h"

namespace kissa::testing {
namespace {

namespace fs = std::filesystem;
using SSC = ScreenShotController;

constexpr const char* kGameUI = "CanvasUI/GameUIObj";
constexpr const char* kCamera = "CanvasUI/GameUIObj/GameScreenShotCanvas/ScreenShotButton";

// The built-in game with adverts on, its photo slots stored as `stored_` with a photo file for
// every slot that holds one, a data folder of its own.
class NotebookWorld : public AdvertWorld {
protected:
    // The process id in the folder's name keeps test programs running side by side apart, and the
    // removal clears what an earlier run with the same id left. For "1110" the files ss1.png,
    // ss2.png and ss3.png are written: file numbers start at 1, slot numbers at 0.
    explicit NotebookWorld(const std::string& stored) {
        dir_ = fs::temp_directory_path() / ("kissa-notebook-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        engine::setDataFolder(dir_);
        store.setString("ThumbnailInfo", stored);
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i] == '1') {
                // A shade per slot, 40, 80, 120 or 160, so that the photos differ in content as
                // well as in name.
                std::vector<uint8_t> rgba(size_t(16) * 8 * 4, uint8_t(40 * (i + 1)));
                EXPECT_TRUE(engine::writePng(dir_ / ("ss" + std::to_string(i + 1) + ".png"), 16, 8, rgba));
            }
    }
    // The capturer goes first, because a test's lambda may refer to locals that ended with the
    // test body. The world is torn down while its data folder is still set, and the folder is
    // deleted last.
    void TearDown() override {
        engine::setScreenCapturer({});
        AdvertWorld::TearDown();
        engine::setDataFolder({});
        fs::remove_all(dir_);
    }

    // The expected template is chosen here from exact screen sizes, apart from the game's own
    // rule. A size not listed falls through to NoteBoard916, so a new tall or wide screen in a
    // test has to be added here.
    std::string Board() const {
        const bool tall = screen_ == glm::ivec2(1080, 2340) || screen_ == glm::ivec2(1080, 2160);
        const char* name = tall                                ? "NoteBoard919"
                           : screen_ == glm::ivec2(1536, 2048) ? "NoteBoard34"
                                                               : "NoteBoard916";
        return std::string("CanvasUI/PanelCanvas/") + name;
    }
    // Null when the notebook is not open; the tests use that to tell whether it was closed.
    NoteBoard* Notebook() const { return get<NoteBoard>(Board()); }
    // The ASSERT ends just this helper, not the test that called it; a failed opening is reported
    // here, and the caller then carries on.
    void OpenNotebook() {
        play();
        tap(kCamera);
        ASSERT_TRUE(Notebook()) << logText();
    }
    // The mode's objects that are shown, "+"-joined.
    std::string Mode() const {
        // The names come out in the order of this list, so an expected string has to keep that
        // order. With the whole board hidden the result is the empty string, which the capture
        // test relies on.
        std::string out;
        for (const char* o : {"PhotoFrameImage", "PhotoFrameWakuImage", "CaptureImage", "CaptureButton",
                              "ReturnButton", "DeleteButton", "FlashImage"})
            if (shown(Board() + "/" + o)) out += (out.empty() ? "" : "+") + std::string(o);
        return out;
    }
    // Per thumbnail: what it shows (P photo, L lock, C camera), and * after the selected one.
    std::string Thumbnails() const {
        // Without this check the frame lookup below would read through a null pointer when the
        // notebook is closed.
        if (!Notebook()) return "no notebook";
        std::string out;
        // For "PC*LL" the first thumbnail shows a photo, the second is empty and selected, and the
        // last two are locked. Since the letters are added independently, a thumbnail wrongly
        // showing two pictures gives an extra letter. Selection is read from the frame's colour.
        for (int k = 1; k <= 4; ++k) {
            const std::string b = Board() + "/ThumbnailButton" + std::to_string(k) + "/";
            out += shown(b + "ThumbnailImage") ? "P" : "";
            out += shown(b + "LockImage") ? "L" : "";
            out += shown(b + "CameraImage") ? "C" : "";
            if (get<engine::Image>(b + "FrameImage")->color() == NoteBoard::CONST_SELECT_COLOR) out += "*";
        }
        return out;
    }
    // Takes a slot number from 0, so the photo under ThumbnailButton3 is Picture(2).
    const engine::SpriteRef& Picture(int slot) {
        return SSC::Find()->GetLoadScreenShot()[size_t(slot)].sprite();
    }
    // The waiting has three stages: the flash and the copy of the screen, then the file written by
    // a worker, then one frame in which the main thread takes the result and updates the slot.
    // Checking before that last frame would still find the old state.
    void TapCaptureAndWait() {
        tap(Board() + "/CaptureButton");
        world.advance(0.15);  // the flash, then the copy at the end of that frame
        ASSERT_TRUE(world.service<engine::Executor>().settle(std::chrono::seconds(10)));
        world.frames(1);
    }

    fs::path dir_;
};

struct OpeningCase {
    // One digit per slot: 1 holds a photo, 0 is open and empty, 2 is locked.
    const char* stored;
    const char* mode;
    const char* thumbnails;
    int shows;  // the slot whose photo the picture area shows, -1 none
};

// GoogleTest finds this by argument type and prints the stored digits in failure messages instead
// of the struct's raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.stored;
}

class NotebookOpeningTest : public NotebookWorld, public ::testing::WithParamInterface<OpeningCase> {
protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so it can
    // already be read while the base class is being constructed.
    NotebookOpeningTest() : NotebookWorld(GetParam().stored) {}
};

TEST_P(NotebookOpeningTest, ModeAndSlot) {
    const OpeningCase& c = GetParam();
    OpenNotebook();
    EXPECT_EQ(Mode(), c.mode);
    EXPECT_EQ(Thumbnails(), c.thumbnails);
    // In capture mode there is no photo to compare, which the table marks with -1.
    if (c.shows >= 0) {
        EXPECT_EQ(get<engine::Image>(Board() + "/CaptureImage")->sprite().path, Picture(c.shows).path);
    }
}

// The notebook opens on the first empty slot, in capture mode. With "1022" that is the second
// slot. When no slot is empty, as with "1122" or "1111", it opens on the first photo in view mode.
// Locked slots are not chosen in either case. The test names become S1022 and so on.
INSTANTIATE_TEST_SUITE_P(
    Slots, NotebookOpeningTest,
    ::testing::Values(
        OpeningCase{"1022", "PhotoFrameWakuImage+CaptureButton+ReturnButton", "PC*LL", -1},
        OpeningCase{"1122", "PhotoFrameImage+CaptureImage+ReturnButton+DeleteButton", "P*PLL", 0},
        OpeningCase{"1111", "PhotoFrameImage+CaptureImage+ReturnButton+DeleteButton", "P*PPP", 0},
        OpeningCase{"0000", "PhotoFrameWakuImage+CaptureButton+ReturnButton", "C*CCC", -1}),
    [](const ::testing::TestParamInfo<OpeningCase>& i) { return std::string("S") + i.param.stored; });

class NotebookTest : public NotebookWorld {
protected:
    // Three photos and one empty slot at the end: the notebook opens in capture mode on the last
    // slot, while the others can be viewed and deleted.
    NotebookTest() : NotebookWorld("1110") {}
};

// The same objects are checked before and after, so a control that the notebook hides but forgets
// to bring back is caught. The move lock has to follow them both ways.
TEST_F(NotebookTest, OpeningHidesTheGameControlsAndReturnBringsThemBack) {
    OpenNotebook();
    EXPECT_FALSE(shown(std::string(kGameUI) + "/GameUICanvas"));
    EXPECT_FALSE(shown(std::string(kGameUI) + "/GameScreenShotCanvas"));
    EXPECT_FALSE(shown(std::string(kGameUI) + "/GameUIItemCanvas/ItemObj"));
    EXPECT_TRUE(ApplicationController::onMoveLock);
    tap(Board() + "/ReturnButton");
    EXPECT_EQ(Notebook(), nullptr);
    EXPECT_TRUE(shown(std::string(kGameUI) + "/GameUICanvas"));
    EXPECT_TRUE(shown(kCamera));
    EXPECT_TRUE(shown(std::string(kGameUI) + "/GameUIItemCanvas/ItemObj"));
    EXPECT_FALSE(ApplicationController::onMoveLock);
}

TEST_F(NotebookTest, ACaptureHidesTheBoardFromThePhotoAndShowsItInViewMode) {
    std::string modeAtCapture;
    // The capturer stands in for the real screen copy and notes what the board shows at the very
    // moment of the copy. It returns an even grey picture of the screen's size.
    engine::setScreenCapturer([this, &modeAtCapture] {
        modeAtCapture = Mode();
        return std::optional<engine::ImageRGBA>(
            engine::ImageRGBA{1080, 1920, std::vector<uint8_t>(size_t(1080) * 1920 * 4, 90)});
    });
    store.setInt("SoundOn", 0);  // the game's sound is off: the shutter still sounds
    OpenNotebook();
    ASSERT_EQ(Thumbnails(), "PPPC*");
    // The handler is called directly, twice with no frame between, because the button is hidden
    // after the first call. The log count below shows that just one of the two calls led to a
    // capture.
    world.sendMessage(find(Board()), "OnCaptureButton");
    world.sendMessage(find(Board()), "OnCaptureButton");  // a second tap falls in the busy time
    // The controls vanish within the call itself; the flash is hidden later, before the copy is
    // made.
    EXPECT_EQ(Mode(), "FlashImage");
    world.advance(0.15);
    ASSERT_TRUE(world.service<engine::Executor>().settle(std::chrono::seconds(10)));
    world.frames(1);
    EXPECT_EQ(modeAtCapture, "") << "neither the controls nor the flash are in the photo";
    // Each matching log line adds one, since true converts to 1.
    int captures = 0;
    for (const auto& l : engine::Log::lines()) captures += l.text.starts_with("CaptureScreen width = ");
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(Mode(), "PhotoFrameImage+CaptureImage+ReturnButton+DeleteButton");
    // The new photo stays selected, so the board shows the picture just taken.
    EXPECT_EQ(Thumbnails(), "PPPP*");
    EXPECT_EQ(store.getString("ThumbnailInfo"), "1111");
    EXPECT_EQ(get<engine::Image>(Board() + "/ThumbnailButton4/ThumbnailImage")->sprite().path,
              Picture(3).path);
    const auto* photo = SSC::Find()->GetLoadScreenShot()[3].pixels();
    ASSERT_TRUE(photo);
    // The photo is a strip of the screen, not the whole of it: 0.61 of 1920 is 1171.2, cut to 1171
    // whole rows.
    EXPECT_EQ(glm::ivec2(photo->width, photo->height), glm::ivec2(1080, 1171));
    bool shutter = false;
    // The sound has to come from the board and be unmuted; an entry that merely names the right
    // clip is not enough.
    for (const auto& e : world.service<engine::AudioService>().entries("play"))
        shutter |= e.clip == "Sound/Se/ShutterSound" && e.source == Board() && !e.mute;
    EXPECT_TRUE(shutter) << "from the board's own audio source";
}

// Slots count from 0 here, so slot two is the third thumbnail and its file is ss3.png.
TEST_F(NotebookTest, DeletingThePhotoOfSlotTwoLeavesItSelectedInCaptureMode) {
    OpenNotebook();
    tap(Board() + "/ThumbnailButton3");
    EXPECT_EQ(Mode(), "PhotoFrameImage+CaptureImage+ReturnButton+DeleteButton");
    EXPECT_EQ(get<engine::Image>(Board() + "/CaptureImage")->sprite().path, Picture(2).path);
    tap(Board() + "/DeleteButton");
    EXPECT_EQ(Mode(), "PhotoFrameWakuImage+CaptureButton+ReturnButton");
    // The emptied slot keeps the selection, and the mode changes to capture because it has no
    // photo to show any more.
    EXPECT_EQ(Thumbnails(), "PPC*C");
    EXPECT_EQ(store.getString("ThumbnailInfo"), "1100");
    EXPECT_FALSE(fs::exists(dir_ / "ss3.png"));
    EXPECT_TRUE(fs::exists(dir_ / "ss1.png") && fs::exists(dir_ / "ss2.png"));
    // Slots two and three are both empty now. A result of "1110" rather than "1101" shows where
    // the new photo went.
    TapCaptureAndWait();
    EXPECT_EQ(store.getString("ThumbnailInfo"), "1110") << "the next capture goes into the selected slot";
}

class LockedNotebookTest : public NotebookWorld {
protected:
    // Two open, empty slots and two locked ones: the notebook can be opened, and a locked
    // thumbnail can be tapped.
    LockedNotebookTest() : NotebookWorld("0022") {}
};

TEST_F(LockedNotebookTest, ALockedThumbnailClosesTheNotebookForTheGateBoard) {
    OpenNotebook();
    tap(Board() + "/ThumbnailButton3");
    // The notebook must be gone and the game controls back, or the gate board would lie over a
    // game still locked.
    EXPECT_EQ(Notebook(), nullptr);
    EXPECT_TRUE(shown(std::string(kGameUI) + "/GameUICanvas"));
    EXPECT_TRUE(shown(kCamera));
    EXPECT_FALSE(ApplicationController::onMoveLock);
    auto* text = get<engine::Text>("CanvasUI/PanelCanvas/WatchAdsScreenShotBoard/Text");
    ASSERT_TRUE(text);
    // The term is the text's key, so the check does not depend on the language. It differs from
    // the one the camera button uses in the all-locked test, which tells the two ways to this
    // board apart.
    EXPECT_EQ(text->term(), "WatchAdsSSThumbnailUnlock");
}

class AllLockedTest : public NotebookWorld {
protected:
    // With no open slot and no photo, the notebook would have nothing to offer.
    AllLockedTest() : NotebookWorld("2222") {}
};

TEST_F(AllLockedTest, TheCameraButtonOpensTheGateBoardAndNothingElse) {
    play();
    tap(kCamera);
    EXPECT_EQ(Notebook(), nullptr);
    auto* text = get<engine::Text>("CanvasUI/PanelCanvas/WatchAdsScreenShotBoard/Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->term(), "WatchAdsScreenShot");
    // The controls stay visible and the move lock stays off, since the notebook was not opened on
    // the way.
    EXPECT_TRUE(shown(std::string(kGameUI) + "/GameUICanvas"));
    EXPECT_FALSE(ApplicationController::onMoveLock);
}

// The notebook and the camera button's place by the screen's shape, in canvas units: the shape's
// place scaled from its layout units, pulled in from the right edge of a 9:16-wide canvas.
struct ShapeCase {
    int w, h;
    glm::vec2 camera;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

class NotebookShapeTest : public NotebookWorld, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // The screen is set in the constructor, so it is in place before SetUp and the test body run.
    // Board() derives the expected template name from the same value.
    NotebookShapeTest() : NotebookWorld("0022") { screen_ = {GetParam().w, GetParam().h}; }
};

TEST_P(NotebookShapeTest, TemplateAndCameraButton) {
    play();
    const glm::vec3 at = find(kCamera)->transform().localPosition();
    // Only x and y are compared; the depth is not part of the rule.
    EXPECT_EQ(glm::vec2(at.x, at.y), GetParam().camera);
    tap(kCamera);
    // Board() names the template this shape should get, so finding the notebook under that path
    // proves the choice.
    EXPECT_TRUE(Notebook()) << Board();
}

// Both tall screens share one place, 100 units higher than at 9:16. The 3:4 screen keeps the
// height of 836 but lies 180 units further right, at 620 instead of 440, because its canvas is
// wider.
INSTANTIATE_TEST_SUITE_P(Screens, NotebookShapeTest,
                         ::testing::Values(ShapeCase{1080, 1920, {440, 836}},
                                           ShapeCase{1080, 2340, {440, 936}},
                                           ShapeCase{1080, 2160, {440, 936}},
                                           ShapeCase{1536, 2048, {620, 836}}),
                         [](const ::testing::TestParamInfo<ShapeCase>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace kissa::testing
