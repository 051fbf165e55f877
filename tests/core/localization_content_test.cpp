// The game's texts come from the term table in the game's twelve languages: the boot title
// in the device's Japanese or English, the boards in the chosen language; the validator
// reports a term that lacks one of the twelve.
#include <gtest/gtest.h>

#include <string>

#include "core/state/const.h"
#include "engine/platform/language.h"
#include "engine/ui/localization.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace kissa {
namespace {

// Gives back a marker that names the path when the root, the object or its Text is missing, so a
// failed lookup shows up as a readable mismatch in EXPECT_EQ instead of a crash.
std::string textAt(engine::SceneObject* root, const char* path) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<no text at " + std::string(path) + ">";
}

TEST(GameTexts, BoardsShowTheirTitleInEveryLanguageOfTheGame) {
    engine::World w;
    // The check at the end looks for any "localization:" line, so lines left by earlier tests have
    // to go before the board is made.
    engine::Log::clear();
    engine::SceneObject* menu = engine::resources().instantiate("UI/Boards/MenuBoard");
    ASSERT_NE(menu, nullptr);
    const std::pair<int, const char*> cases[] = {
        {Const::Language::ENGLISH, "Menu"},   {Const::Language::JAPANESE, "メニュー"},
        {Const::Language::KOREAN, "메뉴"},    {Const::Language::CHINESE_TRADITIONAL, "選單"},
        {Const::Language::GERMAN, "Menü"},    {Const::Language::RUSSIAN, "Меню"},
        {Const::Language::ARABIC, "القائمة"},
    };
    // One board instance serves all the cases: the language changes underneath it and no frame
    // runs in between, so a text that exists already must follow setLanguage at once.
    for (auto [language, shown] : cases) {
        engine::localization().setLanguage(std::string(Const::Language::code(language)));
        EXPECT_EQ(textAt(menu, "Title"), shown) << language;
    }
    EXPECT_FALSE(engine::Log::contains("localization:")) << "every text is in the table";
}

TEST(GameTexts, TheBootTitleIsJapaneseOrEnglishWhateverTheLanguage) {
    for (const char* device : {"ja", "fr"}) {
        SCOPED_TRACE(device);
        engine::setSystemLanguage(device);
        engine::World w;
        // Korean is neither of the two boot languages, so a title that followed the chosen
        // language instead of the device would show up here.
        engine::localization().setLanguage("ko");
        ASSERT_TRUE(engine::resources().loadScene("boot"));
        w.frames(1);
        engine::SceneObject* title = w.find("BootCanvas/NowLoadingTitle");
        ASSERT_NE(title, nullptr);
        const bool japanese = std::string(device) == "ja";
        EXPECT_EQ(title->find("JPN")->activeSelf(), japanese);
        EXPECT_EQ(textAt(title, japanese ? "JPN" : "ENG"), japanese ? "ロード中…" : "Now Loading…");
    }
    // The device language is global and outlives the world, so "fr" must not stay behind for later
    // tests.
    engine::setSystemLanguage("");
}

TEST(GameTexts, TheValidatorWantsEveryTermInTheTwelveLanguages) {
    engine::Report report;
    engine::validateContent(std::string(KISSA_SOURCE_DIR) + "/tests/fixtures/localization", report);
    // Eleven codes are listed, the twelve less English, which is the one text this term has.
    EXPECT_TRUE(
        report.hasError("Terms.json: term \"OnlyEnglish\" has no text in ja, zh-CN, zh-TW, ko, es, de, "
                        "fr, ru, it, pt, ar"));
    // The message lists ja ahead of zh-CN, so starting at zh-CN shows that this term does have its
    // Japanese text.
    EXPECT_TRUE(report.hasError("term \"Farewell\" has no text in zh-CN, zh-TW, ko,"));
    EXPECT_FALSE(report.hasError("term \"Greeting\" has no text"));
}

}  // namespace
}  // namespace kissa
