/*
 * Checks how clip lengths are read from WAV headers and how audio sources report playback. The
 * length tests work on byte vectors built in memory. The playback tests write clip files to a
 * temporary folder, point the clip root at it and step the world's clock by hand, so no real time
 * passes. An AudioSource is driven through its public calls, and the outcome is read back from the
 * log of the world's AudioService, mostly as an ordered list of event names. Sources are therefore
 * judged by what they send as well as by what isPlaying() returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Low byte first, as RIFF stores its numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// 16-bit mono at 8 kHz: 16000 bytes a second. `extra` is an odd-sized chunk before "data".
std::vector<uint8_t> makeWav(uint32_t dataBytes, uint32_t declaredData, uint32_t byteRate = 16000,
                             bool extra = false) {
    std::vector<uint8_t> b;
    putTag(b, "RIFF");
    // The RIFF size stays 0 in every file built here, so the cases that expect a length also show
    // that wavLength does not depend on it.
    put32(b, 0);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    for (uint8_t x : {1, 0, 1, 0}) b.push_back(x);  // PCM, mono
    put32(b, 8000);
    put32(b, byteRate);
    // Two 16-bit values: 2 bytes a sample frame and 16 bits a sample. 8000 frames of 2 bytes give
    // the default byte rate of 16000.
    for (uint8_t x : {2, 0, 16, 0}) b.push_back(x);
    if (extra) {
        putTag(b, "LIST");
        // The size says 3 although 4 bytes follow, because RIFF does not count the pad byte. A
        // reader that steps by 3 alone would land on the pad and miss "data".
        put32(b, 3);
        for (uint8_t x : {1, 2, 3, 0}) b.push_back(x);  // 3 bytes + pad
    }
    putTag(b, "data");
    // Written apart from the real byte count, so a case can declare a size that the file does not
    // hold.
    put32(b, declaredData);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

TEST(WavLength, ReadsHeaderDefensively) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<double> want;
    };
    std::vector<uint8_t> garbage(100, 7);
    std::vector<uint8_t> noData = makeWav(0, 0);
    // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36, so the cut removes the
    // "data" header that makeWav wrote.
    noData.resize(36);  // ends after "fmt "
    // A length is data bytes over byte rate: 8000 / 16000 = 0.5 s. Where the declared size is
    // 0xFFFFFFFF or 0, the bytes really present count instead: 4000 / 16000 = 0.25 s. A byte rate
    // of 0 has to give no length rather than a division by zero.
    const Case cases[] = {
        {"half second", makeWav(8000, 8000), 0.5},
        {"padded chunk before data", makeWav(16000, 16000, 16000, true), 1.0},
        {"streamed size left at max", makeWav(4000, 0xFFFFFFFFu), 0.25},
        {"size left at zero", makeWav(4000, 0), 0.25},
        {"zero byte rate", makeWav(8000, 8000, 0), std::nullopt},
        {"no data chunk", noData, std::nullopt},
        {"not a wav", garbage, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = wavLength(c.bytes);
        // Stops the test on a mismatch, so that the dereference of c.want below happens only when
        // it holds a value.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.want) << c.name;
        }
    }
}

// A content folder with Sound/Tap.wav (0.5 s), Sound/Bgm.ogg and a world at time 0.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("kissa-audio-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "Sound");
        auto wav = makeWav(8000, 8000);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test can read it.
        std::ofstream(root_ / "Sound/Tap.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
        std::ofstream(root_ / "Sound/Bgm.ogg", std::ios::binary) << "OggS not really";
        // The clip root is set outside this fixture and outlasts it, so the old value is kept for
        // TearDown to put back.
        oldRoot_ = clipRoot();
        setClipRoot(root_);
        Log::clear();
    }
    void TearDown() override {
        setClipRoot(oldRoot_);
        fs::remove_all(root_);
    }

    AudioSource* source(const char* clip, bool loop = false) {
        SceneObject* o = w_.createObject("Speaker");
        // The object is inactive while the fields are filled in, so activation sees them all. With
        // playOnAwake_ left at its default, activation would start the clip and put a "play" in
        // the log before the test begins.
        o->setActive(false);
        auto* s = o->addComponent<AudioSource>();
        s->clip_ = ClipRef{clip};
        s->loop_ = loop;
        s->playOnAwake_ = false;
        o->setActive(true);
        return s;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : log().log()) out.push_back(e.event);
        return out;
    }
    // The cast lets the const helper events() reach the service. w_ is not a const object, so
    // casting the const away is well defined.
    AudioService& log() const { return const_cast<World&>(w_).service<AudioService>(); }

    fs::path root_, oldRoot_;
    World w_;
};

TEST_F(AudioTest, NonLoopingClipStopsAfterItsLength) {
    AudioSource* s = source("Sound/Tap");
    s->setVolume(0.8f);
    s->play();
    ASSERT_EQ(log().log().size(), 1u);
    const AudioLogEntry& e = log().log()[0];
    EXPECT_EQ(e.event, "play");
    EXPECT_EQ(e.source, "Speaker");
    EXPECT_EQ(e.clip, "Sound/Tap");
    EXPECT_FLOAT_EQ(e.volume, 0.8f);
    EXPECT_FALSE(e.mute);
    EXPECT_FALSE(e.loop);

    w_.advance(0.4);
    EXPECT_TRUE(s->isPlaying());
    // 0.4 + 0.2 = 0.6 s, past the clip's 0.5 s.
    w_.advance(0.2);
    EXPECT_FALSE(s->isPlaying());
    s->stop();
    EXPECT_EQ(events(), (std::vector<std::string>{"play"})) << "a clip that ran out is not stopped again";

    // play restarts; stop while sounding is logged.
    s->play();
    w_.advance(0.3);
    s->play();
    // 0.6 s after the first of these two plays but only 0.3 s after the second, so the clip still
    // sounds only if its time was reset.
    w_.advance(0.3);
    EXPECT_TRUE(s->isPlaying()) << "the second play started the clip over";
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // Playing over a sounding clip logs a "stop" for it before the new "play", which gives the
    // third and fourth entries.
    EXPECT_EQ(events(), (std::vector<std::string>{"play", "play", "stop", "play", "stop"}));
}

TEST_F(AudioTest, OggCountsAsOneSecond) {
    AudioSource* s = source("Sound/Bgm");
    s->play();
    w_.advance(0.95);
    EXPECT_TRUE(s->isPlaying());
    w_.advance(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingAndTurningItOffFinishesThePass) {
    AudioSource* s = source("Sound/Tap", true);
    s->play();
    EXPECT_TRUE(log().log().back().loop);
    w_.advance(1.6);  // in the fourth pass, 0.1 s in
    EXPECT_TRUE(s->isPlaying());
    s->setLoop(false);
    w_.advance(0.3);
    EXPECT_TRUE(s->isPlaying());
    // Looping went off 0.1 s into a pass, which leaves 0.4 s: after 0.3 s it still sounds, after
    // 0.5 s it does not. The natural end adds no event.
    w_.advance(0.2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(events(), (std::vector<std::string>{"play", "loop"}));
}

TEST_F(AudioTest, VolumeAndMuteReachAPlayingVoiceAndOneShots) {
    AudioSource* s = source("Sound/Tap", true);
    s->setVolume(3.f);
    EXPECT_FLOAT_EQ(s->volume(), 1.f);
    s->setVolume(0.5f);
    s->setMute(true);
    EXPECT_TRUE(log().log().empty()) << "changes of a silent source send nothing";

    s->play();
    s->setMute(false);
    s->setVolume(0.25f);
    // Setting the same volume again sends nothing; the list below has a single "volume".
    s->setVolume(0.25f);
    s->playOneShot(ClipRef{"Sound/Bgm"}, 0.5f);
    s->setMute(true);
    s->playOneShot(ClipRef{"Sound/Bgm"});

    const auto& l = log().log();
    ASSERT_EQ(events(), (std::vector<std::string>{"play", "mute", "volume", "oneshot", "mute", "oneshot"}));
    EXPECT_TRUE(l[0].mute);
    EXPECT_FLOAT_EQ(l[0].volume, 0.5f);
    EXPECT_FALSE(l[1].mute);
    EXPECT_FLOAT_EQ(l[2].volume, 0.25f);
    EXPECT_EQ(l[3].clip, "Sound/Bgm");
    // A one-shot's own scale is multiplied by the source's volume: 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(l[3].volume, 0.125f);
    EXPECT_TRUE(l[5].mute) << "a muted source's one-shots are silent too";
    EXPECT_TRUE(s->isPlaying()) << "one-shots leave the current clip playing";
}

TEST_F(AudioTest, MissingClipPlaysNothingAndSaysSo) {
    AudioSource* s = source("Sound/Nope");
    s->play();
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log().log().empty());
    EXPECT_TRUE(Log::contains("audio clip \"Sound/Nope\" not found"));

    // A path that climbs out of the content folder or is absolute gets a message of its own,
    // different from that of a missing file.
    for (const char* bad : {"../outside", "/etc/passwd"}) {
        s->playOneShot(ClipRef{bad});
        EXPECT_TRUE(Log::contains(std::string("audio clip \"") + bad + "\": not a resource path")) << bad;
    }
    EXPECT_TRUE(log().log().empty());
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
    SceneObject* o = w_.createObject("Music");
    o->setActive(false);
    auto* s = o->addComponent<AudioSource>();
    s->clip_ = ClipRef{"Sound/Bgm"};
    s->loop_ = true;
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Refused with a log line and no event, so the list at the end holds only the two plays caused
    // by activation.
    s->play();
    EXPECT_TRUE(Log::contains("cannot play while disabled"));
    o->setActive(true);
    w_.destroy(o);
    // Destruction takes effect as the frame ends. The clip loops, so the last "stop" comes from
    // the source going away, not from the clip running out.
    w_.frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"play", "stop", "play", "stop"}));
}

}  // namespace
}  // namespace engine
