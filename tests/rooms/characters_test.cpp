// The guests' animation messages with their fork, and the three-dot thinking cloud.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "rooms/characters/fukidashi_kumo.h"
#include "rooms/characters/guest_chara.h"

namespace kissa {
namespace {

// One list serves the whole test program: the mixer component appends to it and the fixture's
// SetUp empties it, so a test sees just its own sounds.
std::vector<std::string>& sounds() {
    static std::vector<std::string> s;
    return s;
}

class CharaTestMixer : public engine::Component {
    KISSA_COMPONENT(CharaTestMixer, engine::Component)
public:
    static void bind(engine::Binder<CharaTestMixer>& b) {
        b.message("PlayDobutsuNGSound", &CharaTestMixer::Ng);
    }
    void Ng() { sounds().push_back("PlayDobutsuNGSound"); }
};
KISSA_REGISTER(CharaTestMixer)

// A guest as the character templates make it: an animator and a fork child.
template <class Chara>
struct Guest {
    engine::SceneObject* obj = nullptr;
    engine::Animator* anim = nullptr;
    engine::SceneObject* fork = nullptr;

    // The object stays inactive while it is put together, so the fork child, the states and the
    // triggers are in place before the character component first becomes active.
    explicit Guest(engine::World& w) {
        obj = w.createObject("Guest");
        obj->setActive(false);
        fork = w.createObject("dobutsu_fork", obj);
        anim = obj->addComponent<engine::Animator>();
        // Every guest gets the "sleep" state, even those that must not sleep. A guest that stays
        // in "idleChair" therefore does so because of its character class, not for want of a
        // state.
        anim->m_states = {{"idleChair"}, {"idle"}, {"sleep"}};
        anim->m_triggers = {"smile", "tigau"};
        obj->addComponent<Chara>();
        obj->setActive(true);
    }
    void send(const char* msg) { engine::world().sendMessage(obj, msg); }
};

class GuestCharaTest : public ::testing::Test {
protected:
    void SetUp() override {
        sounds().clear();
        auto* mixer = w.createObject("Mixer");
        mixer->setTag("AudioMixerController");
        mixer->addComponent<CharaTestMixer>();
    }
    engine::World w;
};

TEST_F(GuestCharaTest, SeatedShowsTheForkStandingAndSleepingHideIt) {
    Guest<CharaKoara> koala(w);
    koala.send("PlayAnimeIdleChair");
    EXPECT_EQ(koala.anim->state(), "idleChair");
    EXPECT_TRUE(koala.fork->activeSelf());
    koala.send("PlayAnimeSmile");  // triggers leave the fork as it is
    EXPECT_TRUE(koala.fork->activeSelf());
    koala.send("PlayAnimeSleep");
    EXPECT_EQ(koala.anim->state(), "sleep");
    EXPECT_FALSE(koala.fork->activeSelf());
    koala.send("PlayAnimeIdleChair");
    koala.send("PlayAnimeIdle");
    EXPECT_EQ(koala.anim->state(), "idle");
    EXPECT_FALSE(koala.fork->activeSelf());
}

TEST_F(GuestCharaTest, OnlyTheKoalaSleeps) {
    Guest<CharaNeko> cat(w);
    Guest<CharaSaru> monkey(w);
    Guest<CharaUsagi> rabbit(w);
    for (auto* g : {cat.obj, monkey.obj, rabbit.obj}) {
        // Seating comes first to give a known state: an ignored sleep message then shows as an
        // unchanged "idleChair".
        w.sendMessage(g, "PlayAnimeIdleChair");
        w.sendMessage(g, "PlayAnimeSleep");
    }
    for (auto* a : {cat.anim, monkey.anim, rabbit.anim}) EXPECT_EQ(a->state(), "idleChair");
    EXPECT_TRUE(cat.fork->activeSelf());
}

TEST_F(GuestCharaTest, RefusingSetsItsTriggerAndPlaysTheRefusalSound) {
    Guest<CharaUsagi> rabbit(w);
    rabbit.send("PlayAnimeIdleChair");
    rabbit.send("PlayAnimeTigau");
    // The log holds one entry for the seating and one for the refusal, so the trigger is looked
    // for at index 1.
    const auto& log = w.service<engine::AnimationLog>().entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].event, "trigger");
    EXPECT_EQ(log[1].name, "tigau");
    EXPECT_EQ(sounds(), std::vector<std::string>{"PlayDobutsuNGSound"});
    EXPECT_TRUE(rabbit.fork->activeSelf());
}

class FukidashiKumoTest : public ::testing::Test {
protected:
    // The cloud is inactive until its dot handles are filled in, so it never starts its cycle with
    // empty targets.
    void SetUp() override {
        cloud = w.createObject("Cloud");
        cloud->setActive(false);
        auto* kumo = cloud->addComponent<FukidashiKumo>();
        for (int i = 0; i < 3; ++i) {
            dots[i] = w.createObject("Dot" + std::to_string(i), cloud);
            kumo->m_DotObj[size_t(i)].target = dots[i]->handle();
        }
        cloud->setActive(true);
    }
    // One digit per dot in index order: "110" means the first two are on and the third is off.
    std::string shown() const {
        std::string s;
        for (auto* d : dots) s += d->activeSelf() ? '1' : '0';
        return s;
    }
    engine::World w;
    engine::SceneObject* cloud = nullptr;
    engine::SceneObject* dots[3] = {};
};

TEST_F(FukidashiKumoTest, DotsOneByOneInASixSecondCycle) {
    struct At {
        double t;
        const char* dots;
    };
    // A step lasts 1.5 s and the cycle has four (one, two, three, no dots), hence 6 s. Each sample
    // lies 0.1 s past a change to keep clear of the boundary; 7.6 is 6.0 + 1.6 and must look like
    // 1.6.
    const At table[] = {{0.1, "100"}, {1.6, "110"}, {3.1, "111"}, {4.6, "000"}, {6.1, "100"}, {7.6, "110"}};
    double now = 0;
    for (const auto& at : table) {
        // advance() takes a duration, not a point in time: going from 0.1 to 1.6 asks for 1.5.
        w.advance(at.t - now);
        now = at.t;
        EXPECT_EQ(shown(), at.dots) << "at " << at.t << " s";
    }
}

TEST_F(FukidashiKumoTest, ShowingAgainRestartsAndALongFrameIsOneStep) {
    w.advance(2.0);
    EXPECT_EQ(shown(), "110");
    cloud->setActive(false);
    cloud->setActive(true);
    // Read before any frame has run, so the restart has to happen in the activation itself.
    EXPECT_EQ(shown(), "100");
    w.step(4.0);  // one long frame: one step, not two
    EXPECT_EQ(shown(), "110");
    // The 4 s frame covers two 1.5 s steps, yet one dot is added and the 2.5 s left over are
    // dropped, not carried into the next step.
    EXPECT_FLOAT_EQ(cloud->getComponent<FukidashiKumo>()->m_Timer, 0.0f);
}

}  // namespace
}  // namespace kissa
