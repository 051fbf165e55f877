/*
 * Records what scene objects are told, and sets up a loaded world in which tests can ask for
 * screen changes and look at the result. NavRecorder turns each listed message into a text with
 * the world time and appends it to one list shared by the whole program, which the heard functions
 * read. NavWorld resets the global state, points the engine at the fixture files, loads the scene,
 * runs one frame and empties the list, so a test starts with nothing heard. Its teardown gives the
 * global settings back while the world still exists.
 */
#pragma once
// Shared by the navigation and UI hub tests: a recording stand-in for the later receivers
// (room scripts, title, boards, lock widgets, music player...) and a world loaded with the
// small scene of tests/fixtures/navigation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/navigation/panel_wall.h"
#include "core/state/application_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"

namespace kissa::testing {

struct Heard {
    std::string what;  // "Tag:Message(arg)" or "Name:created"
    double time;
};

// The static inside an inline function is one list for all the sources that include this header.
// It outlives each world, so a test that counts messages clears it first.
inline std::vector<Heard>& heard() {
    static std::vector<Heard> log;
    return log;
}

inline std::vector<std::string> heardWhat() {
    std::vector<std::string> out;
    for (auto& h : heard()) out.push_back(h.what);
    return out;
}

// Compares the whole entry: a message sent with an argument is found only with its "(arg)" part.
inline bool wasHeard(const std::string& what) {
    for (auto& h : heard())
        if (h.what == what) return true;
    return false;
}

// The comparison yields 0 or 1, which is added up.
inline int countHeard(const std::string& what) {
    int n = 0;
    for (auto& h : heard()) n += h.what == what;
    return n;
}

// The messages the stand-ins answer.
#define KISSA_NAV_RECORDED(X)                                                                            \
    X(SetInitRoom)                                                                                       \
    X(SetClearDobutu)                                                                                    \
    X(SetInitTitle) X(SetInitClearScreen) X(SetInitProc) X(NoSaveGameDataInit) X(StopMusic) X(MoveTitle) \
        X(MoveGameCler) X(GameStart) X(InitItemProc) X(SetActiveItemSlot) X(MoveEnd) X(DispItem)         \
            X(CloseProc) X(DispMessageFailToLoad) X(DispMessageAdLoading) X(DispMessageNotConnect)       \
                X(OnBackMsg) X(Arrived220) X(Arrived234) X(Arrived238) X(MoveEndMsg1) X(MoveEndMsg2)     \
                    X(MoveEndMsg3) X(Delayed1) X(Start280) X(Left280) X(Poke) X(Once) X(RightButtonProc) \
                        X(OpenHiraki) X(Probe)                                                           \
                            X(DispHintUI) X(UnDispHintUI) X(PlaySystemButtonTapSound) X(DispAnswerBoard)     \
                                X(DispWatchAdsAnswerBoard) X(HintStarted) X(HintEnded) X(AnswerEnded)        \
                                    X(PageTwoShown)

class NavRecorder : public engine::Component {
    KISSA_COMPONENT(NavRecorder, engine::Component)
public:
    static void bind(engine::Binder<NavRecorder>& b) {
// Expands to one binding per name in the list, with the name itself as the message text. The
// handlers below come from the same list, so a new message needs one entry there and nothing here.
#define KISSA_NAV_BIND(N) b.message(#N, &NavRecorder::N);
        KISSA_NAV_RECORDED(KISSA_NAV_BIND)
#undef KISSA_NAV_BIND
    }
#define KISSA_NAV_HANDLER(N)       \
    void N(const engine::Arg& a) { \
        record(#N, a);             \
    }
    KISSA_NAV_RECORDED(KISSA_NAV_HANDLER)
#undef KISSA_NAV_HANDLER

protected:
    // Uses the object's name where the messages use its tag, so creation entries can tell apart
    // objects that share a tag.
    void awake() override {
        heard().push_back({gameObject()->name() + ":created", engine::world().time().time});
    }

private:
    // Poke without an argument on an object tagged TestReceiver becomes "TestReceiver:Poke"; with
    // an argument, its description follows in parentheses.
    void record(const char* msg, const engine::Arg& a) {
        std::string s = gameObject()->tag() + ":" + msg;
        if (!a.isNone()) s += "(" + a.describe() + ")";
        heard().push_back({s, engine::world().time().time});
    }
};

inline const engine::ClassInfo& NavRecorder::staticClass() {
    static const engine::ClassInfo& ci = engine::defineClass<NavRecorder, engine::Component>("NavRecorder");
    return ci;
}

// A world with the fixture scene, a memory store and clean game state.
class NavWorld : public ::testing::Test {
protected:
    void SetUp() override {
        NavRecorder::staticClass();
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        heard().clear();
        savedScreen = engine::screenSize();
        engine::setScreenSize({1080, 1920});
        engine::setDebugBuild(false);
        engine::resources().setRoot(KISSA_SOURCE_DIR "/tests/fixtures/navigation");
        savedClipRoot = engine::clipRoot();
        engine::setClipRoot(KISSA_SOURCE_DIR "/tests/fixtures/navigation");
        // A failure here skips the test body, but TearDown still runs; the log text tells what the
        // load complained about.
        ASSERT_TRUE(engine::resources().loadScene("nav")) << logText();
        // The first frame lets the scene's objects start; what they record while doing so is
        // dropped on the next line.
        world.frames(1);
        heard().clear();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, the store before the world, so the global
        // pointer has to be cleared while both still exist.
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen);
        engine::setClipRoot(savedClipRoot);
        ApplicationController::resetState();
    }

public:
    static std::string logText() {
        std::string s;
        for (auto& l : engine::Log::lines()) s += l.text + "\n";
        return s;
    }
    engine::SceneObject* find(const std::string& path) const { return world.find(path); }
    PanelWall* panelWall() const { return world.findWithTag("PanelWall")->getComponent<PanelWall>(); }
    engine::SceneObject* camera() const { return engine::Camera::main()->gameObject(); }
    // A missing object counts as not shown, so a false answer does not tell a hidden object from a
    // wrong path.
    bool shown(const std::string& path) const {
        engine::SceneObject* o = world.find(path);
        return o && o->activeInHierarchy();
    }
    // A screen change as a tap area would ask for it, then one frame for the new screen to start.
    void go(int screen) {
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(screen));
        world.frames(1);
    }
    // Writes straight into the state array, without going through the store.
    static void setEvent(int e, bool on = true) { ApplicationController::eventInfo[size_t(e)] = on; }

    engine::World world;
    engine::MemoryStore store;
    glm::ivec2 savedScreen{0};
    std::filesystem::path savedClipRoot;
};

}  // namespace kissa::testing
