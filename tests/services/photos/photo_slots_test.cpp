// The photo manager on its own: the capture strip by screen shape, the stored slot states and
// their damaged forms, start-up with and without photo files, unlocks, capture and delete with
// the files they leave, and a crash between a photo's file and its slot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/files/data_folder.h"
#include "engine/platform/files/files.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/threads/executor.h"
#include "services/photos/screen_shot_controller.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using AC = ApplicationController;
using SSC = ScreenShotController;

// The states in memory, which may differ from the stored text: start-up corrects them by the files
// it finds without rewriting the key.
std::string states() {
    return SSC::ThumbnailInfoString(SSC::m_ThumbnailInfo);
}

TEST(PhotoStrip, SizesPerScreen) {
    struct Case {
        int w, h;
        int flag;
        float rectY;
        int height;  // of the photo, whole pixels
    };
    // The start and height of the strip are fractions of the screen's height. Tall screens start
    // at 0.28 and take 0.56: for 2340 that is 655.2 and 1310.4. 3:4 screens start at 0.29 and take
    // 0.61, and the others start at 0.30 and take 0.61. The sideways screen still goes by its
    // height: 0.29 of 1500 is 435.
    const Case cases[] = {
        {1080, 2340, SSC::CONST_ASPECT_919, 655.2f, 1310},  // 9:19
        {1080, 1920, SSC::CONST_ASPECT_916, 576.f, 1171},   // no aspect class
        {1536, 2048, SSC::CONST_ASPECT_34, 593.92f, 1249},  // 3:4
        {1080, 2160, SSC::CONST_ASPECT_919, 604.8f, 1209},  // 1:2
        {1200, 1720, SSC::CONST_ASPECT_34, 498.8f, 1049},   // 41:59
        {2000, 1500, SSC::CONST_ASPECT_34, 435.f, 915},     // 3:4 held sideways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const SSC::Strip s = SSC::StripFor(c.w, c.h);
        EXPECT_EQ(s.aspectSizeFlag, c.flag);
        // The start keeps its fraction, so it is compared with a small tolerance, while the height
        // is cut to whole pixels first: 1310.4 counts as 1310.
        EXPECT_NEAR(s.rectY, c.rectY, 0.01);
        EXPECT_EQ(int(s.height), c.height);
    }
}

TEST(PhotoSlotStates, StoredValues) {
    struct Case {
        const char* stored;
        const char* want;  // nullptr: damaged
    };
    // A valid text has exactly four digits from 0 to 2, and after a locked slot there may be
    // locked slots only. So "1112" is accepted, while "2200" and "0202" are damaged because an
    // open slot follows a locked one.
    const Case cases[] = {
        {"1022", "1022"},   {"0000", "0000"},  {"2222", "2222"},  {"1112", "1112"},
        {"0222", "0222"},   {"2200", nullptr}, {"0202", nullptr}, {"12", nullptr},
        {"10222", nullptr}, {"10x2", nullptr}, {"", nullptr},     {"1 22", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        std::string why;
        auto got = SSC::ParseThumbnailInfo(c.stored, why);
        // Must stop the case on a mismatch, since the result is dereferenced below.
        ASSERT_EQ(got.has_value(), c.want != nullptr);
        if (got) {
            EXPECT_EQ(SSC::ThumbnailInfoString(*got), c.want);
        } else {
            // A rejected text has to come with a reason, not just an empty result.
            EXPECT_FALSE(why.empty());
        }
    }
}

// A photo manager started in a world of its own, as the main scene starts it, on a store in
// memory and a data folder of its own.
class PhotoSlotsTest : public ::testing::Test {
protected:
    // The controller's states are static and outlive a test, so they are reset before anything is
    // started. Store, data folder and screen are set before Start makes a world, so that start-up
    // already reads from them.
    void SetUp() override {
        AC::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        // Process id and test name together keep the folder apart from those of other tests and of
        // programs running at the same time.
        dir = fs::temp_directory_path() / ("kissa-photos-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::setDataFolder(dir);
        engine::setScreenSize({1080, 1920});
    }
    // The world goes first, while the store and folder it uses are still in place. The engine
    // holds a plain pointer to the store member, so that has to be cleared before the fixture is
    // destroyed.
    void TearDown() override {
        world.reset();
        engine::setScreenCapturer({});
        engine::setStore(nullptr);
        engine::setDataFolder({});
        engine::setDebugBuild(false);
        fs::remove_all(dir);
        AC::resetState();
    }
    // Replaces any world still standing, so a reference returned earlier is no longer valid. The
    // one frame lets the controller start and read its slots and files before the caller looks at
    // them.
    SSC& Start() {
        world.emplace();
        // With results held back, a worker's finished photo waits for the next frame. That gives
        // the tests a fixed point between the file being written and the slot being changed.
        engine::executor().setHoldResults(true);
        engine::SceneObject* o = world->createObject("ScreenShotController");
        o->setTag("ScreenShotController");
        SSC* c = o->addComponent<SSC>();
        world->frames(1);
        return *c;
    }
    // The game killed: the world goes without handing over what workers finished, and what
    // was not flushed is lost.
    void Crash() {
        // The world goes before the unflushed writes are dropped, so anything written while it is
        // taken down is lost too.
        world.reset();
        store.dropUnflushed();
    }
    // A photo file of the given size, as an earlier capture left it.
    void PutPhoto(const std::string& name, int w = 8, int h = 4) {
        // The folder may not exist at this point, as the start-up cases delete it, so this counts
        // on writePng to create it.
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 200);
        ASSERT_TRUE(engine::writePng(dir / name, w, h, rgba));
    }
    // Captures into a slot and waits for the photo's file: the picture the callback got.
    std::optional<glm::ivec2> Capture(SSC& c, int slot) {
        // An empty result means that the callback came with no picture. The separate flag tells
        // that from a callback that did not come at all, which is a failure in itself.
        std::optional<glm::ivec2> got;
        bool called = false;
        // The lambda refers to locals of this function, so the callback has to come before it
        // returns; the settling and the second frame see to that.
        c.CaptureScreenShot(slot, [&](const engine::RuntimePicture* p) {
            called = true;
            if (p) got = p->size();
        });
        world->frames(1);  // the copy at the end of the frame, the file on a worker
        EXPECT_TRUE(engine::executor().settle(std::chrono::seconds(10)));
        world->frames(1);
        EXPECT_TRUE(called);
        return got;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        // A capture may have failed before the folder was made; that counts as no files rather
        // than an error.
        if (fs::exists(dir))
            for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to be comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    engine::MemoryStore store;
    std::optional<engine::World> world;
    fs::path dir;
};

TEST_F(PhotoSlotsTest, StartUp) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool debugBuild;
        std::vector<std::string> photos;  // files present ("bad:" + name: not a PNG)
        const char* states;               // after start-up
        std::optional<std::string> storedAfter;
        const char* logged;  // a fragment of the log, or ""
    };
    // Files correct the open slots in memory: "1022" without ss1.png starts as 0022, and "0022"
    // with ss2.png starts as 0122. The stored text is left alone in both. Locked slots stay locked
    // even when a file exists, and a damaged text locks them all. A debug build opens the slots
    // and does store that, as "0000".
    const Case cases[] = {
        {"first run", std::nullopt, false, {"ss1.png"}, "2222", std::nullopt, ""},
        {"a photo and an empty slot", "1022", false, {"ss1.png"}, "1022", "1022", "thumbnailInfo = 1 0 2 2"},
        {"a photo file removed", "1022", false, {}, "0022", "1022", "thumbnailInfo = 0 0 2 2"},
        {"a file with no digit for it", "0022", false, {"ss2.png"}, "0122", "0022", ""},
        {"damaged key",
         "2200",
         false,
         {"ss1.png"},
         "2222",
         "2200",
         "\"ThumbnailInfo\" = \"2200\" is damaged"},
        {"not a picture", "1122", false, {"ss1.png", "bad:ss2.png"}, "1022", "1122", "is no picture"},
        {"debug build", "2222", true, {"ss2.png"}, "0100", "0000", "thumbnailInfo = 0 1 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so files, keys and log lines of the previous case
        // are cleared by hand. A leftover log line could otherwise satisfy the next case.
        fs::remove_all(dir);
        store.deleteAll();
        engine::Log::clear();
        if (c.stored) store.setString("ThumbnailInfo", *c.stored);
        for (const std::string& p : c.photos) {
            if (p.starts_with("bad:")) {
                fs::create_directories(dir);
                std::string why;
                ASSERT_TRUE(engine::writeFileDurablyQuietly(dir / p.substr(4), "not a png", why));
            } else {
                PutPhoto(p);
            }
        }
        // Both flags are set before Start, because the slots are opened for a debug build during
        // start-up.
        engine::setDebugBuild(c.debugBuild);
        AC::onDebugMode = c.debugBuild;
        SSC& ssc = Start();
        EXPECT_EQ(states(), c.states);
        // On a first run the slots are locked in memory, but no key may be written.
        EXPECT_EQ(store.hasKey("ThumbnailInfo"), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(store.getString("ThumbnailInfo"), *c.storedAfter);
        }
        if (*c.logged) {
            EXPECT_TRUE(engine::Log::contains(c.logged)) << c.logged;
        }
        for (int i = 0; i < SSC::SLOT_COUNT; ++i)
            EXPECT_EQ(ssc.GetLoadScreenShot()[size_t(i)].empty(),
                      SSC::m_ThumbnailInfo[size_t(i)] != SSC::CONST_PIC_ARI)
                << "slot " << i << " holds a picture exactly when it holds a photo";
        if (!c.stored) {
            EXPECT_FALSE(engine::Log::contains("file path = ")) << "all locked: no file is looked at";
        }
        // Put back here so that a case added after the debug one starts as a normal build.
        engine::setDebugBuild(false);
        AC::onDebugMode = false;
    }
}

TEST_F(PhotoSlotsTest, UnlocksCapturesAndDeletesChangeTheStoredStates) {
    SSC& c = Start();
    EXPECT_EQ(states(), "2222");
    EXPECT_FALSE(store.hasKey("ThumbnailInfo"));
    std::vector<std::string> stored;
    // The first reward opens two slots and the next two open one each: 2222, 0022, 0002, 0000. The
    // fourth finds nothing locked and must not write.
    for (int reward = 0; reward < 4; ++reward) {
        // Clearing the journal makes the counts below belong to this one reward.
        store.clearJournal();
        c.UnlockScreenShot();
        stored.push_back(store.getString("ThumbnailInfo"));
        if (reward < 3) {
            // An unlock is flushed at once, so a reward is not lost if the game is killed right
            // after it.
            EXPECT_GT(store.flushes(), 0);
        } else {
            EXPECT_EQ(store.writes("ThumbnailInfo"), 0) << "nothing left to unlock: nothing written";
        }
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"0022", "0002", "0000", "0000"}));
    ASSERT_TRUE(Capture(c, 1));
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0100");
    ASSERT_TRUE(Capture(c, 3));
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0101");
    bool deleted = false;
    // Slot 1 is ss2.png. Afterwards just the photo of slot 3, ss4.png, may remain, and the other
    // slot states are untouched.
    c.DeleteFile(1, [&] { deleted = true; });
    EXPECT_TRUE(deleted) << "before DeleteFile returns";
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0001");
    EXPECT_EQ(files(), std::vector<std::string>{"ss4.png"});
}

TEST_F(PhotoSlotsTest, ACaptureIsTheStripOfTheScreenInRgb) {
    // A screen whose every row says how high it is, counted from the bottom.
    engine::setScreenSize({1080, 2340});
    // The height of a row can reach 2339, too much for one byte, so red holds the low byte and
    // green the high one. Height 655 becomes red 143 and green 2, since 2 * 256 + 143 = 655. Alpha
    // is 0 on purpose: the saved photo has to be opaque all the same.
    engine::setScreenCapturer([] {
        engine::ImageRGBA s{1080, 2340, std::vector<uint8_t>(size_t(1080) * 2340 * 4)};
        for (int row = 0; row < s.height; ++row) {
            // Rows are stored from the top down, while the strip is measured from the bottom up.
            const int fromBottom = s.height - 1 - row;
            for (int x = 0; x < s.width; ++x) {
                uint8_t* p = &s.pixels[(size_t(row) * size_t(s.width) + size_t(x)) * 4];
                p[0] = uint8_t(fromBottom & 0xff);
                p[1] = uint8_t(fromBottom >> 8);
                p[2] = 9;
                p[3] = 0;
            }
        }
        return std::optional<engine::ImageRGBA>(s);
    });
    AC::noAds = true;  // every slot open
    SSC& c = Start();
    EXPECT_EQ(Capture(c, 2), glm::ivec2(1080, 1310));
    EXPECT_EQ(files(), std::vector<std::string>{"ss3.png"}) << "no temporary file is left";
    // The raw bytes are needed because readPng gives back four channels whatever the file holds.
    auto bytes = engine::readFileBytes(dir / "ss3.png");
    ASSERT_TRUE(bytes);
    // In a PNG the signature takes 8 bytes, the first chunk's length and type 8 more, width and
    // height another 8, and the bit depth one. Byte 25 is therefore the colour type, and 2 means
    // RGB without alpha.
    EXPECT_EQ(uint8_t((*bytes)[25]), 2) << "24-bit RGB";
    auto png = engine::readPng(dir / "ss3.png");
    ASSERT_TRUE(png);
    ASSERT_EQ(glm::ivec2(png->width, png->height), glm::ivec2(1080, 1310));
    // Reverses the coding above: red plus green times 256 gives the height of the row on the
    // original screen.
    auto heightAt = [&](int row) {
        const uint8_t* p = &png->pixels[size_t(row) * size_t(png->width) * 4];
        return int(p[0]) | int(p[1]) << 8;
    };
    EXPECT_EQ(heightAt(png->height - 1), 655) << "the strip starts 655.2 pixels above the bottom";
    // The photo's top row is the highest one, 655 + 1310 - 1 = 1964. Together with the bottom row
    // this shows that the strip is neither shifted nor upside down.
    EXPECT_EQ(heightAt(0), 655 + 1310 - 1);
    EXPECT_EQ(png->pixels[3], 255) << "opaque";
    EXPECT_TRUE(engine::Log::contains("CaptureScreen width = 1080, height = 1310.4"));
    EXPECT_TRUE(engine::Log::contains("image_path = " + (dir / "ss3.png").string()));
}

TEST_F(PhotoSlotsTest, AFailedWriteLeavesTheSlotAsItWas) {
    AC::noAds = true;
    SSC& c = Start();
    // Made after Start, so start-up does not come across it. A file cannot take the place of a
    // folder, so the write fails on any platform and without changing permissions.
    fs::create_directories(dir / "ss1.png");  // a folder where the photo should go
    EXPECT_EQ(Capture(c, 0), std::nullopt);
    // The slot is still open and empty, so another capture into it stays possible.
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0000");
    EXPECT_TRUE(engine::Log::contains("the photo of slot 0 was not kept"));
}

TEST_F(PhotoSlotsTest, ACrashBetweenThePhotoAndItsSlotLeavesNoSlotNamingAMissingPicture) {
    store.setString("ThumbnailInfo", "0022");
    // Flushed, so that this text survives the crash below and can be told from anything written
    // later.
    store.flush();
    SSC& c = Start();
    // A capture needs no callback; null is accepted.
    c.CaptureScreenShot(0, nullptr);
    // One frame makes the copy and hands it to the worker. There is no second frame, so the
    // finished file is not reported back and the slot keeps its old state.
    world->frames(1);
    ASSERT_TRUE(engine::executor().settle(std::chrono::seconds(10)));
    ASSERT_TRUE(fs::exists(dir / "ss1.png")) << "the file is written before the slot";
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0022");
    // From here on the first controller is gone and its reference must not be used.
    Crash();

    // Same store and same folder, but a new world: this is the next start of the game.
    SSC& again = Start();
    EXPECT_EQ(store.getString("ThumbnailInfo"), "0022");
    // Start-up finds ss1.png for the open slot and counts it as a photo in memory, while the
    // stored text still reads 0022.
    EXPECT_EQ(states(), "1022") << "the photo is found on the next start";
    EXPECT_FALSE(again.GetLoadScreenShot()[0].empty());
    // The other half of the rule: a slot that claims a photo must have a file that can be read as
    // a picture.
    for (int i = 0; i < SSC::SLOT_COUNT; ++i) {
        if (SSC::m_ThumbnailInfo[size_t(i)] == SSC::CONST_PIC_ARI) {
            EXPECT_TRUE(engine::readPng(dir / again.m_FileName[size_t(i)])) << "slot " << i;
        }
    }
}

}  // namespace
}  // namespace kissa
