// Writes meant for worker threads: a file replaced durably, with the reason for a failure and
// nothing logged, and a PNG of 24-bit RGB.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/files/files.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DurableWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kissa-durable-" + std::to_string(::getpid()));
        // The folder is removed and not made again, so the first write of a test has to create it.
        fs::remove_all(dir_);
        Log::clear();
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // The iteration order of a directory is unspecified, so tests compare the names only when
        // a single file is expected, and otherwise count them.
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        return out;
    }
    fs::path dir_;
};

TEST_F(DurableWriteTest, ReplacesTheFileAndLeavesNoTemporaryOne) {
    std::string why;
    ASSERT_TRUE(writeFileDurablyQuietly(dir_ / "ss1.png", "first", why)) << why;
    ASSERT_TRUE(writeFileDurablyQuietly(dir_ / "ss1.png", "second", why)) << why;
    EXPECT_EQ(readFileBytes(dir_ / "ss1.png"), "second");
    EXPECT_EQ(names(), std::vector<std::string>{"ss1.png"});

    // A folder standing where the file should go: the old state stays, the reason is given.
    fs::create_directories(dir_ / "taken.png");
    // The rename onto a folder fails, and the temporary file has to be cleaned up on that path
    // too.
    EXPECT_FALSE(writeFileDurablyQuietly(dir_ / "taken.png", "x", why));
    EXPECT_NE(why.find("rename failed"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.png"));
    EXPECT_EQ(names().size(), 2u) << "no temporary file is left";
    EXPECT_TRUE(Log::lines().empty()) << "a worker's write logs nothing";
}

TEST_F(DurableWriteTest, APngWithoutAlphaIsRgbAndReadsBackOpaque) {
    const std::vector<uint8_t> rgba{10, 20, 30, 0, 40, 50, 60, 128};
    std::string why;
    auto png = encodePngQuietly(2, 1, rgba, why, true);
    ASSERT_TRUE(png) << why;
    // 8 bytes of signature, 8 of chunk length and type, 8 of width and height and 1 of bit depth
    // put the colour type at offset 25.
    EXPECT_EQ((*png)[25], 2) << "IHDR colour type 2: RGB, 24 bits a pixel";
    auto back = decodePngQuietly(*png, why);
    ASSERT_TRUE(back) << why;
    // The alphas 0 and 128 both come back as 255, while the colours are unchanged, even under the
    // fully transparent pixel.
    EXPECT_EQ(back->pixels, (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
    // 3 x 1 pixels need 12 bytes but only 8 are given, so the sizes disagree and nothing is
    // encoded.
    EXPECT_FALSE(encodePngQuietly(3, 1, rgba, why, true));
    EXPECT_NE(why.find("bad picture"), std::string::npos);
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace engine
