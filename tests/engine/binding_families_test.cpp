// Numbered families in the binding tables: messages that share one handler, settings that fill
// one array, setters and members of a base class, and the listing that names each one.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

class FamilyBase : public Component {
    KISSA_COMPONENT(FamilyBase, Component)
public:
    int m_Shared = 0;
    // Keeps the place each handler was given, in the order of the calls, so one comparison checks
    // both routing and order.
    std::vector<int> pressed;
    void Press(int i) { pressed.push_back(i); }
};
KISSA_REGISTER(FamilyBase)

class FamilyLock : public FamilyBase {
    KISSA_COMPONENT(FamilyLock, FamilyBase)
public:
    std::array<std::string, 3> m_Pass{};
    std::vector<float> m_Pos;
    std::vector<int> m_Hint;

    // A handler gets the place of a name in its family, counted from 0, and not the number in the
    // name: OnButton4 calls Press(3). Press and m_Shared belong to the base class but are bound
    // here through the derived one.
    static void bind(Binder<FamilyLock>& b) {
        using C = FamilyLock;
        b.setting("m_Shared", &C::m_Shared);  // a member of the base
        // Numbers 1 to 3 fill elements 0 to 2, so the range has to match the size of the array.
        b.settings("m_Button%dPass", 1, 3, &C::m_Pass);
        b.settings("m_Pos", 0, 1, &C::m_Pos);  // m_Pos0, m_Pos1; the vector grows
        // Bound to a setter, so the setting's type comes from the parameter, int, although the
        // value ends up in a vector.
        b.setting("m_HintNo", &C::SetHint);
        b.messages("OnButton", 1, 4, &C::Press);
        b.messages("OnKey", 0, 1, &C::Key);
        // Numbers 1 to 2 with three letters each, a to c. The letter runs fastest, so OnCell2c has
        // place 1 * 3 + 2 = 5.
        b.messages(NameSeries::Lettered("OnCell%d%c", 1, 2, 3), &C::Cell);
        b.messages(NameSeries::Words("On%sButton", {"Left", "Right"}), &C::Side);
    }
    void SetHint(int e) { m_Hint = {e}; }
    // The offsets 100, 200 and 300 show in the recorded list which handler ran; Press adds none.
    void Key(int i) { pressed.push_back(100 + i); }
    void Cell(int i) { pressed.push_back(200 + i); }
    void Side(int i) { pressed.push_back(300 + i); }
};
KISSA_REGISTER(FamilyLock)

TEST(BindingFamilies, NamesRunInFamilyOrder) {
    struct Case {
        NameSeries names;
        std::vector<std::string> want;
    };
    // Both ends of a numbered range are included, and a range whose end lies below its start gives
    // no names at all. Numbers are not padded: 9 is followed by 10.
    const Case cases[] = {
        {NameSeries::Numbered("OnButton", 1, 3), {"OnButton1", "OnButton2", "OnButton3"}},
        {NameSeries::Numbered("m_Dial%dPass", 9, 10), {"m_Dial9Pass", "m_Dial10Pass"}},
        {NameSeries::Numbered("OnButton", 1, 0), {}},
        {NameSeries::Lettered("OnButton%d%c", 1, 2, 2), {"OnButton1a", "OnButton1b", "OnButton2a", "OnButton2b"}},
        {NameSeries::Words("m_%sButtonPass", {"Up", "Down"}), {"m_UpButtonPass", "m_DownButtonPass"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.names.names(), c.want);
}

TEST(BindingFamilies, EachNameReachesTheHandlerWithItsPlace) {
    World w;
    SceneObject* obj = w.createObject("lock");
    auto* lock = obj->addComponent<FamilyLock>();
    for (const char* msg : {"OnButton1", "OnButton4", "OnKey0", "OnKey1", "OnCell1a", "OnCell2c", "OnCell2a",
                            "OnRightButton", "OnLeftButton", "OnButton5", "OnButton0", "OnKey2", "OnCell3a"})
        w.sendMessage(obj, msg);
    // The last four messages lie just outside their families, such as OnButton0 and OnCell3a, and
    // leave no entry. OnCell2a is place 3, hence 203.
    EXPECT_EQ(lock->pressed, (std::vector<int>{0, 3, 100, 101, 200, 205, 203, 301, 300}));
}

TEST(BindingFamilies, NumberedSettingsFillTheirElements) {
    const ClassInfo& cls = FamilyLock::staticClass();
    FamilyLock lock;
    std::vector<std::string> errors;
    DecodeCtx dc{"lock.json", &errors};
    // Works in two steps: decode checks the JSON and returns an applier, which then writes the
    // value into the instance. An ASSERT in here leaves only the lambda, so the test goes on after
    // a failure.
    auto apply = [&](const char* name, const Json& value) {
        const SettingInfo* s = cls.findSetting(name);
        ASSERT_NE(s, nullptr) << name;
        bool ok = false;
        Applier a = s->decode(value, dc, std::string("/") + name, ok);
        ASSERT_TRUE(ok) << name;
        a(&lock, InstCtx{});
    };
    apply("m_Button3Pass", "room/b3");
    apply("m_Button1Pass", "room/b1");
    // Only m_Pos1 is given, so the vector grows to two elements and the first stays 0.
    apply("m_Pos1", 0.5);
    apply("m_HintNo", 12);
    apply("m_Shared", 7);
    EXPECT_EQ(lock.m_Pass, (std::array<std::string, 3>{"room/b1", "", "room/b3"}));
    EXPECT_EQ(lock.m_Pos, (std::vector<float>{0.f, 0.5f}));
    EXPECT_EQ(lock.m_Hint, std::vector<int>{12});
    EXPECT_EQ(lock.m_Shared, 7);
    EXPECT_EQ(cls.findSetting("m_Button4Pass"), nullptr);
    EXPECT_EQ(cls.findSetting("m_HintNo")->typeName, "int");

    bool ok = true;
    // A value of the wrong type clears ok and adds one error made of the file, the path and the
    // two types. The exact comparison also proves that the settings applied earlier reported
    // nothing.
    cls.findSetting("m_Button2Pass")->decode(Json(5), dc, "/m_Button2Pass", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(errors, std::vector<std::string>{"lock.json: /m_Button2Pass: expected string, got number"});
}

TEST(BindingFamilies, TheListingNamesEveryMemberOfAFamily) {
    std::ostringstream out;
    printComponents(out);
    std::string line;
    std::istringstream in(out.str());
    while (std::getline(in, line))
        if (line.rfind("FamilyLock ", 0) == 0) break;
    // Names appear in the order of the calls in bind, with each family spelled out in full.
    // m_Shared is listed because FamilyLock binds it itself.
    EXPECT_EQ(line,
              "FamilyLock : FamilyBase | settings m_Shared: int, m_Button1Pass: string, m_Button2Pass: string, "
              "m_Button3Pass: string, m_Pos0: float, m_Pos1: float, m_HintNo: int | messages OnButton1(), "
              "OnButton2(), OnButton3(), OnButton4(), OnKey0(), OnKey1(), OnCell1a(), OnCell1b(), OnCell1c(), "
              "OnCell2a(), OnCell2b(), OnCell2c(), OnLeftButton(), OnRightButton()");
}

}  // namespace
