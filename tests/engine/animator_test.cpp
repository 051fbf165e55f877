// The animation state stand-in: states play from their start and may change the target's
// pose, triggers are set, both are recorded; names an animator does not declare do nothing.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        guest = w.createObject("Guest");
        model = w.createObject("Model", guest);
        model->transform().setLocalPosition({0.f, 1.f, 0.f});
        // Settings come before the creation hook in content; here the rest pose is taken when
        // the component joins, so the target is set up first.
        guest->setActive(false);
        anim = guest->addComponent<Animator>();
        anim->m_states = {{"idleChair", {}, {}, {1.f, 1.f, 1.f}},
                          {"idle", {0.f, 0.5f, 0.f}, {}, {1.f, 1.f, 1.f}},
                          {"sleep", {}, {0.f, 0.f, 90.f}, {1.f, 0.5f, 1.f}}};
        anim->m_triggers = {"smile", "tigau"};
        anim->m_poseTarget.target = model->handle();
        guest->setActive(true);
    }
    const std::vector<AnimationEvent>& recorded() { return w.service<AnimationLog>().entries(); }

    World w;
    SceneObject* guest = nullptr;
    SceneObject* model = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, StatesPlayFromTheirStartAndShowTheirPose) {
    anim->Play("sleep");
    EXPECT_EQ(anim->state(), "sleep");
    EXPECT_NEAR(model->transform().localEulerAngles().z, 90.f, 1e-3);
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1.f, 0.5f, 1.f));
    w.advance(1.0);
    EXPECT_NEAR(anim->stateTime(), 1.0, 1e-6);

    anim->Play("sleep");  // again: from its start
    EXPECT_NEAR(anim->stateTime(), 0.0, 1e-6);
    anim->Play("idle");
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.f, 1.5f, 0.f));  // rest pose plus the offset
    EXPECT_NEAR(model->transform().localEulerAngles().z, 0.f, 1e-3);
    anim->Play("idleChair");  // no pose fields: the rest pose
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1.f));

    ASSERT_EQ(recorded().size(), 4u);
    EXPECT_EQ(recorded()[0].object, "Guest");
    EXPECT_EQ(recorded()[0].event, "play");
    EXPECT_EQ(recorded()[3].name, "idleChair");
    EXPECT_NEAR(recorded()[1].time, 1.0, 1e-6);
}

TEST_F(AnimatorTest, TriggersAndMessagesByNameAndUndeclaredNames) {
    w.sendMessage(guest, "Play", Arg(std::string("idle")));
    w.sendMessage(guest, "SetTrigger", Arg(std::string("smile")));
    w.sendMessage(guest, "Play", Arg(std::string("walk")));
    w.sendMessage(guest, "SetTrigger", Arg(std::string("wave")));
    EXPECT_EQ(anim->state(), "idle");  // the unknown state changed nothing
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[1].event, "trigger");
    EXPECT_EQ(recorded()[1].name, "smile");
    EXPECT_TRUE(Log::contains("Animator on \"Guest\": no state \"walk\"; nothing plays"));
    EXPECT_TRUE(Log::contains("Animator on \"Guest\": no trigger \"wave\""));

    // The dump takes what is new; the full record stays.
    EXPECT_EQ(w.service<AnimationLog>().takeNew().size(), 2u);
    EXPECT_TRUE(w.service<AnimationLog>().takeNew().empty());
    EXPECT_EQ(recorded().size(), 2u);
}

}  // namespace
}  // namespace engine
