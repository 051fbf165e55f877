#pragma once
// Shared by the walkthrough tests: the small scene of tests/fixtures/hints (a camera, recording
// stand-ins (NavRecorder, heard()) for the UI hub, the item bar and the sound manager, a room with the
// objects the walkthroughs act on, a canvas for the boards), boards opened as the UI hub opens them, and a
// dump of the room's state to compare before and after a walkthrough.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/platform/analytics.h"
#include "engine/platform/files/data_folder.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_input.h"
#include "services/hints/hint_choice.h"
#include "services/hints/page_walker.h"
#include "services/hints/room_demo.h"
#include "tests/core/nav_fixture.h"

namespace kissa::testing {

// One object's state, a line: path, active flag, local pose, the colour it shows.
inline void dumpObject(const engine::SceneObject* o, std::ostringstream& out) {
    const engine::Transform& t = o->transform();
    const glm::vec3 p = t.localPosition();
    const glm::quat q = t.localRotation();
    const glm::vec3 s = t.localScale();
    char line[512];
    std::snprintf(line, sizeof line, "%s %d p(%.4f %.4f %.4f) q(%.4f %.4f %.4f %.4f) s(%.4f %.4f %.4f)",
                  o->path().c_str(), int(o->activeSelf()), p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z);
    out << line;
    if (const auto* r = o->getComponent<engine::Renderer>()) {
        const engine::Color32 c = ToColor32(r->sharedMaterial().color());
        out << " colour(" << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a) << ")";
    }
    out << "\n";
    for (const auto& child : o->children()) dumpObject(child.get(), out);
}

inline std::string roomState() {
    std::ostringstream out;
    if (engine::SceneObject* room = engine::world().find("Room")) dumpObject(room, out);
    return out.str();
}

// The lines of two room states that differ, "-" before and "+" after; "" when they are the same.
inline std::string roomChanges(const std::string& before, const std::string& after) {
    std::istringstream a(before), b(after);
    std::string out, la, lb;
    while (true) {
        const bool ga = bool(std::getline(a, la)), gb = bool(std::getline(b, lb));
        if (!ga && !gb) break;
        if (ga && gb && la == lb) continue;
        if (ga) out += "- " + la + "\n";
        if (gb) out += "+ " + lb + "\n";
    }
    return out;
}

class HintsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        NavRecorder::staticClass();
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        engine::clearAnalyticsEvents();
        dataDir = std::filesystem::temp_directory_path() / ("kissa-hints-" + std::to_string(::getpid()));
        engine::setDataFolder(dataDir);
        savedScreen = engine::screenSize();
        engine::setScreenSize({1080, 1920});
        engine::setDebugBuild(false);
        engine::resources().setRoot(KISSA_SOURCE_DIR "/tests/fixtures/hints");
        ASSERT_TRUE(engine::resources().loadScene("hints")) << logText();
        world.frames(1);
        heard().clear();
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen);
        engine::setDataFolder({});
        std::filesystem::remove_all(dataDir);
        ApplicationController::resetState();
    }

public:
    static std::string logText() {
        std::string s;
        for (auto& l : engine::Log::lines()) s += l.text + "\n";
        return s;
    }
    // Every event the order lists before `hint`, so that the board chooses it.
    static void flagsBefore(int hint) {
        for (int e : HintJunbanTable()) {
            if (e == hint) return;
            ApplicationController::eventInfo[size_t(e)] = true;
        }
    }
    // A board as the UI hub makes it, then the frame in which it and its template start; null when
    // the board went in that frame.
    engine::SceneObject* open(const char* board) {
        engine::SceneObject* b =
            engine::resources().instantiate(std::string("Boards/") + board, world.find("Canvas/Boards"));
        const engine::ObjectHandle h = b ? b->handle() : engine::ObjectHandle();
        world.frames(1);
        return h.get();
    }
    engine::SceneObject* openHint(int n) {
        flagsBefore(n);
        return open("HintBoard");
    }
    engine::SceneObject* openAnswer(int n) {
        ApplicationController::hintNo = n;
        return open("AnswerBoard");
    }
    // The walkthrough template below the board (null when there is none).
    PageWalker* walker(engine::SceneObject* board) const {
        engine::SceneObject* t = board && board->childCount() ? board->child(0) : nullptr;
        return t ? t->getComponent<PageWalker>() : nullptr;
    }
    bool shown(engine::SceneObject* o) const { return o && o->activeInHierarchy() && !o->pendingDestroy(); }
    bool shown(PageWalker* w, const char* child) const { return w && shown(w->gameObject()->find(child)); }
    // A player's tap on a child of the template, then the punch to its end.
    void tapOn(PageWalker* w, const char* child) {
        world.service<engine::UiInput>().tapObject(w->gameObject()->find(child));
        world.advance(0.2);
    }
    engine::SceneObject* camera() const { return engine::Camera::main()->gameObject(); }
    engine::SceneObject* room(const char* path) const { return world.find(std::string("Room/") + path); }

    engine::World world;
    engine::MemoryStore store;
    std::filesystem::path dataDir;
    glm::ivec2 savedScreen{0};
};

}  // namespace kissa::testing
