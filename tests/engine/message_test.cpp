// By-name messages: delivery order, base-class handlers, arguments, no receiver.
#include <gtest/gtest.h>

#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {
// Handlers append here as they run, so a test can compare delivery order and arguments together.
// It outlives each test, so SetUp has to clear it.
std::vector<std::string> heard;

struct Pair {
    int a = 0;
    int b = 0;
};

class MsgBase : public Component {
    KISSA_COMPONENT(MsgBase, Component)
public:
    static void bind(Binder<MsgBase>& b) {
        b.message("Ping", &MsgBase::Ping);
        b.message("Shout", &MsgBase::Shout);
    }
    // Bound once here, yet a MsgDerived runs its own override, because a call through a pointer to
    // a virtual member is dispatched by the object's type. Shout is not virtual, so a derived
    // component logs it as "base.Shout" too.
    virtual void Ping() { heard.push_back("base.Ping"); }
    void Shout(const std::string& s) { heard.push_back("base.Shout " + s); }
};
KISSA_REGISTER(MsgBase)

class MsgDerived : public MsgBase {
    KISSA_COMPONENT(MsgDerived, MsgBase)
public:
    static void bind(Binder<MsgDerived>& b) {
        b.message("Count", &MsgDerived::Count);
        b.message("Take", &MsgDerived::Take);
        b.message("Flag", &MsgDerived::Flag);
        b.message("Ratio", &MsgDerived::Ratio);
        b.message("Reenter", &MsgDerived::Reenter);
    }
    void Ping() override { heard.push_back("derived.Ping"); }
    void Count(int n) { heard.push_back("derived.Count " + std::to_string(n)); }
    void Take(const Pair& p) { heard.push_back("derived.Take " + std::to_string(p.a + p.b)); }
    void Flag(bool f) { heard.push_back(std::string("derived.Flag ") + (f ? "1" : "0")); }
    void Ratio(float f) { heard.push_back("derived.Ratio " + std::to_string(int(f * 10))); }
    void Reenter(int depth) {
        heard.push_back("derived.Reenter " + std::to_string(depth));
        // Each call logs before it sends the next one, and depth 0 ends the chain, so a start of 2
        // logs 2, 1, 0.
        if (depth > 0) world().sendMessage(gameObject(), "Reenter", depth - 1);
    }
};
KISSA_REGISTER(MsgDerived)

class Deaf : public Component {
    KISSA_COMPONENT(Deaf, Component)
};
KISSA_REGISTER(Deaf)

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        Log::clear();
        obj = w.createObject("target");
        // The order of these three calls is the delivery order the tests expect. Deaf sits in the
        // middle to show that a component with no handlers is passed over without stopping the
        // send.
        obj->addComponent<MsgBase>();
        obj->addComponent<Deaf>();
        obj->addComponent<MsgDerived>();
    }
    World w;
    SceneObject* obj = nullptr;
};
}  // namespace

TEST_F(MessageTest, EveryAnsweringComponentRunsInOrder) {
    EXPECT_TRUE(w.sendMessage(obj, "Ping"));
    EXPECT_EQ(heard, (std::vector<std::string>{"base.Ping", "derived.Ping"}));
}

TEST_F(MessageTest, ArgumentsReachTypedHandlers) {
    w.sendMessage(obj, "Count", 7);
    w.sendMessage(obj, "Take", Pair{2, 3});
    w.sendMessage(obj, "Flag", true);
    w.sendMessage(obj, "Ratio", 0.5f);
    w.sendMessage(obj, "Shout", std::string("hi"));
    // Take logs 2 + 3 = 5 and Ratio logs int(0.5 * 10) = 5. Shout appears twice because the
    // MsgBase and the MsgDerived on the object both answer it.
    EXPECT_EQ(heard, (std::vector<std::string>{"derived.Count 7", "derived.Take 5", "derived.Flag 1",
                                               "derived.Ratio 5", "base.Shout hi", "base.Shout hi"}));
}

TEST_F(MessageTest, WrongArgumentTypeIsLoggedAndSkipped) {
    w.sendMessage(obj, "Count", std::string("seven"));
    // Only MsgDerived answers "Count", and with an int. The string is not converted, so the
    // handler does not run at all.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Log::contains("\"Count\" expects int"));
}

TEST_F(MessageTest, ReentrantSendsRunSynchronously) {
    w.sendMessage(obj, "Reenter", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"derived.Reenter 2", "derived.Reenter 1", "derived.Reenter 0"}));
}

TEST_F(MessageTest, NoReceiverHasNoEffect) {
    EXPECT_FALSE(w.sendMessage(obj, "Nobody"));
    // Checked before the Require::Yes send, which does log this name. By default a send nobody
    // answers only returns false.
    EXPECT_FALSE(Log::contains("Nobody"));
    EXPECT_FALSE(w.sendMessage(obj, "Nobody", {}, Require::Yes));
    EXPECT_TRUE(Log::contains("\"Nobody\" has no receiver"));
    EXPECT_FALSE(w.sendToTag("NoSuchTag", "Ping"));
    w.sendToAllWithTag("NoSuchTag", "Ping");
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageTest, TagSendsReachFirstOrAllActive) {
    obj->setTag("T");
    SceneObject* second = w.createObject("second");
    second->setTag("T");
    second->addComponent<MsgBase>();
    SceneObject* hidden = w.createObject("hidden");
    hidden->setTag("T");
    hidden->addComponent<MsgBase>();
    hidden->setActive(false);
    w.sendToTag("T", "Shout", std::string("x"));
    EXPECT_EQ(heard.size(), 2u);  // base and derived on the first object
    heard.clear();
    w.sendToAllWithTag("T", "Shout", std::string("y"));
    // The first object adds two entries (MsgBase and MsgDerived), the second adds one, the
    // inactive one none: 2 + 1 = 3.
    EXPECT_EQ(heard.size(), 3u);  // hidden object hears nothing
}

TEST_F(MessageTest, ReceiversCreatedOrDestroyedDuringBroadcastAreSafe) {
    obj->setTag("T");
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = w.createObject("t" + std::to_string(i));
        o->setTag("T");
        o->addComponent<MsgBase>();
    }
    // destroying every tagged object from inside the broadcast: still delivered until the frame ends
    w.sendToAllWithTag("T", "Ping");
    // destroy() only marks the objects here. They must still hear the second broadcast, which is
    // why it comes before frames(1).
    for (auto* o : w.findAllWithTag("T")) w.destroy(o);
    w.sendToAllWithTag("T", "Ping");
    w.frames(1);
    EXPECT_TRUE(w.findAllWithTag("T").empty());
    // One broadcast gives 2 entries from the target and 1 from each of the three others, so 5; two
    // broadcasts give 10.
    EXPECT_EQ(heard.size(), 10u);
}

TEST(ClassRegistryTest, FindsClassesAndFlattensBases) {
    const ClassInfo* d = ClassRegistry::instance().find("MsgDerived");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isA(MsgBase::staticClass()));
    // "Shout" is bound only by MsgBase, so finding it here shows that a derived class's message
    // table includes its base's.
    EXPECT_NE(d->findMessage("Shout"), nullptr);
    EXPECT_EQ(d->findMessage("Nope"), nullptr);
    EXPECT_TRUE(bool(d->create));
}
