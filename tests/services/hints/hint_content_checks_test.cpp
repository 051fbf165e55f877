// What kissa-validate says about hints and answers, on small content folders written here: the
// faults of one walkthrough template, the walkthroughs the order and the locks need (strict for a
// stage once its screens exist), and demonstrations that disagree with their locks.
#include "services/hints/hint_content_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/validator.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Opposite corners as anchors with zero size and offset make an element fill its parent. None of
// the cases here is about layout, so the elements that need a rect share this one.
const json kFull = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}, {"position", {0, 0}}};

// The picture is a child of the button because the checks look for a path of two names: the
// missing-button case expects the message to quote "HintRightButton/RightImageObj".
json button(const std::string& name, const std::string& picture) {
    return {{"name", name}, {"rect", kFull}, {"children", {{{"name", picture}, {"rect", kFull}}}}};
}

// A walkthrough template: the root component, `pages` pages, all the children a walker wants.
json walkthrough(const std::string& name, json root, int pages, bool answerButton = true) {
    // The braces decide the type: with one pair fewer, json::array would hold two name-value lists
    // instead of one object.
    json children = json::array({{{"name", "HintItemBG"}, {"rect", kFull}}});
    // Page names count from 1, so `pages` = 2 gives Page1 and Page2. A case makes a mismatch by
    // passing a count that differs from the length of m_ScreenNo.
    for (int i = 1; i <= pages; ++i)
        children.push_back({{"name", "Page" + std::to_string(i)},
                            {"rect", kFull},
                            {"components", {{{"type", "HintPage"}}}}});
    children.push_back(button("HintRightButton", "RightImageObj"));
    children.push_back(button("HintLeftButton", "LeftImageObj"));
    // The button belongs to hints, where it opens the answer of the same number; the sound answer
    // is built without it.
    if (answerButton) children.push_back(button("HintAnswerButton", "AnswerImageObj"));
    children.push_back(button("HintCloseButton", "CloseImage"));
    return {{"name", name}, {"rect", kFull}, {"components", {root}}, {"children", children}};
}

// Enough of a screen to count as existing for its stage: a name ending in its number and a
// ScreenController. Tests about locks pass them in as children.
json screen(int n, json children = json::array()) {
    return {{"name", "Screen" + std::to_string(n)},
            {"rect", kFull},
            {"components", {{{"type", "ScreenController"}, {"m_BackScreenNo", 100}}}},
            {"children", children}};
}

class HintContentChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep the folders apart when several tests run side by
        // side.
        dir_ = fs::temp_directory_path() / ("kissa-hint-checks-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown could have left files under the same name, and their
        // faults would show up in this test's reports.
        fs::remove_all(dir_);
        json rows = json::array();
        // The screens that have a camera row. 103 must stay out of the list, because one case of
        // FaultsOfOneWalkthrough names it to get the missing-row error.
        for (int s : {100, 101, 102, 105, 110, 111, 112, 185, 1, 9})
            rows.push_back({{"screen", s}, {"fov", 60}, {"fov919", 70}, {"fov12", 66}});
        write("Data/RoomCameraPos", {{"sheets", {{{"name", "RoomCameraPos"}, {"list", rows}}}}});
    }
    void TearDown() override { fs::remove_all(dir_); }

    // `resource` is a path below the content folder without its extension: "Hint/Hint2" becomes
    // Hint/Hint2.json. Writing the same name again replaces the document, which is how a test
    // changes a screen between two validations.
    void write(const std::string& resource, const json& doc) {
        const fs::path p = dir_ / (resource + ".json");
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // and a validate() that follows reads the complete document.
        std::ofstream(p) << doc.dump(1);
    }
    void remove(const std::string& resource) { fs::remove(dir_ / (resource + ".json")); }
    // Reads the whole folder afresh into a new report. These folders are sparse and may have
    // faults a test does not care about, so the tests look for one message and do not expect an
    // empty report.
    engine::Report validate() {
        engine::Report r;
        engine::validateContent(dir_.string(), r);
        return r;
    }
    // Matches part of a warning, so a test need not repeat the text around the fragment.
    static bool warned(const engine::Report& r, const std::string& fragment) {
        for (const std::string& w : r.warnings())
            if (w.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Joins errors and then warnings, one to a line, as the text a failed expectation prints.
    static std::string all(const engine::Report& r) {
        std::string s;
        for (const auto& e : r.errors()) s += "error: " + e + "\n";
        for (const auto& w : r.warnings()) s += "warning: " + w + "\n";
        return s;
    }
    // Hint 1 and its answer, both sound.
    void writeSoundPair() {
        // Two screens for two pages, both with camera rows. m_OnAnswer makes this hint depend on
        // Answer1, so the two files are written together.
        write("Hint/Hint1",
              walkthrough("Hint1", {{"type", "HintBase"}, {"m_ScreenNo", {100, 110}}, {"m_OnAnswer", true}},
                          2));
        write("Answer/Answer1",
              walkthrough("Answer1", {{"type", "AnswerBase"}, {"m_ScreenNo", {110}}}, 1, false));
    }

    fs::path dir_;
};

// Puts one faulty walkthrough at a time beside a sound pair and expects its message.
TEST_F(HintContentChecksTest, FaultsOfOneWalkthrough) {
    struct Case {
        const char* what;
        std::string resource;
        json doc;
        std::string error;
    };
    writeSoundPair();
    // The baseline: an error that names either file of the pair fails here, before the cases build
    // on them.
    const engine::Report sound = validate();
    EXPECT_FALSE(sound.hasError("Hint/Hint1.json")) << all(sound);
    EXPECT_FALSE(sound.hasError("Answer/Answer1.json")) << all(sound);
    const std::vector<Case> cases{
        {"a page short", "Hint/Hint2",
         walkthrough("Hint2", {{"type", "HintBase"}, {"m_ScreenNo", {100, 110}}}, 1),
         "m_ScreenNo has 2 entries but there is no Page2"},
        {"a page never shown", "Hint/Hint2",
         walkthrough("Hint2", {{"type", "HintBase"}, {"m_ScreenNo", {100}}}, 2), "Page2 is never shown"},
        {"a screen without a camera row", "Hint/Hint2",
         walkthrough("Hint2", {{"type", "HintBase"}, {"m_ScreenNo", {103}}}, 1),
         "screen 103 has no row in the camera table"},
        {"an answer button without its answer", "Hint/Hint2",
         walkthrough("Hint2", {{"type", "HintBase"}, {"m_ScreenNo", {100}}, {"m_OnAnswer", true}}, 1),
         "the answer button opens \"Answer/Answer2\", which does not exist"},
        {"an event page past the pages", "Hint/Hint2",
         walkthrough("Hint2",
                     {{"type", "HintBase"},
                      {"m_ScreenNo", {100}},
                      {"m_OnEvent", true},
                      {"m_EventNo", 2},
                      {"m_SaveEventPageNo", 3}},
                     1),
         "m_SaveEventPageNo 3 is not one of its 1 pages"},
        {"a missing button", "Answer/Answer2",
         json{{"name", "Answer2"},
              {"rect", kFull},
              {"components", {{{"type", "AnswerBase"}, {"m_ScreenNo", {100}}}}},
              {"children", {{{"name", "Page1"}, {"rect", kFull}}}}},
         "no child \"HintRightButton/RightImageObj\""},
        {"a hint's root on an answer", "Answer/Answer2",
         walkthrough("Answer2", {{"type", "HintBase"}, {"m_ScreenNo", {100}}}, 1),
         "the root has no AnswerBase"},
        {"a demonstration on another number", "Answer/Answer9",
         walkthrough("Answer9", {{"type", "Answer8"}, {"m_ScreenNo", {100}}}, 1, false),
         "Answer8 is the root of its own walkthrough number only, not of 9"},
        {"a demonstration's number without it", "Answer/Answer8",
         walkthrough("Answer8", {{"type", "AnswerBase"}, {"m_ScreenNo", {100}}}, 1, false),
         "walkthrough 8 needs Answer8 at its root"},
        {"a number with a leading zero", "Hint/Hint01",
         walkthrough("Hint01", {{"type", "HintBase"}, {"m_ScreenNo", {100}}}, 1), "without leading zeros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.resource, c.doc);
        const engine::Report r = validate();
        EXPECT_TRUE(r.hasError(c.error)) << all(r);
        // The faulty file goes before the next case, so its errors cannot stand in for another's.
        // The case of the answer button also relies on there being no Answer2 in the folder.
        remove(c.resource);
    }
}

// Takes one folder through three states: a screen missing gives a warning, the full set of screens
// gives errors, and adding hint 1 with its answer clears the errors for hint 1 while hint 2 is
// still reported.
TEST_F(HintContentChecksTest, AStageNeedsItsWalkthroughsOnceItsScreensExist) {
    write("UI/HintBoard", {{"name", "HintBoard"},
                           {"tag", "HintBoard"},
                           {"rect", kFull},
                           {"components", {{{"type", "HintBoard"}}}}});
    // Screen 112 is held back, so the stage is incomplete and the warning has to name it.
    for (int s : {100, 110, 111}) write("Screen/Screen" + std::to_string(s), screen(s));
    engine::Report r = validate();
    EXPECT_FALSE(r.hasError("no walkthrough \"Hint/Hint1\"")) << all(r);
    EXPECT_TRUE(warned(r,
                       "stage 1 has no walkthroughs yet for hints 1, 2, 3; they are needed once these "
                       "screens of it exist: 112"))
        << all(r);

    write("Screen/Screen112", screen(112));
    r = validate();
    for (const char* missing :
         {"\"Hint/Hint1\" for hint 1", "\"Answer/Answer1\" for hint 1", "\"Hint/Hint3\" for hint 3"})
        EXPECT_TRUE(r.hasError(std::string("no walkthrough ") + missing + ", named by the hint order"))
            << all(r);
    // The errors replace the warning; the same gap is not reported in both ways.
    EXPECT_FALSE(warned(r, "stage 1 has no walkthroughs")) << all(r);

    writeSoundPair();
    r = validate();
    EXPECT_FALSE(r.hasError("\"Hint/Hint1\"")) << all(r);
    EXPECT_TRUE(r.hasError("\"Hint/Hint2\" for hint 2")) << all(r);
}

// A lock can ask for a hint by itself, through m_OnHint and m_HintNo. Hint 60 belongs to no stage,
// so there are no screens to wait for and the error is expected at once, with only screen 101
// written.
TEST_F(HintContentChecksTest, ALocksHintGateNeedsItsWalkthroughs) {
    write("UI/HintBoard", {{"name", "HintBoard"},
                           {"tag", "HintBoard"},
                           {"rect", kFull},
                           {"components", {{{"type", "HintBoard"}}}}});
    write("Screen/Screen101",
          screen(
              101,
              {{{"name", "Lock"},
                {"tag", "UnitShikake"},
                {"components",
                 {{{"type", "UnitShikakeZukei4"}, {"m_EventNo", 5}, {"m_OnHint", true}, {"m_HintNo", {60}}}}},
                {"children", {{{"name", "GrpButtonObj"}}}}}}));
    const engine::Report r = validate();
    EXPECT_TRUE(r.hasError("no walkthrough \"Hint/Hint60\" for hint 60, named by")) << all(r);
    EXPECT_TRUE(r.hasError("(its hint gate)")) << all(r);
}

// The same four screens that make stage 1 strict in the test above, but without UI/HintBoard:
// neither the errors nor the milder warning may appear.
TEST_F(HintContentChecksTest, ContentWithoutAHintBoardNeedsNoWalkthroughs) {
    for (int s : {100, 110, 111, 112}) write("Screen/Screen" + std::to_string(s), screen(s));
    const engine::Report r = validate();
    EXPECT_FALSE(r.hasError("no walkthrough")) << all(r);
    EXPECT_FALSE(warned(r, "no walkthroughs yet")) << all(r);
}

TEST_F(HintContentChecksTest, ADemonstrationMustShowItsLocksAnswer) {
    // Only the pattern varies between the two runs; event number and colours stay fixed, so a new
    // error can come from m_Kaito alone.
    auto lock = [](std::vector<int> kaito) {
        return json{{"name", "Lock"},
                    {"tag", "UnitShikake"},
                    {"components",
                     {{{"type", "UnitShikakeButtonOshiColor9"},
                       {"m_EventNo", 8},
                       {"m_Kaito", kaito},
                       {"m_OnColor", {166, 124, 82, 255}},
                       {"m_OffColor", {58, 39, 0, 255}}}}},
                    {"children", {{{"name", "GrpButtonObj"}}}}};
    };
    write("Screen/Screen185", screen(185, {lock({1, 1, 0, 0, 1, 0, 1, 0, 1})}));
    EXPECT_FALSE(validate().hasError("is not the pattern Answer8 shows"));
    // Replaces the screen with one whose ninth entry is 0 instead of 1. A single differing entry
    // is enough, and the message quotes the lock's whole pattern.
    write("Screen/Screen185", screen(185, {lock({1, 1, 0, 0, 1, 0, 1, 0, 0})}));
    EXPECT_TRUE(validate().hasError("m_Kaito [1, 1, 0, 0, 1, 0, 1, 0, 0] is not the pattern Answer8 shows"));
}

// Stages count from 1 to 33. Outside that range the screen list is empty, and a hint without a
// stage gives 0, which is why 0 cannot be used as a stage number.
TEST(WalkthroughStages, EveryStageHasItsScreensAndEveryHintItsStage) {
    for (int k = 1; k <= 33; ++k) EXPECT_FALSE(WalkthroughStageScreens(k).empty()) << "stage " << k;
    EXPECT_TRUE(WalkthroughStageScreens(34).empty());
    EXPECT_EQ(WalkthroughStage(0), 33) << "the hint of a cleared game waits for the last stage's screens";
    EXPECT_EQ(WalkthroughStage(95), 10);
    EXPECT_EQ(WalkthroughStage(60), 0) << "no stage";
}

}  // namespace
}  // namespace kissa
