// The validator's screen checks, on content with one fault of each kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/validator.h"

namespace kissa {
namespace {

const std::string kBroken = KISSA_SOURCE_DIR "/tests/fixtures/navigation/broken";

TEST(NavigationContentChecks, ScreenFaultsNameTheirFileAndPath) {
    engine::Report report;
    // The result is 1 although nine errors and two warnings are expected, so it is not a count of
    // the findings.
    EXPECT_EQ(engine::validateContent(kBroken, report), 1);
    const std::string table = kBroken + "/Data/RoomCameraPos.json";
    const std::string s101 = kBroken + "/Screen/Screen101.json";
    const std::string s102 = kBroken + "/Screen/Screen102.json";
    // Each text is the file, the place inside its JSON and the fault. The range faults show the
    // limits: item 50 is the first number past 0-49, and events 151 and 200 lie past 149.
    const std::string errors[] = {
        table + ": no camera row for screen 100 (\"Screen/Screen100\")",
        table + ": no camera row 9 (clear view)",
        table + ": /sheets/0/list/2/fov12: a field of view between 0 and 180 degrees is needed",
        s101 + ": /components: the screen's root has no ScreenController",
        s102 + ": /components/0/m_SaveEventNo: event number 200 is out of range 0-149",
        s102 + ": /components/0/m_OnSwitchEventNo: event number 151 is out of range 0-149",
        s102 + ": /components/0/m_OnSwitchScreenNo: no target screen (0)",
        s102 + ": /children/0/components/1/m_ScreenNo: no target screen (0)",
        s102 + ": /children/0/components/1/m_UseItemNo: item number 50 is out of range 0-49",
    };
    for (const std::string& e : errors) EXPECT_TRUE(report.hasError(e)) << e;
    // The loop proves that the expected errors are there; the equal count proves that no others
    // are.
    EXPECT_EQ(report.errors().size(), std::size(errors));
    const std::vector<std::string> warnings = {
        table + ": /sheets/0/list/3: a second row for screen 102 is never read",
        s102 + ": /components/0/m_LeftScreenNo: screen 555 has no template \"Screen/Screen555\" yet",
    };
    // Compared as a whole list, so the order counts as well: the camera table is reported before
    // the screens.
    EXPECT_EQ(report.warnings(), warnings);
}

}  // namespace
}  // namespace kissa
