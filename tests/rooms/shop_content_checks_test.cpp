// The validator's check of the shop, on a small content folder written for each case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/validator.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;

// A test writes its JSON files below dir, then validate() runs the validator over the whole folder
// with a new Report. Template names such as "Chara/Mouse" stand for Chara/Mouse.json in that
// folder.
class ShopContentChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process share the path, so it is emptied before and after each.
        dir = fs::temp_directory_path() / ("kissa-shop-checks-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before validate() reads it. An existing file is replaced.
        std::ofstream(dir / rel) << text;
    }
    engine::Report validate() {
        engine::Report r;
        engine::validateContent(dir.string(), r);
        return r;
    }
    fs::path dir;
};

TEST_F(ShopContentChecksTest, NamesWhatTheShopCannotFind) {
    // A shop with only its flash room, the mouse and chair templates set, a mouse tagged wrongly
    // whose coin is tagged wrongly too.
    write("Room/Shop.json", R"({"name": "Shop", "tag": "ShopController",
        "components": [{"type": "ShopController", "m_CharaNezumiTemplate": "Chara/Mouse",
                        "m_NezumiIsuTemplate": "Chara/Chair"}],
        "children": [{"name": "NoBakeStaticObj", "children": [{"name": "FlashRoom"}]}]})");
    write("Chara/Mouse.json", R"({"name": "Mouse", "tag": "Untagged",
        "components": [{"type": "CharaNezumi", "m_NezumiCoinTemplate": "Chara/Coin"}]})");
    // No tag is given here, and the check below expects it to be reported as "Untagged", just like
    // the mouse that spells it out.
    write("Chara/Coin.json", R"({"name": "Coin"})");
    write("Chara/Chair.json", R"({"name": "Chair", "components": [{"type": "NezumiIsu"}]})");
    const engine::Report r = validate();
    const std::string shop = (dir / "Room/Shop.json").string() + " (Shop)";
    EXPECT_TRUE(
        r.hasError(shop + ": ShopController finds no \"shop_hondana_hiraku/shop_tenbin_arm\" below it"));
    // A part of the line is enough for hasError, so this leaves out the file and object in front.
    EXPECT_TRUE(r.hasError("finds no \"NoBakeStaticObj/shop_jigsaw_puzzle/set_item_jigsaw3\""));
    // The flash room exists, so it must not be named; a check that reported every path would pass
    // the lines above but fail here.
    EXPECT_FALSE(r.hasError("\"NoBakeStaticObj/FlashRoom\""));
    EXPECT_TRUE(r.hasError(shop + ": ShopController: m_CandleCupTemplate is not set"));
    EXPECT_FALSE(r.hasError("m_NezumiIsuTemplate is not set"));
    EXPECT_TRUE(r.hasError("the mouse \"Chara/Mouse\" is tagged \"Untagged\", not \"Nezumi\""));
    EXPECT_TRUE(r.hasError("the mouse's coin \"Chara/Coin\" is tagged \"Untagged\", not \"NezumiCoin\""));
}

TEST_F(ShopContentChecksTest, AMouseWithoutItsScriptOrCoin) {
    write("Room/Shop.json", R"({"name": "Shop", "components": [{"type": "ShopController",
        "m_CharaNezumiTemplate": "Chara/Mouse"}]})");
    // The tag is right this time, which leaves the missing script as the fault to report.
    write("Chara/Mouse.json", R"({"name": "Mouse", "tag": "Nezumi"})");
    EXPECT_TRUE(validate().hasError("the mouse \"Chara/Mouse\" has no CharaNezumi on its root"));
    // Overwrites the same mouse, now with its script but no coin template, and the next validate()
    // reads the folder again from the start.
    write("Chara/Mouse.json",
          R"({"name": "Mouse", "tag": "Nezumi", "components": [{"type": "CharaNezumi"}]})");
    EXPECT_TRUE(validate().hasError("the mouse \"Chara/Mouse\" has no m_NezumiCoinTemplate"));
}

}  // namespace
}  // namespace kissa
