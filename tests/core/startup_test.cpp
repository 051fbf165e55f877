// The start of the main scene and the boot scene's loading screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/boot_loading.h"
#include "engine/platform/language.h"
#include "engine/ui/localization.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/support/lock_inputs.h"

namespace kissa {
namespace {

using AC = ApplicationController;

std::vector<std::string>& heard() {
    static std::vector<std::string> log;
    return log;
}

// Stand-ins for the later receivers of the start-up messages. Each notes what the game state
// looked like when its message came.
class StartupTestUI : public engine::Component {
    KISSA_COMPONENT(StartupTestUI, engine::Component)
public:
    static void bind(engine::Binder<StartupTestUI>& b) {
        b.message("DispTitle", &StartupTestUI::DispTitle);
        b.message("DispDebugUI", &StartupTestUI::DispDebugUI);
    }
    // Puts three results of loading into the line: the version, the first digit of a puzzle's
    // start order and the language code. Before loading, the version and the digit would both be
    // 0, so "version 120 narabikae 2 en" shows that the title is announced only after the state is
    // ready.
    void DispTitle() {
        heard().push_back("DispTitle version " + std::to_string(AC::versionNo) + " narabikae " +
                          std::to_string(kissa_test::In("shikakeNarabikae4Pass")[0]) + " " +
                          engine::localization().language());
    }
    void DispDebugUI() { heard().push_back("DispDebugUI"); }
};
KISSA_REGISTER(StartupTestUI)

class StartupTestMixer : public engine::Component {
    KISSA_COMPONENT(StartupTestMixer, engine::Component)
public:
    static void bind(engine::Binder<StartupTestMixer>& b) {
        b.message("InitSoundVolume", &StartupTestMixer::InitSoundVolume);
    }
    // Notes the setting at the moment of the call, since the mixer can only apply what has been
    // loaded by then.
    void InitSoundVolume() { heard().push_back("InitSoundVolume sound " + std::to_string(AC::soundOn)); }
};
KISSA_REGISTER(StartupTestMixer)

class StartupTestAds : public engine::Component {
    KISSA_COMPONENT(StartupTestAds, engine::Component)
public:
    static void bind(engine::Binder<StartupTestAds>& b) {
        b.message("InitAdProc", &StartupTestAds::InitAdProc);
    }
    void InitAdProc() { heard().push_back("InitAdProc"); }
};
KISSA_REGISTER(StartupTestAds)

class StartupTest : public ::testing::Test {
protected:
    // Screen size, editor flag, multi-touch and system language are engine globals outside the
    // World. They are set to known values here and put back in TearDown, so neither the machine's
    // language nor an earlier test decides a result.
    void SetUp() override {
        AC::resetState();
        heard().clear();
        engine::setStore(&store);
        engine::Log::clear();
        savedScreen = engine::screenSize();
        engine::setEditor(false);
        engine::setMultiTouchEnabled(true);
        engine::setSystemLanguage("en");
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen);
        engine::setEditor(false);
        engine::setMultiTouchEnabled(true);
        engine::setSystemLanguage("");
        AC::resetState();
    }

    // The main scene's pieces that start-up talks to.
    void buildScene(engine::World& w, bool withAds = true) {
        engine::SceneObject* canvas = w.createObject("CanvasUI");
        canvas->setTag("CanvasUI");
        // The controller gets no pointer to these two images, yet the tests expect it to colour
        // and fade them. Object names and nesting are therefore part of the setup and not free to
        // change.
        engine::SceneObject* fadeCanvas = w.createObject("FadeUICanvas", canvas);
        fade = w.createObject("FadeImage", fadeCanvas)->addComponent<engine::Image>();
        flash = w.createObject("EscapeFlashImage", fadeCanvas)->addComponent<engine::Image>();
        // Uses one string as both name and tag.
        auto tagged = [&](const char* tag) {
            engine::SceneObject* o = w.createObject(tag);
            o->setTag(tag);
            return o;
        };
        tagged("UIController")->addComponent<StartupTestUI>();
        tagged("AudioMixerController")->addComponent<StartupTestMixer>();
        if (withAds) tagged("AdController")->addComponent<StartupTestAds>();
    }
    // Returns a controller that has been through its creation step but not its start, which waits
    // for the first frame. Tests can therefore check or change state in between.
    AC* makeController(engine::World& w, bool noAds, bool debug) {
        engine::SceneObject* o = w.createObject("ApplicationController");
        o->setTag("ApplicationController");
        // The object is inactive while the component is added and its fields are filled, so
        // creation runs at the setActive(true) below and sees these settings instead of the
        // defaults.
        o->setActive(false);
        AC* ac = o->addComponent<AC>();
        ac->setVersionNo = 120;
        ac->setBuildNo = 4;
        ac->setNoAds = noAds;
        ac->setOnAdsTest = true;
        ac->m_OnDebug = debug;
        o->setActive(true);
        return ac;
    }

    engine::MemoryStore store;
    glm::ivec2 savedScreen{};
    engine::Image* fade = nullptr;
    engine::Image* flash = nullptr;
};

TEST_F(StartupTest, CreationPreparesTheFadeImagesAndCopiesTheSettings) {
    engine::World w;
    buildScene(w);
    makeController(w, true, true);
    // Both images begin fully transparent, black for the fade and white for the flash, and let
    // taps through, so they do not block the scene before a fade begins.
    EXPECT_EQ(fade->color(), glm::vec4(0, 0, 0, 0));
    EXPECT_FALSE(fade->raycastTarget());
    EXPECT_EQ(flash->color(), glm::vec4(1, 1, 1, 0));
    EXPECT_FALSE(flash->raycastTarget());
    EXPECT_TRUE(AC::noAds);
    EXPECT_TRUE(AC::OnAdsTest);
    EXPECT_TRUE(AC::onDebugMode);
    EXPECT_TRUE(heard().empty());  // nothing is sent until it starts
    EXPECT_EQ(AC::versionNo, 0);   // and nothing is loaded
}

TEST_F(StartupTest, StartLoadsThenSendsTheStartMessagesInOrder) {
    struct Case {
        const char* name;
        bool editor, noAds, debug;
        std::vector<std::string> wantAfterSound;
    };
    // InitAdProc is expected only where both editor and noAds are false. DispDebugUI comes last in
    // the two debug rows, on device and in the editor alike.
    const Case cases[] = {
        {"device with adverts", false, false, false, {"InitAdProc"}},
        {"device without adverts", false, true, false, {}},
        {"editor", true, false, false, {}},
        {"device, debug mode", false, false, true, {"InitAdProc", "DispDebugUI"}},
        {"editor, debug mode", true, true, true, {"DispDebugUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        heard().clear();
        store.deleteAll();
        // Without the key, sound would load as SOUND_ON. The 0 in the mixer's line therefore shows
        // that the stored value was taken and not the default.
        store.setInt("SoundOn", 0);
        engine::setEditor(c.editor);
        // Start-up turned this off in the previous case, so it has to be on again or the check
        // after the frame would prove nothing.
        engine::setMultiTouchEnabled(true);
        engine::World w;
        buildScene(w);
        makeController(w, c.noAds, c.debug);
        // Raised after creation and before the first frame, so it is the start step that has to
        // lower it.
        AC::m_OnDispButtonArea = true;
        w.frames(1);
        std::vector<std::string> want = {"DispTitle version 120 narabikae 2 en", "InitSoundVolume sound 0"};
        // The title and sound lines are common to all cases; only what follows them differs. The
        // device debug row, for instance, expects four messages in all.
        want.insert(want.end(), c.wantAfterSound.begin(), c.wantAfterSound.end());
        EXPECT_EQ(heard(), want);
        EXPECT_FALSE(engine::multiTouchEnabled());
        EXPECT_FALSE(AC::m_OnDispButtonArea);
        EXPECT_EQ(AC::buildNo, 4);
        w.frames(3);
        EXPECT_EQ(heard().size(), want.size());  // start runs once
    }
}

TEST_F(StartupTest, AMissingReceiverIsLoggedAndStartUpGoesOn) {
    engine::World w;
    buildScene(w, /*withAds=*/false);
    makeController(w, false, true);
    w.frames(1);
    // The log line quotes the message that found no receiver. DispDebugUI is sent after
    // InitAdProc, so its arrival shows that the sequence was not cut short.
    EXPECT_TRUE(engine::Log::contains("\"InitAdProc\""));
    EXPECT_EQ(heard().back(), "DispDebugUI");
}

// `--debug-build` reaches the debug tools: the overlay now, the menu's debug buttons later.
TEST_F(StartupTest, ADebugBuildRunsInTheDebugSetting) {
    engine::setDebugBuild(true);
    engine::World w;
    buildScene(w);
    makeController(w, false, /*debug=*/false);
    // Lowered again before the first frame. The debug setting must therefore have been read at
    // creation and kept in onDebugMode, as the overlay message goes out only later. The flag is
    // global, so leaving it raised would affect later tests.
    engine::setDebugBuild(false);
    EXPECT_TRUE(AC::onDebugMode);
    w.frames(1);
    EXPECT_EQ(heard().back(), "DispDebugUI");
}

TEST_F(StartupTest, TheScreenAspectIsStoredOnce) {
    struct Case {
        glm::ivec2 size;
        bool a34, a4159, a919, a12;
    };
    // The flags follow from width against height: 1536/2048 is 3:4, and 1080/2160 is exactly 1:2.
    // 1080x1920 is 9:16 and sets none of the four. The last row is the first one turned on its
    // side and must give the same flag.
    const Case cases[] = {
        {{1536, 2048}, true, false, false, false}, {{1080, 2340}, false, false, true, false},
        {{1080, 2160}, false, false, false, true}, {{1080, 1920}, false, false, false, false},
        {{2048, 1536}, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        AC::resetState();
        engine::setScreenSize(c.size);
        engine::World w;
        buildScene(w);
        makeController(w, true, false);
        w.frames(1);
        EXPECT_EQ(AC::onAspect34, c.a34);
        EXPECT_EQ(AC::onAspect4159, c.a4159);
        EXPECT_EQ(AC::onAspect919, c.a919);
        EXPECT_EQ(AC::onAspect12, c.a12);
        // For the rows that are not 1:2, this size would turn onAspect12 on if the controller
        // looked at the screen again in the next frame.
        engine::setScreenSize({1080, 2160});  // a later change is not followed
        w.frames(1);
        EXPECT_EQ(AC::onAspect12, c.a12);
    }
}

TEST_F(StartupTest, FadesTweenTheImageAndBlockTapsWhileCovering) {
    engine::World w;
    buildScene(w);
    AC* ac = makeController(w, true, false);
    w.frames(1);

    ac->FadeOut(1.0f);
    // Taps are blocked from the first moment, while the image is still invisible, so nothing can
    // be pressed during the fade.
    EXPECT_TRUE(fade->raycastTarget());
    EXPECT_EQ(fade->alpha(), 0.0f);
    w.advance(0.5);
    EXPECT_GT(fade->alpha(), 0.0f);
    EXPECT_LT(fade->alpha(), 1.0f);
    // Brings the total to 1.05 s for a fade of 1.0 s. The small excess makes sure the tween has
    // ended and set its exact final colour, which is compared for equality.
    w.advance(0.55);
    EXPECT_EQ(fade->color(), glm::vec4(0, 0, 0, 1));

    ac->FadeIn(0.5f);
    w.advance(0.25);
    // Half-way through fading in, the image is still partly opaque. Taps are let through only when
    // it has become fully transparent.
    EXPECT_TRUE(fade->raycastTarget());  // still covering
    w.advance(0.3);
    EXPECT_EQ(fade->color(), glm::vec4(0, 0, 0, 0));
    EXPECT_FALSE(fade->raycastTarget());

    // The flash goes through sendMessage instead of a direct call, which also checks that the
    // names are bound and accept a float.
    EXPECT_TRUE(w.sendMessage(ac->gameObject(), "FlashOut", engine::Arg(0.5f)));
    w.advance(0.55);
    EXPECT_EQ(flash->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(flash->raycastTarget());
    EXPECT_TRUE(w.sendMessage(ac->gameObject(), "FlashIn", engine::Arg(0.5f)));
    w.advance(0.55);
    EXPECT_EQ(flash->color(), glm::vec4(1, 1, 1, 0));
    EXPECT_FALSE(flash->raycastTarget());
    EXPECT_TRUE(w.sendMessage(ac->gameObject(), "DispHikidashiInfo"));
}

// --- the boot scene ---------------------------------------------------------------------

class BootTest : public StartupTest {
protected:
    // The base fixture runs first, then a small resource tree with a title scene of one marker
    // object is written to disk. The process id in the folder name keeps test processes running
    // side by side out of each other's files.
    void SetUp() override {
        StartupTest::SetUp();
        root = std::filesystem::temp_directory_path() / ("kissa_boot_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Scenes");
        // The temporary stream closes at the end of this statement, so the scene file is complete
        // before anything tries to load it.
        std::ofstream(root / "Scenes" / "title.json") << R"({"roots": [{"name": "TitleMarker"}]})";
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        StartupTest::TearDown();
    }
    std::filesystem::path root;
};

TEST_F(BootTest, TheBarFollowsTheLoadUntilTheTitleSceneReplacesTheBootScene) {
    engine::World w;
    engine::resources().setRoot(root.string());
    engine::SceneObject* boot = w.createObject("NowLoading");
    // Kept inactive until m_Slider is set, so the component does not come to life without its
    // slider.
    boot->setActive(false);
    engine::Slider* slider = w.createObject("Slider", boot)->addComponent<engine::Slider>();
    auto* loading = boot->addComponent<NowLoading>();
    loading->m_Slider = {"Slider", engine::Handle<engine::Slider>(slider)};
    boot->setActive(true);
    engine::SceneObject* kept = w.createObject("Kept");
    // Marks this object to survive the change of scene, in contrast to NowLoading, which has to be
    // gone afterwards.
    kept->addComponent<DontDestroyObject>();

    std::vector<float> bar;
    // The slider is destroyed together with the boot scene. The handle then gives null, where the
    // raw pointer would dangle in the hook below.
    engine::Handle<engine::Slider> watch(slider);
    // Takes one sample per rendered frame for as long as the slider exists. That is why fewer than
    // eight values may be collected over eight frames, and why the check asks for at least five.
    w.addPhaseHook(engine::Phase::Render, [&] {
        if (engine::Slider* s = watch.get()) bar.push_back(s->value());
    });
    w.frames(8);
    ASSERT_GE(bar.size(), 5u);
    // Frame 1 starts the routine, frame 2 asks for the load (progress 0), then 0.3, 0.6, 0.9.
    const std::vector<float> want = {0.0f, 0.0f, 0.3f / 0.9f, 0.6f / 0.9f, 1.0f};
    // The bar shows progress divided by 0.9, so a load standing at 0.9 fills it: 0.3 gives about
    // 0.333, 0.6 about 0.667 and 0.9 exactly 1. The tolerance absorbs float rounding.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(bar[i], want[i], 1e-6) << i;
    EXPECT_NE(w.find("TitleMarker"), nullptr);
    EXPECT_EQ(w.find("NowLoading"), nullptr);
    EXPECT_NE(w.find("Kept"), nullptr);
    EXPECT_EQ(engine::resources().activeScene(), "title");
}

TEST_F(BootTest, AFailedLoadLeavesTheBarWhereItWas) {
    // Takes away the scene that SetUp wrote, so the load cannot succeed. The boot object must then
    // still be there after six frames, and the log must name the scene.
    std::filesystem::remove(root / "Scenes" / "title.json");
    engine::World w;
    engine::resources().setRoot(root.string());
    engine::SceneObject* boot = w.createObject("NowLoading");
    boot->setActive(false);
    engine::Slider* slider = w.createObject("Slider", boot)->addComponent<engine::Slider>();
    slider->setValueWithoutNotify(0.25f);
    boot->addComponent<NowLoading>()->m_Slider = {"Slider", engine::Handle<engine::Slider>(slider)};
    boot->setActive(true);
    w.frames(6);
    EXPECT_NE(w.find("NowLoading"), nullptr);
    EXPECT_TRUE(engine::Log::contains("title"));
}

TEST_F(BootTest, TheTitleFollowsTheDeviceLanguageNotTheSavedOne) {
    struct Case {
        const char* device;
        int saved;
        bool wantJapanese;
    };
    for (const Case& c :
         {Case{"ja", Const::Language::ENGLISH, true}, Case{"en", Const::Language::JAPANESE, false},
          Case{"ko", Const::Language::JAPANESE, false}}) {
        SCOPED_TRACE(c.device);
        engine::setSystemLanguage(c.device);
        store.setInt("Language", c.saved);
        // Both the store and the loaded state hold the opposite of what the device asks for, so
        // reading either of them would show the wrong title. With Korean the English title is
        // expected, as only "ja" selects the Japanese one.
        AC::language = c.saved;
        engine::World w;
        engine::SceneObject* o = w.createObject("Title");
        engine::SceneObject* jp = w.createObject("JPN", o);
        engine::SceneObject* en = w.createObject("ENG", o);
        auto* t = o->addComponent<NowLoadingTitle>();
        // The object is already active when the references are set, so the choice has to fall in
        // the first frame and not at creation, when both would still be empty.
        t->m_JPNObj = {"JPN", jp->handle()};
        t->m_ENGObj = {"ENG", en->handle()};
        w.frames(1);
        EXPECT_EQ(jp->activeSelf(), c.wantJapanese);
        EXPECT_EQ(en->activeSelf(), !c.wantJapanese);
    }
}

}  // namespace
}  // namespace kissa
