// Aspect classes, canvas scaling and the single-instance base.
#include <gtest/gtest.h>

#include <string>

#include "core/support/component_with_init.h"
#include "core/support/get_aspect.h"
#include "core/support/set_canvas_scale.h"
#include "core/support/singleton_component.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"

namespace kissa {
namespace {

// Feeds fixed sizes through GetAspect and checks the ratio, the four aspect classes and the
// small-screen flag together. No row sets more than one aspect class, and 1080x1920 sets none.
TEST(GetAspectTest, ClassesFollowTheRatioOfTheLongSideOverTheShort) {
    struct Case {
        int w, h;
        float ratio;
        bool a34, a4159, a919, a12, small;
    };
    // The small flag fits a rule that both sides are below 1000: 999x999 is small, 999x1000 is
    // not. It does not depend on the class, since 720x960 is 3:4 and small while 1080x1440 is 3:4
    // and not. A zero or negative side gives ratio 0 and no class instead of a division.
    const Case cases[] = {
        {1536, 2048, 1.3333f, true, false, false, false, false},
        {1080, 1440, 1.3333f, true, false, false, false, false},
        {1080, 1920, 1.7778f, false, false, false, false, false},
        {1080, 2340, 2.1667f, false, false, true, false, false},
        {1080, 2160, 2.0f, false, false, false, true, false},
        {720, 960, 1.3333f, true, false, false, false, true},
        {1440, 2960, 2.0556f, false, false, false, false, false},
        {1080, 2280, 2.1111f, false, false, false, false, false},
        {1180, 1698, 1.4390f, false, true, false, false, false},  // 41:59
        {2340, 1080, 2.1667f, false, false, true, false, false},  // landscape counts the same
        {999, 999, 1.0f, false, false, false, false, true},
        {999, 1000, 1.001f, false, false, false, false, false},
        {1300, 1000, 1.3f, false, false, false, false, false},  // bounds are strict
        {0, 1920, 0.0f, false, false, false, false, false},
        {-5, 100, 0.0f, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const GetAspect a({c.w, c.h});
        // The expected ratios are rounded to four decimals, so the tolerance must cover that
        // rounding: 1920 / 1080 is 1.77777..., about 0.00002 away from 1.7778.
        EXPECT_NEAR(a.KeisanAspectHi(), c.ratio, 1e-4);
        EXPECT_EQ(a.CheckAspect34(), c.a34);
        EXPECT_EQ(a.CheckAspect4159(), c.a4159);
        EXPECT_EQ(a.CheckAspect919(), c.a919);
        EXPECT_EQ(a.CheckAspect12(), c.a12);
        EXPECT_EQ(a.CheckSmallScreen(), c.small);
    }
}

TEST(SetCanvasScaleTest, TheAspectClassPicksHowTheCanvasScales) {
    using Mode = engine::ScreenMatchMode;
    struct Case {
        glm::ivec2 screen;
        Mode mode;
        float match;
    };
    const Case cases[] = {
        {{1536, 2048}, Mode::MatchWidthOrHeight, 1.0f},
        {{1080, 2160}, Mode::MatchWidthOrHeight, 0.0f},
        {{1080, 2340}, Mode::MatchWidthOrHeight, 0.0f},
        {{1180, 1698}, Mode::MatchWidthOrHeight, 1.0f},
        {{1080, 1920}, Mode::Expand, 0.5f},  // the content's match factor stays
    };
    // The screen size is global to the process. It is put back at the end so that later tests do
    // not inherit the last row's size.
    const glm::ivec2 saved = engine::screenSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // Set before the canvas exists, so the component sees this row's size from its first
        // frame. A new world per row keeps one row's scaler settings out of the next.
        engine::setScreenSize(c.screen);
        engine::World w;
        engine::SceneObject* canvas = w.createObject("Canvas");
        auto* scaler = canvas->addComponent<engine::CanvasScaler>();
        // 0.5 differs from both values the component writes, 0 and 1, so the Expand row can tell
        // an untouched factor from a written one.
        scaler->setMatchWidthOrHeight(0.5f);
        canvas->addComponent<SetCanvasScale>();
        w.frames(1);
        EXPECT_EQ(scaler->screenMatchMode(), c.mode);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
    }
    engine::setScreenSize(saved);
}

class SupportTestSingle : public SingletonComponent<SupportTestSingle> {
    KISSA_COMPONENT(SupportTestSingle, SingletonComponent<SupportTestSingle>)
public:
    // Counts Init calls, so a test can tell initialised once from never or twice.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};
KISSA_REGISTER(SupportTestSingle)

TEST(SingletonComponentTest, InstanceIsFoundOnceAndInitialisedOnce) {
    engine::Log::clear();
    {
        // The inner scope destroys this world before the next one is built, so the last lookup
        // cannot pass by handing back a pointer kept from here.
        engine::World w;
        EXPECT_EQ(SupportTestSingle::Instance(), nullptr);
        EXPECT_TRUE(engine::Log::contains("SupportTestSingle is nothing"));

        // Drops the "is nothing" line, so the empty-log check below covers just the two successful
        // lookups.
        engine::Log::clear();
        auto* one = w.createObject("One")->addComponent<SupportTestSingle>();
        EXPECT_EQ(SupportTestSingle::Instance(), one);
        EXPECT_EQ(SupportTestSingle::Instance(), one);
        EXPECT_EQ(one->inits, 1);
        EXPECT_TRUE(one->isInitialized());
        EXPECT_TRUE(engine::Log::lines().empty());

        // The duplicate is reported as soon as it is added, with no frame run and no Instance()
        // call in between. The first component stays the instance, and the second is never
        // initialised.
        auto* two = w.createObject("Two")->addComponent<SupportTestSingle>();
        EXPECT_TRUE(engine::Log::contains("SupportTestSingle is duplicated"));
        EXPECT_EQ(SupportTestSingle::Instance(), one);
        EXPECT_TRUE(two->enabled());  // the duplicate stays
        EXPECT_EQ(two->inits, 0);
    }
    // A new scene's instance is found afresh.
    engine::World w;
    engine::Log::clear();
    auto* three = w.createObject("Three")->addComponent<SupportTestSingle>();
    EXPECT_EQ(SupportTestSingle::Instance(), three);
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST(ComponentWithInitTest, InitIfNeededRunsInitOnce) {
    engine::World w;
    auto* c = w.createObject("Single")->addComponent<SupportTestSingle>();
    // Called directly, without Instance() and without a frame, so the count of 1 comes from the
    // guard inside InitIfNeeded.
    c->InitIfNeeded();
    c->InitIfNeeded();
    EXPECT_EQ(c->inits, 1);
}

}  // namespace
}  // namespace kissa
