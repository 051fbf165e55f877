#pragma once
// The built-in room (content/Room/Room, the shop inside it) in a world of its own, with
// recording stand-ins for the managers the shop's scripts talk to: the navigator, the sound
// manager, the UI hub and the item bar. What they hear is kept with the time it was heard, so
// the tests can hold the scripts to their timelines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "rooms/shop/shop_controller.h"

namespace kissa::shoptest {

using AC = ApplicationController;
using Item = Const::Item;
using ItemInfo = Const::ItemInfo;

constexpr double kFrame = 1.0 / 60.0;  // the world's fixed step

struct Heard {
    std::string what;  // "OnScreenButton(512)", "PlayCardReaderSound"
    double time;
};

inline std::vector<Heard>& heard() {
    static std::vector<Heard> log;
    return log;
}

// The messages the stand-ins answer.
#define KISSA_SHOP_RECORDED(X)                                                                             \
    X(OnScreenButton)                                                                                      \
    X(UnDispMoveButton)                                                                                    \
    X(DispMoveButton) X(DeleteItem) X(GetItem) X(DispGameClear) X(PlayCardReaderSound) X(PlayOpenBoxSound) \
        X(PlaySetJigsawSound) X(PlayUnlockJigsawSound) X(PlayOpenDoorSound) X(PlayPutCoinSound)            \
            X(PlayOpenHikidashiSound) X(PlayOpenHondanaSound) X(PlayKnockDoorSound)

class ShopRecorder : public engine::Component {
    KISSA_COMPONENT(ShopRecorder, engine::Component)
public:
    static void bind(engine::Binder<ShopRecorder>& b) {
#define KISSA_SHOP_BIND(N) b.message(#N, &ShopRecorder::N);
        KISSA_SHOP_RECORDED(KISSA_SHOP_BIND)
#undef KISSA_SHOP_BIND
    }
#define KISSA_SHOP_HANDLER(N)      \
    void N(const engine::Arg& a) { \
        record(#N, a);             \
    }
    KISSA_SHOP_RECORDED(KISSA_SHOP_HANDLER)
#undef KISSA_SHOP_HANDLER

private:
    void record(const char* msg, const engine::Arg& a) {
        std::string s = msg;
        if (!a.isNone()) s += "(" + a.describe() + ")";
        heard().push_back({s, engine::world().time().time});
    }
};

inline const engine::ClassInfo& ShopRecorder::staticClass() {
    static const engine::ClassInfo& ci = engine::defineClass<ShopRecorder, engine::Component>("ShopRecorder");
    return ci;
}

// What was heard, in order.
inline std::vector<std::string> heardWhat() {
    std::vector<std::string> out;
    for (const auto& h : heard()) out.push_back(h.what);
    return out;
}

inline int countHeard(const std::string& what) {
    int n = 0;
    for (const auto& h : heard()) n += h.what == what;
    return n;
}

// When `what` was first heard, or -1.
inline double heardAt(const std::string& what) {
    for (const auto& h : heard())
        if (h.what == what) return h.time;
    return -1;
}

class ShopWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ShopRecorder::staticClass();
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        heard().clear();
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        for (const char* tag : {"PanelWall", "AudioMixerController", "UIController", "ItemController"}) {
            engine::SceneObject* o = world.createObject(tag);
            o->setTag(tag);
            o->addComponent<ShopRecorder>();
        }
        engine::SceneObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        room = engine::resources().instantiate("Room/Room");
        ASSERT_NE(room, nullptr) << logText();
        shop = room->find("Shop")->getComponent<ShopController>();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        engine::setStore(nullptr);
        ApplicationController::resetState();
    }

    static std::string logText() {
        std::string s;
        for (auto& l : engine::Log::lines()) s += l.text + "\n";
        return s;
    }
    static void setFlags(std::initializer_list<int> flags) {
        ApplicationController::eventInfo.fill(false);
        for (int f : flags) ApplicationController::eventInfo[size_t(f)] = true;
    }
    void send(const char* msg) { world.sendMessage(shop->gameObject(), msg); }
    // A path below the shop's object.
    engine::SceneObject* obj(const std::string& path) const { return shop->gameObject()->find(path); }
    bool shown(const std::string& path) const {
        engine::SceneObject* o = obj(path);
        return o && o->activeInHierarchy();
    }
    // The live objects of a tag (after the end of the frame: destroyed ones are gone).
    std::vector<engine::SceneObject*> tagged(const char* tag) const { return world.findAllWithTag(tag); }
    double now() const { return world.time().time; }
    // Runs frames until `seconds` after `from` (the world's time when the sequence started).
    void until(double from, double seconds) { world.advance(from + seconds - now()); }
    // The screen's template as the navigator makes it, under a screen canvas (made on first use).
    engine::SceneObject* visit(int screenNo) {
        if (!canvas) {
            canvas = world.createObject("PanelWallCanvas");
            canvas->addComponent<engine::Canvas>();
        }
        AC::beforeScreenNo = AC::nowScreenNo;
        AC::nowScreenNo = screenNo;
        engine::SceneObject* s =
            engine::resources().instantiate("Screen/Screen" + std::to_string(screenNo), canvas);
        EXPECT_NE(s, nullptr) << logText();
        return s;
    }
    // The item is the selected one; an item selected before goes back to held.
    static void select(int item) {
        for (int& state : AC::itemInfo)
            if (state == ItemInfo::SELECT_ITEM) state = ItemInfo::GET_ITEM;
        AC::itemInfo[size_t(item)] = ItemInfo::SELECT_ITEM;
    }

    engine::World world;
    engine::MemoryStore store;
    engine::SceneObject* room = nullptr;
    ShopController* shop = nullptr;
    engine::SceneObject* canvas = nullptr;
};

// Euler angles of a rotation, each in (-180, 180].
inline glm::vec3 signedEuler(const glm::quat& q) {
    glm::vec3 e = engine::eulerFromQuat(q);
    for (int i = 0; i < 3; ++i)
        if (e[i] > 180.f) e[i] -= 360.f;
    return e;
}

}  // namespace kissa::shoptest
