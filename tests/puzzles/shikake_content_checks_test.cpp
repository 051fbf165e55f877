// The validator's widget checks, on content with one fault per widget.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/validator.h"
#include "puzzles/frame/content_checks.h"

namespace kissa {
namespace {

const std::string kBroken = KISSA_SOURCE_DIR "/tests/fixtures/lock_checks/broken";

TEST(ShikakeContentChecks, EachFaultIsOneErrorWithFileAndPath) {
    engine::Report report;
    EXPECT_EQ(engine::validateContent(kBroken, report), 1);
    struct Want {
        const char* where;  // file and JSON path of the component
        const char* type;
        const char* fault;
    };
    const Want want[] = {
        {"Locks/Bad.json: /children/0", "UnitShikakeButtonOshi6", "m_Ango has 5 entries, 6 expected"},
        {"Locks/Bad.json: /children/1", "UnitShikakeButtonOshi9", "m_ButtonPass has 10 paths, 9 expected"},
        {"Locks/Bad.json: /children/2", "UnitShikakeButtonOshi4",
         "m_Kaito [0, 0, 0, 0, 0, 0] holds values outside 1 to 4"},
        {"Locks/Bad.json: /children/3", "UnitShikakeButtonOshi3",
         "m_EventNo 150 is outside the events 0 to 149"},
        {"Locks/Bad.json: /children/4", "UnitShikakeButtonOshi4",
         "m_HintNo 151 is outside the events 0 to 149"},
        {"Locks/Bad.json: /children/5", "UnitShikakeButtonOshi5",
         "m_DeleteItemNo 38 is outside the items 0 to 37"},
        {"Locks/Bad.json: /children/6", "UnitShikakeButtonOshiLR",
         "m_Ango [1, 3] holds values outside 1 to 2"},
        {"Locks/Bad.json: /children/7", "UnitShikakeCrankHandle", "m_Kaito is empty: the lock has no answer"},
        {"Locks/Bad.json: /children/9", "UnitShikakeButtonOshi5",
         "m_SendMessage \"NoSuchMessageAnywhere\" is answered by no component"},
        {"Locks/Bad.json: /children/10", "UnitShikakeButtonOshiLR",
         "OsuHoko 4 is not a push direction (0 to 3)"},
        {"Scenes/Bad.json: /roots/0", "UnitShikakeButtonOshi2UI",
         "m_HintNo -3 is outside the events 0 to 149"},
    };
    for (const Want& x : want) {
        const std::string line = kBroken + "/" + x.where + "/components/0: " + x.type + ": " + x.fault;
        EXPECT_TRUE(report.hasError(line)) << line;
    }
    EXPECT_EQ(report.errors().size(), std::size(want));  // the sound widget (children/11) has none
    // A screen not made yet is a warning, as for the navigation's own links.
    const std::string notYet = kBroken +
                               "/Locks/Bad.json: /children/8/components/0: UnitShikakeButtonOshiLRUD: " +
                               "m_MoveScreenNo: screen 416 has no template \"Screen/Screen416\" yet";
    EXPECT_EQ(report.warnings(), std::vector<std::string>{notYet});
}

// The room's objects are looked up through the templates it embeds.
TEST(ShikakeContentChecks, RoomPropsMustBeInTheRoom) {
    engine::Report report;
    EXPECT_EQ(engine::validateContent(KISSA_SOURCE_DIR "/tests/fixtures/lock_checks/room_props", report), 1);
    const std::string lock = KISSA_SOURCE_DIR "/tests/fixtures/lock_checks/room_props/Locks/Box.json: ";
    EXPECT_EQ(
        report.errors(),
        (std::vector<std::string>{
            lock + "/components/0: UnitShikakeButtonOshi3: m_Button2Pass \"Shop/box/b2\" names no object of "
                   "the room",
            lock + "/components/1: UnitShikakeCrankHandle: m_HandlePass \"\" names no object of the room",
        }));
}

// Each lock asks for its objects as it does in the game; each object the content does not make is
// one error: a lamp, a wheel's text, a tag, an object below a tagged object, a send target's tag,
// a room prop. The safe dial at the end finds all of its own.
TEST(ShikakeContentChecks, EveryObjectALockNamesMustBeMadeByTheContent) {
    const std::string dir = KISSA_SOURCE_DIR "/tests/fixtures/lock_checks/lookups";
    engine::Report report;
    EXPECT_EQ(engine::validateContent(dir, report), 1);
    const std::string at = dir + "/Locks/Lookups.json: /children/";
    EXPECT_EQ(
        report.errors(),
        (std::vector<std::string>{
            at + "0/components/0: UnitShikakeButtonOshi3: no child \"GuideObj/checkImage2\"",
            at + "1/components/0: UnitShikakeSuji3: no child \"GrpTextObj/Text3\"",
            at + "2/components/0: UnitShikakeTakasa4: m_Tag \"NoSuchController\" is the tag of no object of "
                 "the content",
            at + "3/components/0: UnitShikakeTakasa4: m_Button4Pass \"panel/btn9\" names no object below the "
                 "object tagged \"Cafe2FController\"",
            at + "4/components/0: UnitShikakeButtonOshi5: m_SendTag \"NoSuchBox\" is the tag of no object of "
                 "the content",
            at + "5/components/0: UnitShikakeDial3: m_Dial3Pass \"Shop/box/b7\" names no object of the room",
        }));
    EXPECT_TRUE(report.warnings().empty());
}

TEST(ShikakeContentChecks, ComponentsThatAreNoWidgetsAreLeftAlone) {
    const ShikakeContentContext ctx;
    EXPECT_TRUE(ShikakeComponentFaults(engine::Json::parse(R"({"type": "Image"})"), ctx).empty());
    EXPECT_TRUE(ShikakeComponentFaults(engine::Json::parse(R"({"type": "NoSuchType"})"), ctx).empty());
    EXPECT_TRUE(ShikakeComponentFaults(engine::Json::parse(R"([1, 2])"), ctx).empty());
    // A setting of the wrong type stays at its default (the loader reports the type itself).
    auto faults = ShikakeComponentFaults(
        engine::Json::parse(R"({"type": "UnitShikakeButtonOshi3", "m_Ango": "312", "m_EventNo": 7})"), ctx);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "m_Ango [0, 0, 0, 0, 0, 0] holds values outside 1 to 3");
}

}  // namespace
}  // namespace kissa
