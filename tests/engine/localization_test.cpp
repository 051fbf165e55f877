// Localisation: texts that name a term follow the language, all at once; missing texts fall
// back to English, then to the key, with one log line each; the validator finds every term a
// text names that the table lacks, and every fault of the table.
#include "engine/ui/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

const std::string kFixture = std::string(KISSA_SOURCE_DIR) + "/tests/fixtures/localization";

int logLinesWith(const std::string& fragment) {
    const auto& lines = Log::lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        resources().setRoot(kFixture);
        board = resources().instantiate("Board");
        ASSERT_NE(board, nullptr);
    }
    std::string shown(const char* path) const { return board->find(path)->getComponent<Text>()->text(); }

    World w;
    SceneObject* board = nullptr;
};

TEST_F(LocalizationTest, ChangingTheLanguageResetsEveryTextAtOnce) {
    EXPECT_EQ(shown("Title"), "Hello");
    EXPECT_EQ(shown("Pinned"), "こんにちは");  // pinned to Japanese whatever the language
    EXPECT_EQ(shown("Literal"), "0");

    localization().setLanguage("ko");
    EXPECT_EQ(shown("Title"), "안녕하세요");
    EXPECT_EQ(shown("Pinned"), "こんにちは");
    EXPECT_EQ(shown("Literal"), "0");
    board->find("Hidden")->setActive(true);  // first shown after the change
    EXPECT_EQ(shown("Hidden/Text"), "안녕하세요");

    board->find("Hidden")->setActive(false);
    localization().setLanguage("ar");
    EXPECT_EQ(shown("Title"), "مرحبا");
    EXPECT_EQ(shown("Hidden/Text"), "مرحبا");  // hidden texts follow too

    // What the code writes stays through a change; a term given later follows again.
    Text* title = board->find("Title")->getComponent<Text>();
    title->setText("Ver.1.0.2 (15)");
    localization().setLanguage("de");
    EXPECT_EQ(title->text(), "Ver.1.0.2 (15)");
    title->setTerm("Greeting");
    EXPECT_EQ(title->text(), "Hallo");
    localization().setLanguage("it");
    EXPECT_EQ(title->text(), "Ciao");
}

TEST_F(LocalizationTest, MissingTextsFallBackToEnglishThenToTheKeyWithOneLogLine) {
    struct Case {
        const char* term;
        const char* language;
        const char* shown;
        const char* logged;  // the one line it gives, or nullptr
    };
    const Case cases[] = {
        {"Greeting", "ja", "こんにちは", nullptr},
        {"OnlyEnglish", "ja", "Only English", "term \"OnlyEnglish\" has no \"ja\" text; English is shown"},
        {"Farewell", "ko", "Goodbye",
         "term \"Farewell\" has no \"ko\" text; English is shown"},  // empty text
        {"Nowhere", "ja", "Nowhere", "no term \"Nowhere\"; its key is shown"},
        {"Greeting", "xx", "Hello", "no texts in language \"xx\"; English is shown"},
        {"OnlyEnglish", "xx", "Only English", nullptr},  // the language's line says it all
        {"Greeting", "en", "Hello", nullptr},            // the first of two rows of one term
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.term) + " in " + c.language);
            EXPECT_EQ(localization().text(c.term, c.language), c.shown);
            localization().setLanguage(c.language);  // re-sets the board's texts: no new lines
        }
    for (const Case& c : cases)
        if (c.logged) {
            EXPECT_EQ(logLinesWith(c.logged), 1) << c.logged;
        }
    EXPECT_EQ(logLinesWith("OnlyEnglish\" has no \"xx\""), 0);
    // Faults of the table were logged when it was read, naming the file.
    EXPECT_EQ(logLinesWith("Localization/Terms.json: row 2: term \"Greeting\" again; the first row is kept"),
              1);
    EXPECT_EQ(logLinesWith("Localization/Terms.json: row 3: no \"term\""), 1);
}

TEST(LocalizationTable, ATableOfTheTestsOwnReplacesTheContentsAndResetsTheTexts) {
    World w;
    Log::clear();
    SceneObject* o = w.createObject("Label");
    Text* t = o->addComponent<Text>();
    t->setTerm("Start");
    EXPECT_EQ(t->text(), "Start");  // no table in the built-in content has it: the key
    TermTable table;
    table.set("Start", "en", "Start");
    table.set("Start", "fr", "Commencer");
    localization().setTable(table);
    localization().setLanguage("fr");
    EXPECT_EQ(t->text(), "Commencer");
}

TEST(TermChecks, TheValidatorReportsTermsTextsNameAndFaultsOfTheTable) {
    Report report;
    EXPECT_EQ(validateContent(kFixture, report), 1);
    for (const char* fragment : {
             "Board.json: /children/4/components/0/term: no term \"Nowhere\" in Localization/Terms",
             "Board.json: /children/5/components/0/language: no texts in language \"tlh\"",
             "Board.json: /children/6/components/0/language: a pinned language without a term",
             "Terms.json: /sheets/0/list: row 2: term \"Greeting\" again",
             "Terms.json: /sheets/0/list: row 3: no \"term\"",
             "Terms.json: /sheets/0/list: row 4: \"NotAText\" in \"ja\" is no text (number)",
         })
        EXPECT_TRUE(report.hasError(fragment)) << fragment;
    EXPECT_FALSE(report.hasError("/children/0/"));  // Title names a term the table has
}

}  // namespace
}  // namespace engine
