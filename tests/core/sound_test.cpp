// The sound manager's effects and settings, and the music player with the entry into play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/audio_mixer_controller.h"
#include "core/sound/gameplay_controller.h"
#include "core/state/application_controller.h"
#include "engine/audio/audio_service.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"

namespace kissa {
namespace {

using AC = ApplicationController;

// A function-local static outlives the test's World, so handlers and test body share one list. It
// also survives from test to test, which is why SetUp clears it and the GameStart loop clears it
// again for each case.
std::vector<std::string>& panelWallHeard() {
    static std::vector<std::string> log;
    return log;
}

// Stands in for the screen navigation: notes what the store had seen when play was entered.
class SoundTestPanelWall : public engine::Component {
    KISSA_COMPONENT(SoundTestPanelWall, engine::Component)
public:
    static void bind(engine::Binder<SoundTestPanelWall>& b) {
        b.message("GameStartInitProc", &SoundTestPanelWall::GameStartInitProc);
    }
    // SetUp fills this in right after adding the component. It must be set before a GameStart goes
    // out, because the handler dereferences it unchecked.
    engine::MemoryStore* store = nullptr;
    // Packs the order of events into one string. "after 0 store entries, item 3 state 5" can only
    // come about if this ran before the item was changed and before anything was saved; a save
    // made first would have put "set:ItemInfo" in the journal and raised the count.
    void GameStartInitProc() {
        panelWallHeard().push_back("GameStartInitProc after " + std::to_string(store->journal().size()) +
                                   " store entries, item 3 state " + std::to_string(AC::itemInfo[3]));
    }
};
KISSA_REGISTER(SoundTestPanelWall)

class SoundTest : public ::testing::Test {
protected:
    // Two separate sources are built: the looping music sits beside GameplayController, the
    // effects source beside AudioMixerController. The mixer is given no pointer to the music, yet
    // the tests expect it to mute and restart it, so keep the object tags as they are.
    void SetUp() override {
        AC::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        panelWallHeard().clear();

        engine::SceneObject* game = w.createObject("GameController");
        game->setTag("GameController");
        music = game->addComponent<engine::AudioSource>();
        // With play-on-awake off, a "play" entry in the audio log comes from a call the test made
        // and not from the scene coming to life.
        music->setPlayOnAwake(false);
        music->setLoop(true);
        music->setClip({"Sound/Bgm/Cafe"});
        player = game->addComponent<GameplayController>();

        engine::SceneObject* mixerObj = w.createObject("AudioMixerController");
        mixerObj->setTag("AudioMixerController");
        effects = mixerObj->addComponent<engine::AudioSource>();
        effects->setPlayOnAwake(false);
        mixer = mixerObj->addComponent<AudioMixerController>();

        engine::SceneObject* panel = w.createObject("PanelWall");
        panel->setTag("PanelWall");
        panel->addComponent<SoundTestPanelWall>()->store = &store;
    }
    // The engine holds a bare pointer to the store, and the store dies with the fixture, so the
    // pointer is cleared first. The static game state is reset too, or it would carry over into
    // the next test.
    void TearDown() override {
        engine::setStore(nullptr);
        AC::resetState();
    }
    engine::AudioService& audio() { return w.service<engine::AudioService>(); }
    // Turns the audio log into short strings that can be compared as a list. A muted start of the
    // music becomes "play music Sound/Bgm/Cafe muted", while other events carry no clip, as in
    // "stop effect". A source on an object not named GameController counts as "effect".
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : audio().log()) {
            out.push_back(e.event + " " + (e.source == "GameController" ? "music" : "effect") +
                          (e.event == "play" ? " " + e.clip + (e.mute ? " muted" : "") : ""));
        }
        return out;
    }

    engine::World w;
    engine::MemoryStore store;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    AudioMixerController* mixer = nullptr;
    GameplayController* player = nullptr;
};

TEST_F(SoundTest, EveryPlayMessagePlaysItsClip) {
    // Pointers to members let the same row first fill the clip field and later read it back, so
    // message and field are paired in one place.
    const std::vector<std::pair<const char*, engine::ClipRef AudioMixerController::*>> table = {
        {"PlayTapSound", &AudioMixerController::m_TapSound},
        {"PlaySystemButtonTapSound", &AudioMixerController::m_TapSystemButtonSound},
        {"PlayGetItemSound", &AudioMixerController::m_GetItemSound},
        {"PlayButtonTapSound", &AudioMixerController::m_ButtonTapSound},
        {"PlayUnlockKeySound", &AudioMixerController::m_UnlockKeySound},
        {"PlayLockKeySound", &AudioMixerController::m_LockKeySound},
        {"PlayBookTurnPageSound", &AudioMixerController::m_BookTurnPageSound},
        {"PlayOpenMemoSound", &AudioMixerController::m_OpenMemoSound},
        {"PlayOpenShikakeSound", &AudioMixerController::m_OpenShikakeSound},
        {"PlayOpenDoorSound", &AudioMixerController::m_OpenDoorSound},
        {"PlayOpenHikidashiSound", &AudioMixerController::m_OpenHikidashiSound},
        {"PlayOpenHirakidoSound", &AudioMixerController::m_OpenHirakidoSound},
        {"PlayOpenBoxSound", &AudioMixerController::m_OpenBoxSound},
        {"PlayOpenShojiSound", &AudioMixerController::m_OpenShojiSound},
        {"PlaySetPartsSound", &AudioMixerController::m_SetPartsSound},
        {"PlaySwitchSound", &AudioMixerController::m_SwitchSound},
        {"PlaySetItemSound", &AudioMixerController::m_SetItemSound},
        {"PlayKnockDoorSound", &AudioMixerController::m_KnockDoorSound},
        {"PlayToppingSound", &AudioMixerController::m_ToppingSound},
        {"PlayCardReaderSound", &AudioMixerController::m_CardReaderSound},
        {"PlayUnlockJigsawSound", &AudioMixerController::m_UnlockJigsawSound},
        {"PlayOpenCafe2FGateSound", &AudioMixerController::m_OpenCafe2FGateSound},
        {"PlayOpenReizokoSound", &AudioMixerController::m_OpenReizokoSound},
        {"PlayBirdSound", &AudioMixerController::m_BirdSound},
        {"PlayDobutsuNGSound", &AudioMixerController::m_DobutsuNGSound},
        {"PlayDobutsuOKSound", &AudioMixerController::m_DobutsuOKSound},
        {"PlayOpenHondanaSound", &AudioMixerController::m_OpenHondanaSound},
        {"PlayHandMixerSound", &AudioMixerController::m_HandMixerSound},
        {"PlayPutCoinSound", &AudioMixerController::m_PutCoinSound},
        {"PlayOpenOvenSound", &AudioMixerController::m_OpenOvenSound},
        {"PlayPushReziButtonSound", &AudioMixerController::m_PushReziButtonSound},
        {"PlayWaruTamagoSound", &AudioMixerController::m_WaruTamagoSound},
        {"PlayKidoTabletSound", &AudioMixerController::m_KidoTabletSound},
        {"PlaySetJigsawSound", &AudioMixerController::m_SetJigsawSound},
    };
    // Guards the table itself: a row lost in an edit would otherwise just mean one sound less
    // being checked.
    ASSERT_EQ(table.size(), 34u);
    // All fields get their own path before any message is sent. A handler wired to the wrong field
    // then plays a different name and fails the comparison, where an unset field would only give
    // silence.
    for (const auto& [msg, field] : table) {
        std::string name = std::string(msg).substr(4);  // "PlayTapSound" -> "TapSound"
        // This message and its field order their words differently, so the name is turned round to
        // keep the path in line with m_TapSystemButtonSound.
        if (name == "SystemButtonTapSound") name = "TapSystemButtonSound";
        mixer->*field = engine::ClipRef{"Sound/Se/" + name};
    }
    for (const auto& [msg, field] : table) {
        SCOPED_TRACE(msg);
        // Time does not move between rows, so the previous effect may still be running and log a
        // "stop" here. Only "play" entries are counted below, which keeps the expected number at
        // one.
        audio().clearLog();
        EXPECT_TRUE(w.sendMessage(mixer->gameObject(), msg));
        auto plays = audio().entries("play");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, (mixer->*field).path);
    }
    EXPECT_FALSE(engine::Log::contains("missing"));
}

TEST_F(SoundTest, ANewSoundCutsTheOneThatPlays) {
    mixer->m_TapSound = {"Sound/Se/TapSound"};
    mixer->m_LockKeySound = {"Sound/Se/LockKeySound"};
    // Nothing is playing yet, so the first sound logs no "stop". The second one finds the first
    // still running and logs "stop" before its own "play".
    mixer->PlayTapSound();
    mixer->PlayLockKeySound();
    EXPECT_EQ(events(), (std::vector<std::string>{"play effect Sound/Se/TapSound", "stop effect",
                                                  "play effect Sound/Se/LockKeySound"}));
    audio().clearLog();
    w.advance(0.1);
    mixer->PlayLockKeySound();  // the same clip again starts from the beginning
    EXPECT_EQ(events(), (std::vector<std::string>{"stop effect", "play effect Sound/Se/LockKeySound"}));
    audio().clearLog();
    // m_BirdSound was left unset, yet the call still ends the lock sound that was under way: there
    // is no new "play" entry and the source is idle.
    mixer->PlayBirdSound();  // no clip set: silence
    EXPECT_TRUE(audio().entries("play").empty());
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(SoundTest, InitSoundVolumeAppliesTheLoadedSettings) {
    struct Case {
        int soundOn;
        bool wantMute;
    };
    // The 7 matches neither constant and is expected to mute, so sound is on only for exactly
    // SOUND_ON. The two volumes must arrive in all three cases, muted or not.
    for (const Case& c :
         {Case{Const::Sound::SOUND_ON, false}, Case{Const::Sound::SOUND_OFF, true}, Case{7, true}}) {
        SCOPED_TRACE(c.soundOn);
        AC::soundOn = c.soundOn;
        AC::musicVolume = 0.3f;
        AC::effectVolume = 0.6f;
        mixer->InitSoundVolume();
        EXPECT_EQ(music->mute(), c.wantMute);
        EXPECT_EQ(effects->mute(), c.wantMute);
        EXPECT_FLOAT_EQ(music->volume(), 0.3f);
        EXPECT_FLOAT_EQ(effects->volume(), 0.6f);
    }
}

TEST_F(SoundTest, MusicWithSoundOffStartsSilentlyAndRestartsWhenSwitchedOn) {
    AC::soundOn = Const::Sound::SOUND_OFF;
    mixer->InitSoundVolume();
    // With sound off the music still runs, only muted. Switching sound on then stops it and plays
    // it from the beginning instead of letting it become audible half-way through.
    player->PlayMusic();
    EXPECT_TRUE(music->isPlaying());
    w.advance(1.0);
    player->PlayMusic();  // already playing: nothing
    mixer->UnmuteSoundVolume();
    EXPECT_EQ(events(), (std::vector<std::string>{"play music Sound/Bgm/Cafe muted", "mute music",
                                                  "stop music", "play music Sound/Bgm/Cafe"}));
    audio().clearLog();
    // Both sources become muted, but only "mute music" is logged: the effects source is idle and
    // adds no entry.
    mixer->MuteSoundVolume();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->mute() && effects->mute());
    player->StopMusic();  // not playing: nothing changes
    EXPECT_EQ(events(), (std::vector<std::string>{"mute music", "stop music"}));
}

TEST_F(SoundTest, SwitchingSoundOnAtTheTitleStartsTheMusic) {
    AC::soundOn = Const::Sound::SOUND_OFF;
    mixer->InitSoundVolume();
    // PlayMusic was not called before this, so the unmute alone has to start the music.
    mixer->UnmuteSoundVolume();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->mute());
}

TEST_F(SoundTest, VolumeMessagesAreHeardAtOnceAndSaveNothing) {
    player->PlayMusic();
    // Drops whatever came before, so an empty journal below speaks for the two volume messages
    // alone.
    store.clearJournal();
    EXPECT_TRUE(w.sendMessage(mixer->gameObject(), "SetMusicVolume", engine::Arg(0.25f)));
    EXPECT_TRUE(w.sendMessage(mixer->gameObject(), "SetEffectVolume", engine::Arg(0.75f)));
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.75f);
    EXPECT_EQ(audio().entries("volume").size(), 1u);  // the music plays, so its change is sent
    EXPECT_TRUE(store.journal().empty());
    // Still the zero left by resetState: the message changes the source and leaves the loaded
    // setting as it was.
    EXPECT_EQ(AC::musicVolume, 0.0f);
}

TEST_F(SoundTest, GameStartEntersPlayThenFreesHeldItemsSavesAndStartsTheMusic) {
    struct Case {
        int state, want;
    };
    // Zoomed and selected items fall back to GET_ITEM; the other three states must come through
    // unchanged.
    for (const Case& c : {Case{Const::ItemInfo::ZOOM_ITEM, Const::ItemInfo::GET_ITEM},
                          Case{Const::ItemInfo::SELECT_ITEM, Const::ItemInfo::GET_ITEM},
                          Case{Const::ItemInfo::GET_ITEM, Const::ItemInfo::GET_ITEM},
                          Case{Const::ItemInfo::DELETE_ITEM, Const::ItemInfo::DELETE_ITEM},
                          Case{Const::ItemInfo::NO_ITEM, Const::ItemInfo::NO_ITEM}}) {
        SCOPED_TRACE(c.state);
        // The previous case left the music playing. Without this stop, the isPlaying check at the
        // end would pass even if GameStart did nothing.
        player->StopMusic();
        panelWallHeard().clear();
        store.clearJournal();
        AC::itemInfo.fill(0);
        AC::itemInfo[3] = c.state;
        w.sendMessage(player->gameObject(), "GameStart");
        EXPECT_EQ(panelWallHeard(),
                  (std::vector<std::string>{"GameStartInitProc after 0 store entries, item 3 state " +
                                            std::to_string(c.state)}));
        EXPECT_EQ(AC::itemInfo[3], c.want);
        EXPECT_EQ(store.journal(), (std::vector<std::string>{"set:ItemInfo", "flush"}));
        // The saved string has one digit per item. For the zoomed case want[3] becomes '0' + 1,
        // giving "0001" followed by 46 zeros.
        std::string want(50, '0');
        want[3] = char('0' + c.want);
        EXPECT_EQ(store.getString("ItemInfo"), want);
        EXPECT_TRUE(music->isPlaying());
    }
    // Title and clear-screen notices do nothing.
    audio().clearLog();
    // The music of the last case is still playing, so an unwanted stop or restart would show up in
    // the freshly cleared log.
    EXPECT_TRUE(w.sendMessage(player->gameObject(), "MoveTitle"));
    EXPECT_TRUE(w.sendMessage(player->gameObject(), "MoveGameCler"));
    EXPECT_TRUE(w.sendMessage(player->gameObject(), "StartSpotSound"));
    EXPECT_TRUE(audio().log().empty());
}

}  // namespace
}  // namespace kissa
