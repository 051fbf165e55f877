/*
 * Checks the platform layer: language codes, web addresses, file-system lookup, clock, clipboard,
 * screen capture, the data folder and PNG files. Several of these accept a replacement callback
 * that lives outside the test, so a test that plugs one in removes it again with an empty value;
 * otherwise later tests would run against it. Code that reads environment variables takes the
 * lookup as a function, which lets the cases supply a map. DataFolderTest gives each of its tests
 * a separate folder and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/clipboard.h"
#include "engine/platform/clock.h"
#include "engine/platform/files/data_folder.h"
#include "engine/platform/files/file_system.h"
#include "engine/platform/files/files.h"
#include "engine/platform/files/png.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/url.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Env = std::map<std::string, std::string>;
// Behaves like getenv over a map: a missing name gives null, an empty variable gives "". The
// lambda keeps a reference to the map and returns pointers into its strings, so the map must
// outlive the returned function. A temporary map is fine only within the same full expression.
auto envOf(const Env& env) {
    return [&env](const char* n) -> const char* {
        auto it = env.find(n);
        return it == env.end() ? nullptr : it->second.c_str();
    };
}

// Region, encoding and modifier are cut off and case is ignored. Chinese needs more: a script tag
// wins over the region (zh-Hant-CN is zh-Hant), otherwise TW, HK and MO mean Traditional and the
// rest of the listed forms Simplified. Names without a usable language part, such as "C" or
// "12_34", give English.
TEST(Language, LocaleStringsToCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"},
        {"en_US", "en"},
        {"ko_KR.eucKR", "ko"},
        {"ar_EG.UTF-8", "ar"},
        {"ru_RU", "ru"},
        {"fr_CA.UTF-8", "fr"},
        {"de_DE@euro", "de"},
        {"es_ES", "es"},
        {"pt_BR.UTF-8", "pt"},
        {"it", "it"},
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_SG", "zh-Hans"},
        {"zh", "zh-Hans"},
        {"zh_TW.Big5", "zh-Hant"},
        {"zh_HK.UTF-8", "zh-Hant"},
        {"zh_MO", "zh-Hant"},
        {"zh-Hant-CN", "zh-Hant"},
        {"zh_Hans_HK", "zh-Hans"},
        {"JA_jp", "ja"},
        {"ja:en", "ja"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"12_34", "en"},
        {"_JP", "en"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(languageFromLocale(in), want) << in;
}

// LC_ALL beats LC_MESSAGES, which beats LANG. An empty LC_ALL counts as unset, so LANG still
// decides in the fourth case.
TEST(Language, EnvironmentPrecedenceAndOverride) {
    const std::pair<Env, const char*> cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}}, "ko"},
        {{{"LANG", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "fr_FR"}}, "fr"},
        {{{"LANG", "ja_JP"}, {"LC_ALL", ""}}, "ja"},
        {{}, "en"},
    };
    for (const auto& [env, want] : cases) EXPECT_EQ(languageFromEnvironment(envOf(env)), want);

    setSystemLanguage("ar");
    EXPECT_EQ(systemLanguage(), "ar");
    // An empty override hands the choice back to the real environment, so the result is compared
    // with a fresh lookup instead of a fixed code.
    setSystemLanguage("");
    EXPECT_EQ(systemLanguage(),
              languageFromEnvironment([](const char* n) -> const char* { return getenv(n); }));
}

TEST(Url, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/app?id=1", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"httpx://example.com", false},
        {"", false},
    };
    // To pass, an address needs an http or https scheme in any case, a host that is not empty, and
    // no space or control character.
    for (auto [url, ok] : cases) EXPECT_EQ(isOpenableUrl(url), ok) << url;

    clearOpenedUrls();
    Log::clear();
    EXPECT_TRUE(openUrl("https://example.com/a"));
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    EXPECT_TRUE(Log::contains("refused \"file:///etc/passwd\""));
    // With no opener plugged in, an accepted address is recorded and counts as opened; the refused
    // one must not appear in the list.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{"https://example.com/a"}));

    std::vector<std::string> opened;
    // The opener reports failure, so openUrl returns false and logs, although the address did
    // reach the opener. The lambda refers to a local vector, so it has to be unplugged before the
    // test returns.
    setUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return false;
    });
    EXPECT_FALSE(openUrl("https://example.com/b"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/b"}));
    EXPECT_TRUE(Log::contains("could not open"));
    setUrlOpener({});
    clearOpenedUrls();
}

// A figure of what a durable save costs is only worth printing where files reach a disk.
TEST(FileSystem, MemoryFileSystemsAreToldApart) {
    FileSystemInfo shm = fileSystemOf("/dev/shm");
    if (!shm.known) GTEST_SKIP() << "no /dev/shm here";
    EXPECT_EQ(shm.type, "tmpfs");
    EXPECT_FALSE(shm.reachesDisk);
    FileSystemInfo proc = fileSystemOf("/proc");
    // known says that the lookup worked, not that the type has a name in the list; a path that
    // does not exist gives false.
    EXPECT_TRUE(proc.known);
    EXPECT_EQ(proc.type, "type 0x9FA0");  // not in the list: named by its number
    EXPECT_FALSE(fileSystemOf("/no/such/folder").known);
}

TEST(Clock, InjectedClockIsUsed) {
    setLocalClock([] { return LocalDateTime{2024, 12, 25, 23, 59, 30}; });
    EXPECT_EQ(localNow(), (LocalDateTime{2024, 12, 25, 23, 59, 30}));
    // An empty function brings back the machine's clock. Its value cannot be predicted, so only a
    // plausible year and month are checked.
    setLocalClock({});
    LocalDateTime now = localNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
}

TEST(Clipboard, MemoryUnlessABackendIsPlugged) {
    setClipboardText("ROOM-1234");
    EXPECT_EQ(clipboardText(), "ROOM-1234");
    std::string system;
    setClipboardBackend({[&] { return system; }, [&](const std::string& t) { system = t; }});
    setClipboardText("other");
    EXPECT_EQ(system, "other");
    setClipboardBackend({});
    // The text stored before the backend was plugged in is still there: "other" went to the
    // backend alone and did not overwrite the memory copy.
    EXPECT_EQ(clipboardText(), "ROOM-1234");
}

TEST(ScreenCapture, HeadlessGivesScreenSizedPictureAndCountsRequests) {
    // The counter is shared by the whole process, so the test compares with its starting value.
    int before = screenCaptureRequests();
    auto img = captureScreen();
    ASSERT_TRUE(img && img->valid());
    EXPECT_EQ(img->pixels[3], 255);
    // A 2 x 2 RGBA picture needs 16 bytes, and this one has 3.
    setScreenCapturer([] { return std::optional<ImageRGBA>(ImageRGBA{2, 2, {1, 2, 3}}); });
    Log::clear();
    EXPECT_FALSE(captureScreen()) << "a short pixel buffer is refused";
    EXPECT_TRUE(Log::contains("captureScreen"));
    setScreenCapturer({});
    // Both calls count, the refused one as well.
    EXPECT_EQ(screenCaptureRequests(), before + 2);
}

// A fresh folder per test, used as the data folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests apart. A
        // leftover folder of the same name is removed, and the new one is not created here.
        dir_ = fs::temp_directory_path() / ("kissa-platform-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        Log::clear();
    }
    void TearDown() override {
        // The data folder setting is dropped first, so nothing keeps pointing at the folder being
        // deleted.
        setDataFolder({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(DataFolderTest, ResolvedFromEnvironmentAndCreated) {
    const std::pair<Env, const char*> cases[] = {
        {{{"KISSA_DATA_DIR", "/d/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d/k"},
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/kissa"},
        {{{"XDG_DATA_HOME", "relative/x"}, {"HOME", "/h"}}, "/h/.local/share/kissa"},
        {{{"KISSA_DATA_DIR", ""}, {"HOME", "/h"}}, "/h/.local/share/kissa"},
    };
    // KISSA_DATA_DIR is taken as it is, while XDG_DATA_HOME gets "kissa" appended. An empty
    // variable or a relative XDG path is passed over in favour of the next source.
    for (const auto& [env, want] : cases) EXPECT_EQ(resolveDataFolder(envOf(env)), fs::path(want));
    EXPECT_EQ(resolveDataFolder(envOf({})).filename(), "kissa");

    setDataFolder(dir_ / "deep" / "er");
    EXPECT_EQ(dataFolder(), dir_ / "deep" / "er");
    EXPECT_TRUE(fs::is_directory(dir_ / "deep" / "er"));
}

TEST_F(DataFolderTest, FilesStayInsideTheFolder) {
    setDataFolder(dir_);
    EXPECT_TRUE(writeDataFile("photos/1.bin", "abc"));
    EXPECT_TRUE(dataFileExists("photos/1.bin"));
    EXPECT_EQ(readDataFile("photos/1.bin"), "abc");
    EXPECT_TRUE(writeDataFile("photos/1.bin", "xy"));
    // The shorter text replaces the file as a whole: no "c" from "abc" is left behind.
    EXPECT_EQ(readDataFile("photos/1.bin"), "xy");
    EXPECT_FALSE(readDataFile("photos/1.bin", 1)) << "size cap";
    EXPECT_TRUE(deleteDataFile("photos/1.bin"));
    EXPECT_FALSE(dataFileExists("photos/1.bin"));
    EXPECT_TRUE(deleteDataFile("photos/1.bin")) << "deleting what is gone is fine";
    // An empty name, two ways of climbing out, an absolute path, and a name that ends as a folder.
    for (const char* bad : {"", "../escape", "a/../../escape", "/etc/passwd", "dir/"}) {
        EXPECT_FALSE(writeDataFile(bad, "x")) << bad;
        EXPECT_TRUE(Log::contains("refused")) << bad;
    }
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape"));
}

// Bitwise CRC-32 as PNG chunks use it, kept apart from the engine's code so that the test can
// forge a valid header.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

TEST_F(DataFolderTest, PngRoundTripAndDamagedFilesRejected) {
    const int w = 3, h = 2;
    std::vector<uint8_t> rgba;
    // Six pixels keep each product within a byte (5 * 50 = 250). Pixel 0 has alpha 0 but green
    // 255, so the exact comparison also proves that colour under full transparency survives.
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(i * 50)});
    setDataFolder(dir_);
    fs::path file = dataFolder() / "shot.png";
    ASSERT_TRUE(writePng(file, w, h, rgba));
    auto img = readPng(file);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, w);
    EXPECT_EQ(img->height, h);
    EXPECT_EQ(img->pixels, rgba);

    // 3 x 2 pixels need 24 bytes, so 5 are refused, and no file may be left behind.
    EXPECT_FALSE(writePng(dir_ / "bad.png", w, h, std::span(rgba).first(5))) << "short pixel buffer";
    EXPECT_FALSE(writePng(dir_ / "bad.png", 0, 0, {}));
    EXPECT_FALSE(fs::exists(dir_ / "bad.png"));

    auto bytes = *encodePng(w, h, rgba);
    auto decodes = [](std::vector<uint8_t> b) { return decodePng(b, "test").has_value(); };
    EXPECT_TRUE(decodes(bytes));

    auto truncated = bytes;
    truncated.resize(bytes.size() / 2);
    auto flipped = bytes;
    // Counting 20 back from the end passes the 12-byte IEND chunk and the 4-byte CRC before it.
    flipped[bytes.size() - 20] ^= 0x55;  // inside the compressed data, so its CRC no longer matches
    auto huge = bytes;                   // IHDR claims 100000 x 100000, with a correct CRC
    for (int i = 0; i < 2; ++i) {
        uint32_t v = 100000;
        // Width starts at byte 16 and height at byte 20, both big-endian: 100000 is 0x000186A0,
        // stored as 00 01 86 A0.
        for (int k = 0; k < 4; ++k) huge[16 + i * 4 + k] = uint8_t(v >> (24 - 8 * k));
    }
    // The CRC covers the chunk type and its data, 4 + 13 = 17 bytes from offset 12, and is stored
    // at offset 29. With a stale CRC the file could be rejected before its size was looked at.
    uint32_t crc = crc32(huge.data() + 12, 17);
    for (int k = 0; k < 4; ++k) huge[29 + k] = uint8_t(crc >> (24 - 8 * k));
    // Leaving out the first 8 bytes removes the PNG signature.
    std::vector<uint8_t> notPng(bytes.begin() + 8, bytes.end());

    Log::clear();
    for (auto* b : {&truncated, &flipped, &huge, &notPng}) EXPECT_FALSE(decodes(*b));
    EXPECT_TRUE(Log::contains("too large"));
    EXPECT_TRUE(Log::contains("not a PNG"));

    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // readPng opens it.
    std::ofstream(dir_ / "broken.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(truncated.data()), std::streamsize(truncated.size()));
    EXPECT_FALSE(readPng(dir_ / "broken.png"));
    EXPECT_FALSE(readPng(dir_ / "missing.png"));
}

}  // namespace
}  // namespace engine
