// The mouse shopkeeper: its tap state machine on screen 560, its coin, and its rocking chair.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/animation/animator.h"
#include "rooms/characters/chara_nezumi.h"
#include "rooms/characters/nezumi_isu.h"
#include "tests/rooms/shop_world.h"

namespace kissa::shoptest {
namespace {

// Adds a way to make the mouse on its own, apart from the screen, so its animation messages can be
// sent straight to it.
class MouseTest : public ShopWorld {
protected:
    // The quaternion has w first, so this is no rotation. The null check is an EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    engine::SceneObject* mouse(const glm::vec3& at = {5.5862f, 0.9598f, -5.3808f}) {
        engine::SceneObject* m =
            engine::resources().instantiate("Chara/CharaNezumi", at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(m, nullptr) << logText();
        return m;
    }
    // Counts by tag over the whole world, not just under one mouse, so coins left by an earlier
    // case would be counted too.
    size_t coins() const { return tagged("NezumiCoin").size(); }
};

// Without 111 a tap does nothing, even with the cake selected. With 111 the first tap sets 112 and
// shows the balloon; with 112 and the cake selected, a tap sets 70, uses up item 26 and goes to
// 562. With 70 but not 71 each tap leads to 564, and with 71 the mouse no longer reacts.
TEST_F(MouseTest, TapStateMachine) {
    struct Case {
        const char* what;
        std::initializer_list<int> flags;
        bool cheeseSelected;
        int taps;
        bool cloudAtStart;
        std::vector<int> wantSet;  // of 112 and 70, what is set afterwards
        std::vector<std::string> wantHeard;
        bool cloud, balloon;  // shown afterwards
    };
    // The two cake cases differ in the cloud. In one visit the first tap has already swapped it
    // for the balloon, which stays after the hand-over; on a later visit a single tap hands the
    // cake over with the cloud still up.
    const Case cases[] = {
        {"before the mouse is in the cafe", {21}, true, 2, false, {}, {}, false, false},
        {"after its coin is taken", {111, 112, 70, 71}, false, 1, false, {112, 70}, {}, false, false},
        {"first tap: it asks", {111}, false, 1, true, {112}, {}, false, true},
        {"first tap with the cake selected: it only asks, the second hands the cake over",
         {111},
         true,
         2,
         true,
         {112, 70},
         {"DeleteItem(26)", "OnScreenButton(562)"},
         false,
         true},
        {"a later visit: the cloud again, a tap shows the balloon again",
         {111, 112},
         false,
         1,
         true,
         {112},
         {},
         false,
         true},
        {"the balloon already shown: a tap does nothing more",
         {111, 112},
         false,
         2,
         true,
         {112},
         {},
         false,
         true},
        {"a later visit with the cake",
         {111, 112},
         true,
         1,
         true,
         {112, 70},
         {"DeleteItem(26)", "OnScreenButton(562)"},
         true,
         false},
        {"the cake given, the coin waiting: every tap goes to the coin",
         {111, 112, 70},
         false,
         2,
         false,
         {112, 70},
         {"OnScreenButton(564)", "OnScreenButton(564)"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the flags rather than adding to them: the second case leaves 70 set, and the
        // third needs it clear again.
        setFlags(c.flags);
        AC::itemInfo.fill(ItemInfo::NO_ITEM);
        AC::itemInfo[Item::CHEESE_CAKE] = c.cheeseSelected ? ItemInfo::SELECT_ITEM : ItemInfo::NO_ITEM;
        // Comes after the flags and items are in place, because the cloud is already checked as
        // the screen stands when created.
        engine::SceneObject* s = visit(560);
        ASSERT_NE(s, nullptr);
        engine::SceneObject* cloud = s->find("FukidashiKumo");
        engine::SceneObject* balloon = s->find("FukidashiCheese");
        EXPECT_EQ(cloud->activeSelf(), c.cloudAtStart);
        EXPECT_FALSE(balloon->activeSelf());
        world.frames(1);
        // Drops what was heard while the screen was made and ran its first frame, leaving only
        // what the taps send.
        heard().clear();
        const std::string storedBefore = store.getString("EventInfo");
        // No frame runs between taps, so a second tap relies on the first having changed the state
        // at once. With {111} and the cake, tap one sets 112 and tap two, seeing it, sets 70.
        for (int i = 0; i < c.taps; ++i) world.sendMessage(s, "OnNezumiButton");
        std::vector<int> set;
        // Collected in this fixed order, so wantSet must list 112 before 70.
        for (int f : {112, 70})
            if (AC::eventInfo[size_t(f)]) set.push_back(f);
        EXPECT_EQ(set, c.wantSet);
        std::vector<std::string> got;
        // Keeps just the messages that start with these two names; others, whatever they are,
        // don't disturb the comparison.
        for (const std::string& h : heardWhat())
            if (h.rfind("OnScreenButton", 0) == 0 || h.rfind("DeleteItem", 0) == 0) got.push_back(h);
        EXPECT_EQ(got, c.wantHeard);
        EXPECT_EQ(cloud->activeSelf(), c.cloud);
        EXPECT_EQ(balloon->activeSelf(), c.balloon);
        std::vector<int> before;
        for (int f : {112, 70})
            if (std::count(c.flags.begin(), c.flags.end(), f)) before.push_back(f);
        // When the taps changed neither flag, the saved string must be the same too, so a needless
        // save with other contents would show.
        if (set == before) {
            EXPECT_EQ(store.getString("EventInfo"), storedBefore) << "nothing recorded";
        }
        // The screen is gone before the next case creates its own, so no two of them listen at
        // once.
        world.destroy(s);
        world.frames(1);
    }
}

// Which messages leave the mouse holding a coin: starting from one coin in its paw.
TEST_F(MouseTest, SleepIdleAndHandOverTakeTheCoinWaitingAndDispCoinAddOne) {
    struct Case {
        const char* message;
        size_t coins;
        const char* state;
        bool bubble;
    };
    // Starting from one coin, 0 means the message took it away and 2 means it added another. The
    // bubble shows in the sleep state only.
    const Case cases[] = {
        {"PlayAnimeSleep", 0, "sleep", true},          {"PlayAnimeIdleCafe", 0, "idleCafe", false},
        {"PlayAnimeIdleChair", 0, "idleChair", false}, {"WatashitaCoin", 0, "idleCafe", false},
        {"PlayAnimeCoinMati", 2, "dozoStatus", false}, {"DispCoin", 2, "dozoStatus", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::SceneObject* m = mouse();
        // Sleep clears any coin, then PlayAnimeCoinMati makes exactly one, which the ASSERT below
        // confirms before the message under test is sent.
        world.sendMessage(m, "PlayAnimeSleep");
        world.sendMessage(m, "PlayAnimeCoinMati");
        world.frames(1);
        ASSERT_EQ(coins(), 1u);
        world.sendMessage(m, c.message);
        world.frames(1);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(m->getComponent<engine::Animator>()->state(), c.state);
        EXPECT_EQ(m->find("HanaChotin")->activeSelf(), c.bubble);
        world.destroy(m);
        // Remaining coins are destroyed by tag, then two seconds pass so that a delayed message,
        // such as the coin screen 1.7 s after DispCoin, runs out before the next case.
        for (engine::SceneObject* coin : tagged("NezumiCoin")) world.destroy(coin);
        world.advance(2.0);
    }
}

TEST_F(MouseTest, TheCoinGrowsIntoThePawThenTheCoinScreen) {
    engine::SceneObject* m = mouse();
    world.frames(1);
    const double t0 = now();
    world.sendMessage(m, "DispCoin");
    // No frame has run since the message: the coin is made within it, which the exact start
    // position and scale below depend on.
    ASSERT_EQ(coins(), 1u);
    engine::SceneObject* coin = tagged("NezumiCoin")[0];
    EXPECT_EQ(coin->transform().position(), CharaNezumi::kCoinStart);
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(0.3f));
    until(t0, 0.4 - kFrame);
    EXPECT_EQ(coin->transform().position(), CharaNezumi::kCoinStart) << "it moves after 0.4 s";
    EXPECT_GT(coin->transform().localScale().x, 0.3f) << "it grows at once";
    // The move takes the 0.8 s from 0.4 s to 1.2 s. Position and angles get a small tolerance,
    // while the scale must end at exactly 1.
    until(t0, 1.2 + kFrame);
    EXPECT_LT(glm::length(coin->transform().position() - CharaNezumi::kCoinInPaw), 1e-5f);
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(1.f));
    EXPECT_LT(glm::length(signedEuler(coin->transform().rotation()) - glm::vec3(0, 28.488f, 90)), 1e-3f);
    // Carries the clock to about 2.2 s, past the screen change expected at 1.7 s, half a second
    // after the coin has arrived, and far enough to notice a second one.
    world.advance(1.0);
    const double at = heardAt("OnScreenButton(564)");
    EXPECT_NEAR(at - t0, 1.7, 2 * kFrame);
    EXPECT_EQ(countHeard("OnScreenButton(564)"), 1);

    world.sendMessage(m, "WatasuCoin");
    // The trigger is read from the animation log as its latest entry, so nothing else may be sent
    // to an animator between the message and this check.
    const auto& log = world.service<engine::AnimationLog>().entries();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().event, "trigger");
    EXPECT_EQ(log.back().name, "dozo");
}

TEST_F(MouseTest, TheChairRocksForwardThenBackEveryFiveSeconds) {
    engine::SceneObject* chair = engine::resources().instantiate(
        "Chara/NezumiIsu", {1.244308f, 1.251635f, -2.757241f}, engine::quatFromEuler(NezumiIsu::kRest));
    ASSERT_NE(chair, nullptr);
    world.frames(3);
    EXPECT_LT(glm::length(signedEuler(chair->transform().localRotation()) - NezumiIsu::kRest), 1e-3f)
        << "at rest until told to rock";
    world.sendMessage(chair, "StartAnime");
    // Taken right after the message, since the swing is timed from there.
    const double t0 = now();
    // Pitch runs evenly over 8 degrees in 2.5 s. At 0.625 s, a quarter of the way, it is -4 + 8 *
    // 0.25 = -2; at 1.25 s it is 0. The turning points are read one frame early, where the pitch
    // is about 3.95 instead of 4, inside the tolerance of 0.15.
    struct At {
        double t;
        float pitch;
    };
    // A swing lasts 2.5 s, forward (-4 to +4) first.
    for (const At& at : {At{0.625, -2.f}, At{1.25, 0.f}, At{2.5 - kFrame, 4.f}, At{3.75, 0.f},
                         At{5.0 - kFrame, -4.f}, At{6.25, 0.f}}) {
        until(t0, at.t);
        const glm::vec3 e = signedEuler(chair->transform().localRotation());
        EXPECT_NEAR(e.x, at.pitch, 0.15f) << "at " << at.t << " s";
        EXPECT_NEAR(e.y, -50.f, 0.05f);
    }
    // Sent in mid-swing, with the pitch near 0, so the chair has to come back to its rest pose and
    // not just stop where it is.
    world.sendMessage(chair, "StopAnime");
    world.advance(1.0);
    EXPECT_LT(glm::length(signedEuler(chair->transform().localRotation()) - NezumiIsu::kRest), 1e-3f);
}

}  // namespace
}  // namespace kissa::shoptest
