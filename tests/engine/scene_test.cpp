// Lifecycle order, end-of-frame destruction, handles, lookups and reparenting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {
// Hook log shared by every LifeProbe in the order the hooks run. Being static, it carries over
// from test to test until SetUp clears it.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Records each lifecycle hook as "label.hook". The label is read when the hook runs, so a label
// set after awake shows up only in the later entries.
class LifeProbe : public Component {
    KISSA_COMPONENT(LifeProbe, Component)
public:
    std::string label = "p";
    bool spawnChildInStart = false;
    static void bind(Binder<LifeProbe>& b) { b.setting("label", &LifeProbe::label); }

protected:
    void awake() override { journal().push_back(label + ".awake"); }
    void onEnable() override { journal().push_back(label + ".enable"); }
    void start() override {
        journal().push_back(label + ".start");
        // The spawned probe keeps the default false for this flag, so spawning stops after one
        // level.
        if (spawnChildInStart) {
            auto* c = world().createObject("spawned", gameObject())->addComponent<LifeProbe>();
            c->label = "spawned";
        }
    }
    void update() override { journal().push_back(label + ".update"); }
    void onDisable() override { journal().push_back(label + ".disable"); }
    void onDestroy() override { journal().push_back(label + ".destroy"); }
};
KISSA_REGISTER(LifeProbe)

// No update of its own: the frame's walk learns to skip it.
class SilentProbe : public Component {
    KISSA_COMPONENT(SilentProbe, Component)
public:
    static void bind(Binder<SilentProbe>&) {}
};
KISSA_REGISTER(SilentProbe)

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    World w;
};

// Builds an object off-world with a probe, then brings it in (as the template loader does).
SceneObject* adoptProbe(World& w, const std::string& label, bool active = true, SceneObject* parent = nullptr) {
    auto obj = std::make_unique<SceneObject>(label);
    // The active flag and the label must be in place before adopt, which runs awake and enable on
    // the spot for an active object. Set later, the label would be missing from those two entries.
    obj->setActive(active);
    auto* p = static_cast<LifeProbe*>(obj->attach(std::make_unique<LifeProbe>()));
    p->label = label;
    return w.adopt(std::move(obj), parent);
}
}  // namespace

TEST_F(SceneTest, CreationHooksRunAtAdoptStartBeforeFirstUpdate) {
    adoptProbe(w, "a");
    adoptProbe(w, "b");
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    journal().clear();
    // Starts and updates are separate passes: both starts come before either update, not a.start,
    // a.update, b.start, b.update.
    w.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(SceneTest, InactiveObjectDefersCreationUntilFirstActivation) {
    SceneObject* o = adoptProbe(w, "late", false);
    w.frames(2);
    EXPECT_TRUE(journal().empty());
    // Awake and enable run inside this call, with no frame in between; start waits for the next
    // frame and so lands at index 2.
    o->setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"late.awake", "late.enable"}));
    w.frames(1);
    EXPECT_EQ(journal().at(2), "late.start");
    // Hiding and showing again gives the following frame a chance to repeat start, which the
    // counts below rule out.
    o->setActive(false);
    o->setActive(true);
    w.frames(1);
    // start runs once only; awake never again
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "late.start"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "late.awake"), 1);
}

TEST_F(SceneTest, ParentDeactivationDisablesChildren) {
    SceneObject* parent = adoptProbe(w, "parent");
    adoptProbe(w, "child", true, parent);
    w.frames(1);
    journal().clear();
    parent->setActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"parent.disable", "child.disable"}));
    SceneObject* child = parent->find("child");
    // Hiding the parent leaves the child's own flag alone and changes only the combined state, so
    // showing the parent again needs no record of which children were on.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    w.frames(1);
    EXPECT_EQ(journal().size(), 2u);  // no updates while hidden
}

TEST_F(SceneTest, ObjectCreatedInStartIsStartedBeforeUpdates) {
    auto obj = std::make_unique<SceneObject>("host");
    auto* p = static_cast<LifeProbe*>(obj->attach(std::make_unique<LifeProbe>()));
    p->label = "host";
    p->spawnChildInStart = true;
    w.adopt(std::move(obj), nullptr);
    // Drops host.awake and host.enable, already logged by adopt. In the frame that follows, the
    // start pass must also pick up an object added while it runs, or spawned.start would come
    // after host.update.
    journal().clear();
    w.frames(1);
    // awake runs inside addComponent, before the label is set
    EXPECT_EQ(journal(), (std::vector<std::string>{"host.start", "p.awake", "p.enable", "spawned.start",
                                                   "host.update", "spawned.update"}));
}

// The update walk skips subtrees whose components have no update of their own, so each way an
// updater can reach such a subtree must bring its updates back: a component added, a child
// created, an object moved in, an inactive one shown.
TEST_F(SceneTest, QuietSubtreesAreSkippedUntilAnUpdaterArrives) {
    struct Tree {
        SceneObject* inner;
        SceneObject* hidden;  // an updater below `inner`, inactive
        SceneObject* outside;
    };
    // Builds a quiet branch, top over inner, and a separate root named outside that does update.
    // hidden is null unless asked for, so only the step with withHidden set may use it.
    auto quietTree = [&](int n, bool withHidden) {
        SceneObject* top = w.createObject("quiet" + std::to_string(n));
        top->addComponent<SilentProbe>();
        SceneObject* inner = w.createObject("inner", top);
        inner->addComponent<SilentProbe>();
        SceneObject* hidden = withHidden ? adoptProbe(w, "hidden", false, inner) : nullptr;
        SceneObject* outside = adoptProbe(w, "outside");
        w.frames(3);  // long enough for the walk to learn the quiet subtrees
        return Tree{inner, hidden, outside};
    };
    struct Step {
        const char* what;
        bool withHidden;
        std::function<void(const Tree&)> act;
        // Label of the probe whose updates must come back after act has run.
        const char* updater;
    };
    const Step steps[] = {
        {"a component added", false, [](const Tree& t) { t.inner->addComponent<LifeProbe>()->label = "added"; },
         "added"},
        {"a child created", false,
         [&](const Tree& t) { w.createObject("made", t.inner)->addComponent<LifeProbe>()->label = "made"; },
         "made"},
        {"an object moved in", false, [](const Tree& t) { t.outside->setParent(t.inner); }, "outside"},
        {"an inactive one shown", true, [](const Tree& t) { t.hidden->setActive(true); }, "hidden"},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Tree tree = quietTree(n++, step.withHidden);
        step.act(tree);
        w.frames(1);  // a new component starts in this frame
        // Clearing after the starting frame leaves exactly two frames to count. The result must be
        // 2: 0 would mean the branch is still skipped, 4 that the probe is walked twice per frame.
        journal().clear();
        w.frames(2);
        EXPECT_EQ(std::count(journal().begin(), journal().end(), std::string(step.updater) + ".update"), 2);
        // Once moved under inner, outside goes with the tree; otherwise it is a root and needs its
        // own destroy. Left alive from the first two steps, those roots would raise the third
        // step's count of outside.update from 2 to 6.
        if (!tree.outside->parent()) w.destroy(tree.outside);
        w.destroy(tree.inner->parent());
        // destroy only takes effect when a frame ends, so this one clears the world for the next
        // step.
        w.frames(1);
    }
}

TEST_F(SceneTest, DestroyIsDeferredToEndOfFrameAndHandlesEmpty) {
    SceneObject* o = adoptProbe(w, "doomed");
    o->setTag("Doomed");
    adoptProbe(w, "kid", true, o);
    // Handles are taken while the object lives, because o must not be followed after the frame
    // that removes it. The component has its own handle, which has to empty as well.
    ObjectHandle h = o->handle();
    Handle<LifeProbe> ph(o->getComponent<LifeProbe>());
    w.frames(1);
    journal().clear();
    w.destroy(o);
    w.destroy(o);  // twice is harmless
    EXPECT_EQ(w.findWithTag("Doomed"), o);  // still there until the frame ends
    EXPECT_TRUE(h);
    // kid was never destroyed by name; it goes with its parent. Teardown takes the whole subtree
    // in two passes, every disable before the first destroy, with the parent first in both.
    w.frames(1);
    EXPECT_FALSE(h);
    EXPECT_FALSE(ph);
    EXPECT_EQ(ph.get(), nullptr);
    EXPECT_EQ(w.findWithTag("Doomed"), nullptr);
    // the object still updated during the frame it was destroyed in, then was torn down
    EXPECT_EQ(journal(), (std::vector<std::string>{"doomed.update", "kid.update", "doomed.disable", "kid.disable",
                                                   "doomed.destroy", "kid.destroy"}));
    w.destroy(h.get());  // null: harmless
    w.frames(1);
}

TEST_F(SceneTest, LookupsByTagSeeActiveOnlyAndPathsSeeInactive) {
    SceneObject* root = w.createObject("GameUIObj");
    SceneObject* canvas = w.createObject("GameUICanvas", root);
    SceneObject* menu = w.createObject("MenuObj", canvas);
    SceneObject* hint = w.createObject("HintButton", menu);
    hint->setTag("Hint");
    menu->setActive(false);
    // A path given to an object starts below it, while a path given to the world starts with the
    // root's own name.
    EXPECT_EQ(root->find("GameUICanvas/MenuObj/HintButton"), hint);
    EXPECT_EQ(w.find("GameUIObj/GameUICanvas/MenuObj/HintButton"), hint);
    EXPECT_EQ(root->find("GameUICanvas/Nope"), nullptr);
    // hint itself is still switched on; the hidden menu above it is enough to keep it out of tag
    // lookups.
    EXPECT_EQ(w.findWithTag("Hint"), nullptr);
    EXPECT_FALSE(w.tagExists("Hint"));
    menu->setActive(true);
    EXPECT_EQ(w.findWithTag("Hint"), hint);
    SceneObject* second = w.createObject("Other");
    second->setTag("Hint");
    EXPECT_EQ(w.findAllWithTag("Hint"), (std::vector<SceneObject*>{hint, second}));
}

TEST_F(SceneTest, ReparentKeepsOrResetsWorldPlacement) {
    SceneObject* a = w.createObject("a");
    a->transform().setLocalPosition({10, 0, 0});
    a->transform().setLocalEulerAngles({0, 90, 0});
    SceneObject* b = w.createObject("b");
    b->transform().setLocalPosition({1, 2, 3});
    // With true the local values are recomputed to hold the world position. Under a at x 10 with a
    // yaw of 90, b's local position becomes (-3, 2, -9), which maps back to (1, 2, 3).
    b->setParent(a, true);
    glm::vec3 p = b->transform().position();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(p, glm::vec3(1, 2, 3), 1e-4f)));
    SceneObject* c = w.createObject("c");
    c->transform().setLocalPosition({0, 0, 1});
    // With false the local values stay as they are and the world position follows the new parent.
    c->setParent(a, false);
    // local (0,0,1) under a yaw of 90 at x 10 lands at (11, 0, 0)
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c->transform().position(), glm::vec3(11, 0, 0), 1e-4f)));
    EXPECT_EQ(a->childCount(), 2u);
    // Leaving the parent with true writes the world position into the local one; with false c
    // would jump back to (0, 0, 1).
    c->setParent(nullptr, true);
    EXPECT_EQ(a->childCount(), 1u);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c->transform().position(), glm::vec3(11, 0, 0), 1e-4f)));
}

TEST_F(SceneTest, EulerRoundTripAndAxes) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // In the last row y is -sin 30 = -0.5, and x and z are cos 30 * sin 45 = 0.6124. The roll of
    // 10 turns about the forward axis and so leaves forward unchanged.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}},  // a positive pitch looks down
        {{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}},
    };
    SceneObject* o = w.createObject("o");
    for (const auto& c : cases) {
        o->transform().setLocalEulerAngles(c.euler);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(o->transform().forward(), c.forward, 1e-3f))) << c.euler.y;
        // The angles read back are compared by the direction they give, since different triples
        // can describe one rotation; at a pitch of 90, yaw and roll turn about the same axis.
        glm::vec3 back = o->transform().localEulerAngles();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(quatFromEuler(back) * glm::vec3(0, 0, 1), c.forward, 1e-3f)));
    }
    // Angles read back lie in the positive turn: -20 returns as 340 and -90 as 270.
    o->transform().setLocalEulerAngles({-20, -90, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o->transform().localEulerAngles(), glm::vec3(340, 270, 0), 1e-3f)));
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesSceneUnload) {
    SceneObject* keep = adoptProbe(w, "keep");
    w.dontDestroyOnLoad(keep);
    // Only a handle is kept, as a raw pointer could not be tested after the unload. It must be
    // empty right after unloadScene, with no frame run, unlike after destroy.
    ObjectHandle gone = adoptProbe(w, "gone")->handle();
    w.unloadScene();
    EXPECT_FALSE(gone);
    EXPECT_EQ(w.find("keep"), keep);
}
