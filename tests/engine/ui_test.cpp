// Canvas scaling, rect geometry, hit-testing, buttons, sliders and the scroll view layout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_input.h"

using namespace engine;

namespace {

// Collects what the UI tests provoke as readable strings in one function-static list, so a test
// can compare both what ran and in which order. Calls bound as content arrive through UiProbe,
// while listeners added in code push words of their own. The list, the log and the screen size
// outlive a test's World, so the fixture resets them before each test. Tests place rects through
// Placement, then read back screen pixels or feed positions to UiInput. Pointer functions ending
// in Now act at once, while a queued tap needs w.frames() before its effects show.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Notes every by-name call it gets, with the object's name and the argument.
class UiProbe : public Component {
    KISSA_COMPONENT(UiProbe, Component)
public:
    // The name registered here is what bound calls look up, so it must match the message string
    // the tests pass to call().
    static void bind(Binder<UiProbe>& b) { b.message("OnTap", &UiProbe::OnTap); }
    void OnTap(const Arg& a) {
        // A call without an argument leaves the parentheses empty. Otherwise the argument's type
        // shows in the text: 3 gives (3), the string menu gives ("menu") with quotes, and a float
        // gives six decimals.
        calls().push_back(gameObject()->name() + ".OnTap(" + (a.isNone() ? "" : a.describe()) + ")");
    }
};
KISSA_REGISTER(UiProbe)

struct Placement {
    // The defaults give a 100 x 100 rect centred on its parent. Where the anchors differ on an
    // axis, size is added to the stretched parent length instead, so a negative size makes
    // margins.
    glm::vec2 size{100.f, 100.f};
    glm::vec2 pos{0.f};
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
};

// Creates an object with a rect but no Image, so taps pass through it. The World owns the object
// and the returned pointer only borrows it.
SceneObject* uiObject(World& w, const std::string& name, SceneObject* parent, const Placement& p = {}) {
    SceneObject* o = w.createObject(name, parent);
    RectData& r = o->transform().rectData();
    r.sizeDelta = p.size;
    r.anchoredPosition = p.pos;
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    return o;
}

// Adds the Image that makes the rect a target for hit-testing; its raycastTarget is on by default,
// as the hit tests rely on.
SceneObject* imageObject(World& w, const std::string& name, SceneObject* parent, const Placement& p = {}) {
    SceneObject* o = uiObject(w, name, parent, p);
    o->addComponent<Image>();
    return o;
}

// A bound call as content would write it; a target given by object is resolved already.
UiCall call(std::string message, Arg arg = {}, std::string targetPath = "", SceneObject* target = nullptr,
            std::string tag = "") {
    // With path, object and tag all left out, the call goes to the object that holds the button or
    // slider. A null target leaves the handle empty, so the path or tag has to find the object
    // when the call runs.
    UiCall c;
    c.target.path = std::move(targetPath);
    c.target.target = ObjectHandle(target);
    c.tag = std::move(tag);
    c.message = std::move(message);
    c.arg = std::move(arg);
    return c;
}

// Googletest builds a new fixture for each test, so objects and services in w never carry over
// from one test to the next.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls().clear();
        Log::clear();
        // Matches the default reference resolution of canvas(), so one canvas unit is one pixel
        // and the screen centre is (540, 960). The literal positions in the tests depend on this.
        setScreenSize({1080, 1920});
    }
    // The screen size is global, so a test that changes it would otherwise leave its value to
    // whatever runs next in the process.
    void TearDown() override { setScreenSize({1080, 1920}); }

    // Makes a root canvas with its scaler. Passing a smaller reference scales the units up: 540 x
    // 960 on the default screen makes one unit two pixels.
    SceneObject* canvas(const std::string& name, int sortOrder = 0, glm::vec2 reference = {1080, 1920}) {
        SceneObject* c = w.createObject(name);
        c->addComponent<Canvas>()->setSortOrder(sortOrder);
        c->addComponent<CanvasScaler>()->setReferenceResolution(reference);
        return c;
    }
    UiInput& input() { return w.service<UiInput>(); }

    World w;
};

// Compares the lower-left corner and the size, with y growing upwards. The small tolerance absorbs
// float rounding from scaling and rotation.
void expectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// ------------------------------------------------------------------ scaling

TEST_F(UiTest, ScalerSizesTheCanvasForTheScreen) {
    struct Case {
        glm::ivec2 screen;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    // Reference 1080 x 1920 throughout.
    const Case cases[] = {
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.f, 1.f},
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.f, 0.5f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0.f, 1.f},            // tall phone, width matched
        {{1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 1.f, 2048.f / 1920},  // 3:4, height matched
        {{1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 0.f, 1536.f / 1080},
        {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.f},  // x2 and x0.5 meet in the middle
        {{1536, 2048}, ScreenMatchMode::Expand, 0.f, 2048.f / 1920},
        {{1080, 2340}, ScreenMatchMode::Expand, 1.f, 1.f},
        {{1536, 2048}, ScreenMatchMode::Shrink, 0.f, 1536.f / 1080},
    };
    SceneObject* root = canvas("Canvas");
    auto* scaler = root->getComponent<CanvasScaler>();
    // Zero size between anchors (0, 0) and (1, 1) means exactly the parent's rect, so this child
    // shows whether canvas size and scale cancel out.
    SceneObject* full = uiObject(w, "Full", root, {.size = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.x << "x" << c.screen.y << " mode " << int(c.mode) << " match " << c.match);
        setScreenSize(c.screen);
        scaler->setScreenMatchMode(c.mode);
        scaler->setMatchWidthOrHeight(c.match);
        w.frames(1);
        // The two candidate scales are screen over reference per axis. For 2160 x 960 they are 2
        // and 0.5, and a match of 0.5 must give their geometric mean, 1; a plain average would
        // give 1.25. Expand takes the smaller ratio and Shrink the larger: 1536 x 2048 gives 1.067
        // and 1.422. The tall Expand case sets match to 1 yet still expects 1, not 1.219, so match
        // has no effect in that mode.
        EXPECT_NEAR(root->getComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
        glm::vec2 canvasSize = root->transform().rect().size;
        // The canvas is measured in units, so its size is the screen divided by the scale: 540 x
        // 960 at scale 0.5 is again 1080 x 1920 units.
        EXPECT_NEAR(canvasSize.x, c.screen.x / c.scale, 1e-2f);
        EXPECT_NEAR(canvasSize.y, c.screen.y / c.scale, 1e-2f);
        // Whatever the scale, a stretched child covers the whole screen.
        expectRect(screenRectOf(full), {0, 0}, glm::vec2(c.screen));
    }
}

TEST_F(UiTest, BadReferenceResolutionFallsBackToScaleOne) {
    // A single zero component is enough to reject the reference. The height of 600 is valid and
    // equals the screen height, yet the width of 0 could not serve as a divisor.
    SceneObject* root = canvas("Canvas", 0, {0, 600});
    setScreenSize({800, 600});
    w.frames(1);
    EXPECT_FLOAT_EQ(root->getComponent<Canvas>()->scaleFactor(), 1.f);
    EXPECT_TRUE(Log::contains("referenceResolution must be positive"));
}

// ------------------------------------------------------------------ geometry

TEST_F(UiTest, AnchorsPivotAndSizeGiveScreenRects) {
    // Expected rects are in pixels, twice the units. For the centred case the middle lies at (540
    // + 2 * 10, 960 + 2 * 20) = (560, 1000), and half of 200 x 100 off that gives a minimum of
    // (460, 950).
    struct Case {
        const char* what;
        Placement p;
        glm::vec2 min, size;  // screen pixels
    };
    // Canvas of 540 x 960 units on a 1080 x 1920 screen: one unit is two pixels.
    const Case cases[] = {
        {"centred with offset", {.size = {100, 50}, .pos = {10, 20}}, {460, 950}, {200, 100}},
        {"stretched with margins",
         {.size = {-20, -40}, .anchorMin = {0, 0}, .anchorMax = {1, 1}},
         {20, 40},
         {1040, 1840}},
        {"bottom-left corner",
         {.size = {10, 10}, .pos = {5, 5}, .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}},
         {10, 10},
         {20, 20}},
        {"top-right corner",
         {.size = {100, 100}, .pos = {-10, -10}, .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}},
         {860, 1700},
         {200, 200}},
        {"bottom bar",
         {.size = {0, 110}, .pos = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}},
         {0, 0},
         {1080, 220}},
    };
    SceneObject* root = canvas("Canvas", 0, {540, 960});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rect is read straight after creation with no frame in between, so canvas scale and
        // anchors must already count at this point. Earlier cases stay under the same root, which
        // is harmless because siblings do not affect each other's rects.
        expectRect(screenRectOf(uiObject(w, c.what, root, c.p)), c.min, c.size);
    }
    // Nested: a child stretched inside the bottom bar, inset by 10 units on each side.
    SceneObject* bar = root->find("bottom bar");
    SceneObject* inner =
        uiObject(w, "inner", bar, {.size = {-20, -20}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    // The bar is 1080 x 220 pixels. Ten units are 20 pixels per side, which leaves 1040 x 180
    // starting at (20, 20).
    expectRect(screenRectOf(inner), {20, 20}, {1040, 180});
}

TEST_F(UiTest, RotatedAndScaledRectsOnScreen) {
    SceneObject* root = canvas("Canvas");
    SceneObject* o = uiObject(w, "Box", root, {.size = {100, 100}});
    o->transform().setLocalEulerAngles({0, 0, 45});
    // screenRectOf gives the upright box around a rotated rect. At 45 degrees a square of side 100
    // reaches half its diagonal from the centre, about 70.7, so the box is about 141.4 wide and
    // high.
    const float half = 50.f * std::sqrt(2.f);
    expectRect(screenRectOf(o), glm::vec2(540 - half, 960 - half), glm::vec2(2 * half));
    o->transform().setLocalEulerAngles({0, 0, 0});
    o->transform().setLocalScale({2, 0.5f, 1});
    // Scaling works about the pivot, here the centre: 100 x 100 becomes 200 x 50 around (540,
    // 960), so the minimum is (540 - 100, 960 - 25).
    expectRect(screenRectOf(o), {440, 935}, {200, 50});
}

// ------------------------------------------------------------------ hit-testing

TEST_F(UiTest, TopmostTapTargetWins) {
    SceneObject* root = canvas("Canvas");
    SceneObject* below = imageObject(w, "Below", root, {.size = {400, 400}});
    SceneObject* above = imageObject(w, "Above", root, {.size = {200, 200}});
    SceneObject* child = imageObject(w, "Child", below, {.size = {50, 50}, .pos = {150, 150}});
    // Below spans x 340 to 740, Above 440 to 640 and Child 665 to 715. So centre lies in both
    // Below and Above, corner in Child and Below, and edge, at x = 690 and y = 960, in Below
    // alone.
    const glm::vec2 centre(540, 960), corner(540 + 150, 960 + 150), edge(540 + 150, 960);

    EXPECT_EQ(input().hitTest(centre), above);  // later sibling over earlier
    EXPECT_EQ(input().hitTest(corner), child);  // a child over its parent
    EXPECT_EQ(input().hitTest(edge), below);
    // The point is on the canvas, but the root has no Image, so nothing takes the hit.
    EXPECT_EQ(input().hitTest({5, 5}), nullptr);

    // Alpha plays no part: an invisible image still blocks.
    above->getComponent<Image>()->setAlpha(0.f);
    EXPECT_EQ(input().hitTest(centre), above);

    // Each change is undone and checked again, so the next case starts with Above on top and its
    // result has a single cause. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case {
        const char* what;
        void (*change)(SceneObject*);
        void (*undo)(SceneObject*);
    };
    const Case cases[] = {
        {"raycastTarget off", [](SceneObject* o) { o->getComponent<Image>()->setRaycastTarget(false); },
         [](SceneObject* o) { o->getComponent<Image>()->setRaycastTarget(true); }},
        {"inactive", [](SceneObject* o) { o->setActive(false); }, [](SceneObject* o) { o->setActive(true); }},
        {"image disabled", [](SceneObject* o) { o->getComponent<Image>()->setEnabled(false); },
         [](SceneObject* o) { o->getComponent<Image>()->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(above);
        EXPECT_EQ(input().hitTest(centre), below);
        c.undo(above);
        EXPECT_EQ(input().hitTest(centre), above);
    }
    // An inactive parent hides its children too.
    below->setActive(false);
    // Corner lies outside Above, so once Below and its Child are gone no target is left there.
    EXPECT_EQ(input().hitTest(corner), nullptr);
}

TEST_F(UiTest, CanvasesStackBySortOrderThenHierarchy) {
    // Front is created first on purpose: by hierarchy alone it would be at the bottom, so only its
    // sort order of 5 can put it on top.
    SceneObject* front = canvas("Front", 5);
    SceneObject* back = canvas("Back", 0);
    SceneObject* later = canvas("Later", 0);
    SceneObject* a = imageObject(w, "A", front);
    SceneObject* b = imageObject(w, "B", back);
    SceneObject* c = imageObject(w, "C", later);
    const glm::vec2 centre(540, 960);
    EXPECT_EQ(input().hitTest(centre), a);  // sort order beats creation order
    // Disabling just the Canvas component takes its images out of hit-testing, although A and its
    // Image stay active.
    front->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(input().hitTest(centre), c);  // equal order: later in the hierarchy on top
    later->setActive(false);
    EXPECT_EQ(input().hitTest(centre), b);
}

TEST_F(UiTest, HitTestFollowsRotationAndScale) {
    SceneObject* root = canvas("Canvas");
    SceneObject* box = imageObject(w, "Box", root, {.size = {100, 100}});
    box->transform().setLocalEulerAngles({0, 0, 45});
    // (540+45, 960+45) lies in the unrotated square's corner but outside the diamond.
    EXPECT_EQ(input().hitTest({585, 1005}), nullptr);
    // The tip reaches 540 + 70.7, so an offset of 68 is inside. The unrotated square would end at
    // 50, so a test that ignored the rotation would miss.
    EXPECT_EQ(input().hitTest({540 + 68, 960}), box);  // inside the diamond's right tip
    box->transform().setLocalEulerAngles({0, 0, 0});
    box->transform().setLocalScale({3, 1, 0});  // a z scale of 0 does not flatten a flat rect
    // With x scaled by 3 the half-width is 150, so 140 hits. The y scale is 1 and the half-height
    // stays 50, so 60 in the next check misses.
    EXPECT_EQ(input().hitTest({540 + 140, 960}), box);
    EXPECT_EQ(input().hitTest({540, 960 + 60}), nullptr);
    box->transform().setLocalScale({0, 0, 0});  // collapsed: nothing to hit
    EXPECT_EQ(input().hitTest({540, 960}), nullptr);
}

// ------------------------------------------------------------------ buttons

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        // The base must run first: it empties the call list and sets the screen size that the
        // positions below count on.
        UiTest::SetUp();
        root = canvas("Canvas");
        buttonObj = imageObject(w, "Btn", root, {.size = {200, 100}});
        button = buttonObj->addComponent<Button>();
        // The probe sits on the button's own object to receive calls that name no target.
        buttonObj->addComponent<UiProbe>();
        // Lives outside the canvas, since a call target needs no rect or canvas.
        other = w.createObject("Other");
        other->addComponent<UiProbe>();
    }
    // Borrowed pointers into w, set anew by SetUp; the World owns the objects.
    SceneObject* root = nullptr;
    SceneObject* buttonObj = nullptr;
    SceneObject* other = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, OnClickReachesOwnObjectPathAndTag) {
    SceneObject* hub = w.createObject("Hub");
    hub->setTag("UiHub");
    hub->addComponent<UiProbe>();
    SceneObject* late = w.createObject("Late");  // found by its scene path only when tapped

    // One call for each way to name a target: none, an object already resolved, a tag, and a path
    // with a leading slash that starts at the scene's top. Kid does not exist yet, so an early
    // lookup of /Late/Kid would fail.
    button->m_onClick = {call("OnTap"), call("OnTap", 3, "Other", other),
                         call("OnTap", "menu", "", nullptr, "UiHub"), call("OnTap", true, "/Late/Kid")};
    // Listeners added in code run after the bound calls, which in turn run in list order, so
    // "code" must come last.
    button->addOnClick([] { calls().push_back("code"); });
    w.createObject("Kid", late)->addComponent<UiProbe>();

    EXPECT_EQ(input().tapObject(buttonObj), buttonObj);
    EXPECT_EQ(input().lastHit(), "Canvas/Btn");
    const std::vector<std::string> want = {"Btn.OnTap()", "Other.OnTap(3)", "Hub.OnTap(\"menu\")",
                                           "Kid.OnTap(true)", "code"};
    EXPECT_EQ(calls(), want);
}

TEST_F(ButtonTest, MissingTargetIsLoggedAndTheRestStillRun) {
    // The failing call stands first, so the entry from Btn proves that the loop went on past it.
    button->m_onClick = {call("OnTap", {}, "Nowhere"), call("OnTap")};
    input().tapObject(buttonObj);
    EXPECT_TRUE(Log::contains("target \"Nowhere\" of \"OnTap\" not found"));
    EXPECT_EQ(calls(), std::vector<std::string>{"Btn.OnTap()"});
}

TEST_F(ButtonTest, TapBubblesToNearestButtonAndCoverBlocks) {
    button->addOnClick([] { calls().push_back("click"); });
    SceneObject* label = imageObject(w, "Icon", buttonObj, {.size = {50, 50}});
    // The return value is the object hit, not the one that handles the tap: Icon has no Button, so
    // the click goes up to its parent.
    EXPECT_EQ(input().tapObject(label), label);
    EXPECT_EQ(calls(), std::vector<std::string>{"click"});

    // A board over the whole screen takes the tap meant for the button.
    calls().clear();
    // Board is added after Btn under the same parent, so it covers both Btn and its Icon. It has
    // no Button, and neither does the canvas above it, so the tap is used up without a click.
    SceneObject* board =
        imageObject(w, "Board", root, {.size = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    EXPECT_EQ(input().tapObject(buttonObj), board);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(Log::contains("tap Canvas/Btn: taken by Canvas/Board"));
}

TEST_F(ButtonTest, NotInteractableSwallowsTheTap) {
    // The root needs a Button of its own to show where the tap ends up: nowhere when the child is
    // merely not interactable, at the parent when the child is disabled.
    auto* parentButton = root->addComponent<Button>();
    root->addComponent<Image>();
    parentButton->addOnClick([] { calls().push_back("parent"); });
    button->addOnClick([] { calls().push_back("child"); });
    button->setInteractable(false);
    input().tapObject(buttonObj);
    EXPECT_TRUE(calls().empty());
    // A disabled button is no handler at all: the tap goes on up.
    button->setInteractable(true);
    button->setEnabled(false);
    input().tapObject(buttonObj);
    EXPECT_EQ(calls(), std::vector<std::string>{"parent"});
}

TEST_F(ButtonTest, PressAndReleaseOrder) {
    button->addOnDown([] { calls().push_back("down"); });
    button->addOnUp([] { calls().push_back("up"); });
    button->addOnClick([] { calls().push_back("click"); });
    // Spans x 790 to 890, clear of the button's 440 to 640, so a release at x = 840 lands on
    // another object rather than on empty canvas.
    imageObject(w, "Side", root, {.size = {100, 100}, .pos = {300, 0}});

    input().tapNow({540, 960});
    EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up", "click"}));
    // Released elsewhere: the press ends but does not click.
    calls().clear();
    input().pointerDownNow({540, 960});
    input().pointerUpNow({840, 960});
    EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
    // Queued taps wait for the Input phase of the next frame.
    calls().clear();
    // Unlike tapNow, this only queues the tap, so the list stays empty until a frame runs.
    input().tap({540, 960});
    EXPECT_TRUE(calls().empty());
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonTest, BoardBeingDestroyedNoLongerBlocks) {
    button->addOnClick([] { calls().push_back("click"); });
    SceneObject* board =
        imageObject(w, "Board", root, {.size = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    w.destroy(board);  // gone at the end of the frame; a tap in between already reaches the button
    EXPECT_EQ(input().tapObject(buttonObj), buttonObj);
    EXPECT_EQ(calls(), std::vector<std::string>{"click"});
}

// Settings as the template loader applies them, with the template root as "Panel".
TEST_F(ButtonTest, ContentBindsCallsAndColours) {
    SceneObject* panel = uiObject(w, "Panel", root, {.size = {600, 600}});
    buttonObj->setParent(panel, false);
    // A child of Panel, not of the button, so the path "Target" is found only if lookup starts at
    // the template root passed in InstCtx.
    w.createObject("Target", panel)->addComponent<UiProbe>();
    std::vector<std::string> errors;
    DecodeCtx ctx{"Screen/Test.json", &errors};
    // Takes the two steps of applying a setting: decode turns the JSON into an Applier without
    // touching a component, then the Applier writes to one. An ASSERT inside a lambda returns from
    // the lambda alone, so the test body would go on after a failure.
    auto apply = [&](Component* c, const char* name, const char* json) {
        const SettingInfo* s = c->classInfo().findSetting(name);
        ASSERT_NE(s, nullptr) << name;
        bool ok = false;
        Applier a = s->decode(Json::parse(json), ctx, std::string("/components/0/") + name, ok);
        ASSERT_TRUE(ok) << name;
        a(c, InstCtx{panel});
    };
    // "" is the button's own object, not the template root.
    apply(button, "onClick",
          R"([{"target": "Target", "message": "OnTap", "arg": 2}, {"target": "", "message": "OnTap"}])");
    apply(buttonObj->getComponent<Image>(), "color", R"("#FF000080")");
    input().tapObject(buttonObj);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Target.OnTap(2)", "Btn.OnTap()"}));
    glm::vec4 c = buttonObj->getComponent<Image>()->color();
    EXPECT_NEAR(c.r, 1.f, 1e-6f);
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.a, 128.f / 255.f, 1e-6f);

    // Starts as true so that the false below can only come from decode.
    bool ok = true;
    button->classInfo().findSetting("onClick")->decode(Json::parse(R"([{"mesage": "OnTap"}])"), ctx,
                                                       "/components/0/onClick", ok);
    EXPECT_FALSE(ok);
    // Exactly one error also shows that the two valid settings above reported none, as they share
    // the same context. Its text joins the file, the setting's path, the index of the call and the
    // misspelt key.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Screen/Test.json: /components/0/onClick/0/mesage: unknown field");
}

// ------------------------------------------------------------------ slider

TEST_F(UiTest, SliderClampsAndNotifiesChanges) {
    SceneObject* root = canvas("Canvas");
    SceneObject* obj = uiObject(w, "Volume", root, {.size = {200, 20}});
    obj->addComponent<Image>();
    auto* slider = obj->addComponent<Slider>();
    obj->addComponent<UiProbe>();
    slider->m_onValueChanged = {call("OnTap")};
    std::vector<float> seen;
    slider->addOnValueChanged([&](float v) { seen.push_back(v); });

    struct Case {
        float in, out;
    };
    // The order matters, because each case starts from the value the last one left. Five sets
    // change the value four times: NaN becomes 0 when it is already 0.
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1.f}, {-3.f, 0.f}, {NAN, 0.f}, {0.75f, 0.75f}};
    for (const Case& c : cases) {
        slider->setValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in;
    }
    // No change (NaN to 0 after -3 to 0) gives no call.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f, 0.f, 0.75f}));
    EXPECT_EQ(calls().front(), "Volume.OnTap(0.250000)");

    // A range given backwards still clamps; the pointer sets the value along the rect.
    slider->setRange(10.f, 0.f);
    // The ends are put in order, so the range is 0 to 10 and 20 clamps to 10.
    slider->setValueWithoutNotify(20.f);
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    slider->setRange(0.f, 1.f);
    // The rect spans x 440 to 640, so x = 490 is 50 / 200 = 0.25 of the way. Pressing alone
    // already sets the value.
    input().pointerDownNow({540 - 50, 960});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    // At x = 1040 the pointer is far off the rect, yet the slider pressed first keeps following
    // it, clamped to its upper end.
    input().pointerMoveNow({540 + 500, 960});
    input().pointerUpNow({540 + 500, 960});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

// ------------------------------------------------------------------ scroll view

TEST_F(UiTest, ScrollViewLaysOutActiveChildrenInARow) {
    SceneObject* root = canvas("Canvas");
    SceneObject* view = imageObject(w, "ScrollView", root, {.size = {300, 110}});
    auto* sv = view->addComponent<ScrollView>();
    // Pinned to the viewport's left edge and stretched over its height. With the pivot at x = 0,
    // the width that layout sets grows to the right.
    SceneObject* content = uiObject(
        w, "Content", view, {.size = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}});
    sv->setContent(content);
    sv->m_spacing = 10.f;
    // The order is left, right, top, bottom, as the expected positions below show.
    sv->m_padding = {5, 7, 3, 4};
    SceneObject* a = imageObject(w, "A", content, {.size = {100, 100}});
    SceneObject* hidden = imageObject(w, "Hidden", content, {.size = {100, 100}});
    // A corner pivot beside A's centred one checks that layout places children by their edges,
    // whatever their pivot.
    SceneObject* b = imageObject(w, "B", content, {.size = {60, 80}, .pivot = {0, 0}});
    // Stretched vertically, so it fills the height between the paddings, 110 - 3 - 4 = 103, while
    // A and B keep their own heights and align to the top.
    SceneObject* tall =
        imageObject(w, "Tall", content, {.size = {40, 0}, .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}});
    hidden->setActive(false);
    sv->layout();

    // Viewport left edge on screen: 540 - 150 = 390; top: 960 + 55 = 1015.
    expectRect(screenRectOf(a), {395, 1015 - 3 - 100}, {100, 100});
    // Hidden stands between A and B among the children but takes neither width nor spacing, so B
    // starts 10 after A's right edge, at 505.
    expectRect(screenRectOf(b), {395 + 100 + 10, 1015 - 3 - 80}, {60, 80});
    expectRect(screenRectOf(tall), {395 + 170 + 10, 960 - 55 + 4}, {40, 110 - 7});
    EXPECT_NEAR(content->transform().rect().size.x, 5 + 100 + 10 + 60 + 10 + 40 + 7, 1e-3f);

    // Showing the hidden child makes room for it in place.
    hidden->setActive(true);
    // A frame lays the row out again without an explicit layout() call. B moves from 505 to 615,
    // by the hidden child's width of 100 plus one spacing of 10.
    w.frames(1);
    expectRect(screenRectOf(hidden), {395 + 110, 1015 - 3 - 100}, {100, 100});
    EXPECT_NEAR(screenRectOf(b).min.x, 395 + 220, 1e-3f);

    // A fixed child width; then the scroll position moves the content across its range.
    sv->m_childWidth = 50.f;
    sv->layout();
    const float width = 5 + 4 * 50 + 3 * 10 + 7;  // 242: fits, so nothing to scroll
    EXPECT_NEAR(content->transform().rect().size.x, width, 1e-3f);
    EXPECT_FLOAT_EQ(sv->scrollRange(), 0.f);
    sv->m_childWidth = 120.f;
    sv->layout();
    // The range is content width minus viewport width: 522 - 300 = 222. When the content is
    // narrower, as with 242 above, it is 0 and not negative.
    const float range = 5 + 4 * 120 + 3 * 10 + 7 - 300;
    EXPECT_NEAR(sv->scrollRange(), range, 1e-3f);
    sv->setHorizontalNormalizedPosition(1.f);
    EXPECT_NEAR(screenRectOf(content).max().x, 690, 1e-3f);  // right edges meet
    sv->setHorizontalNormalizedPosition(0.5f);
    // Halfway moves the content left by 111, so its left edge goes from 390 to 279.
    EXPECT_NEAR(screenRectOf(content).min.x, 390 - range / 2, 1e-3f);
}

TEST_F(UiTest, DraggingAScrollViewScrollsInsteadOfClicking) {
    SceneObject* root = canvas("Canvas");
    SceneObject* view = imageObject(w, "ScrollView", root, {.size = {300, 110}});
    auto* sv = view->addComponent<ScrollView>();
    SceneObject* content =
        uiObject(w, "Content", view, {.size = {0, 110}, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}});
    sv->setContent(content);
    for (int i = 0; i < 6; ++i) {
        SceneObject* cell = imageObject(w, "Cell" + std::to_string(i), content, {.size = {100, 100}});
        // The index is captured by value, because the listener runs long after the loop variable
        // is gone.
        cell->addComponent<Button>()->addOnClick([i] { calls().push_back("cell" + std::to_string(i)); });
    }
    sv->layout();
    // Six cells of 100 without spacing or padding make 600, twice the viewport's 300. The drag
    // below needs this range, so the test stops here if it is wrong.
    ASSERT_NEAR(sv->scrollRange(), 300, 1e-3f);

    // The viewport starts at x = 390, so unscrolled Cell0 spans 390 to 490 and takes this tap. It
    // shows that a press without movement still clicks inside a scroll view.
    input().tapNow({450, 960});
    EXPECT_EQ(calls(), std::vector<std::string>{"cell0"});
    calls().clear();
    input().pointerDownNow({450, 960});
    input().pointerMoveNow({400, 960});
    input().pointerMoveNow({300, 960});
    input().pointerUpNow({300, 960});
    // The content followed the pointer, so Cell0 now spans 240 to 340 and its rect still covers x
    // = 300, yet no click is made.
    EXPECT_TRUE(calls().empty());
    // The whole way from the press counts, including the first move: 150 pixels to the left out of
    // a range of 300 is 0.5.
    EXPECT_NEAR(sv->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    // Content stays where the drag left it after the next layout.
    w.frames(1);
    // The content's left edge is now at 390 - 150 = 240, so Cell2 spans 440 to 540 and lies under
    // the point where Cell0 was tapped before.
    EXPECT_EQ(input().hitTest({450, 960}), content->find("Cell2"));
}

}  // namespace
