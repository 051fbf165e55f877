// The lock input arrays of the game state: declared by name with the kinds, each with its length
// and reset value; a second declaration must agree; the runner's dump lists them all.
#include "core/state/lock_inputs.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/dump_sections.h"
#include "engine/platform/log.h"
#include "tests/support/lock_inputs.h"

namespace kissa {
namespace {

// Every array the game state holds: the kinds' arrays, and the dice of the shop's room lock.
TEST(LockInputs, EveryArrayIsDeclaredByNameWithItsLengthAndResetValue) {
    // Whole maps are compared, so a missing, an extra and a resized array all fail. The digit in a
    // name is not a reliable length: the 2x2 arrays hold 4 entries, shikakeSoroban5x3Pass holds 3
    // and shikakePicturePuzzle3x4Pass holds 11. The arrays that do not start at zero hold an order
    // without repeats; the puzzle's eleven values are 0 to 11 without 6.
    const std::map<std::string, std::vector<int>> want = {
        {"shikakeDial3Pass", std::vector<int>(3, 0)},
        {"shikakeDial4Pass", std::vector<int>(4, 0)},
        {"shikakeDial5Pass", std::vector<int>(5, 0)},
        {"shikakeDial6Pass", std::vector<int>(6, 0)},
        {"shikakeSuji3Pass", std::vector<int>(3, 0)},
        {"shikakeSuji4Pass", std::vector<int>(4, 0)},
        {"shikakeSuji5Pass", std::vector<int>(5, 0)},
        {"shikakeSuji6Pass", std::vector<int>(6, 0)},
        {"shikakeMoji3Pass", std::vector<int>(3, 0)},
        {"shikakeMoji4Pass", std::vector<int>(4, 0)},
        {"shikakeMoji5Pass", std::vector<int>(5, 0)},
        {"shikakeRomanSuji4Pass", std::vector<int>(4, 0)},
        {"shikakeZukei3Pass", std::vector<int>(3, 0)},
        {"shikakeZukei4Pass", std::vector<int>(4, 0)},
        {"shikakeZukei5Pass", std::vector<int>(5, 0)},
        {"shikakeZukei6Pass", std::vector<int>(6, 0)},
        {"shikakeZukei2x2Pass", std::vector<int>(4, 0)},
        {"shikakeZukei2x2SujiPass", std::vector<int>(4, 0)},
        {"shikakeZukeiKaiten4Pass", std::vector<int>(4, 0)},
        {"shikakeNarabikae4Pass", {2, 3, 1, 0}},
        {"shikakeNarabikae5Pass", {4, 2, 0, 1, 3}},
        {"shikakeToggle5Pass", std::vector<int>(5, 0)},
        {"shikakeTokei2Pass", std::vector<int>(2, 0)},
        {"shikakeSwitch5Pass", std::vector<int>(5, 0)},
        {"shikakeSwitch6Pass", std::vector<int>(6, 0)},
        {"shikakeTakasa4Pass", std::vector<int>(4, 0)},
        {"shikakeTakasa5Pass", std::vector<int>(5, 0)},
        {"shikakeSoroban5x3Pass", std::vector<int>(3, 0)},
        {"shikakePicturePuzzle3x4Pass", {7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4}},
        {"shikakeIroAwase3Pass", std::vector<int>(3, 0)},
        {"shikakeIroAwase4Pass", std::vector<int>(4, 0)},
        {"shikakeIroAwase6Pass", std::vector<int>(6, 0)},
        {"shikakeIroAwase8Pass", std::vector<int>(8, 0)},
        {"shikakeSaikoro", std::vector<int>(7, 0)},
    };
    std::map<std::string, std::vector<int>> declared;
    // rfind with position 0 matches only at the start of the name. The filter keeps out arrays
    // such as "testSharedPass", which another test of this program declares in the same registry.
    for (const LockInput* in : LockInputs::All())
        if (in->Name().rfind("shikake", 0) == 0) declared[in->Name()] = in->ResetValue();
    EXPECT_EQ(declared, want);
}

TEST(LockInputs, ASecondDeclarationMustAgreeWithTheFirst) {
    engine::Log::clear();
    LockInput& first = LockInputs::Declare("testSharedPass", 3);
    EXPECT_EQ(&LockInputs::Declare("testSharedPass", 3), &first);  // two kinds sharing one array
    // A declaration that agrees in length and reset value must stay silent in the log.
    EXPECT_FALSE(engine::Log::contains("testSharedPass"));

    // Same length as the first declaration but another reset value, so the two ways to disagree,
    // by length and by content, are tested apart.
    const int order[] = {2, 0, 1};
    EXPECT_EQ(&LockInputs::Declare("testSharedPass", 4), &first);
    EXPECT_EQ(&LockInputs::Declare("testSharedPass", 3, order), &first);
    // Both refused declarations returned the first array; its length and zeros must be untouched
    // by them.
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first.ResetValue(), std::vector<int>(3, 0));
    EXPECT_TRUE(
        engine::Log::contains("lock input \"testSharedPass\" is declared with 4 entries [0 0 0 0] but was "
                              "declared with 3 [0 0 0]; the "
                              "first declaration holds"));
    EXPECT_TRUE(engine::Log::contains("declared with 3 entries [2 0 1] but was declared with 3 [0 0 0]"));

    // A reset value of the wrong length is refused for zeros.
    const int two[] = {1, 2};
    EXPECT_EQ(LockInputs::Declare("testBadResetPass", 3, two).ResetValue(), std::vector<int>(3, 0));
    EXPECT_TRUE(engine::Log::contains("lock input \"testBadResetPass\": reset value [1 2] for 3 entries"));

    // An unknown name yields an empty result and a log line, so a caller has to be ready for no
    // entries.
    EXPECT_TRUE(LockInputs::Values("noSuchPass").empty());
    EXPECT_TRUE(engine::Log::contains("no lock declares the input \"noSuchPass\""));
}

TEST(LockInputs, TheDumpListsEveryArrayByName) {
    // The inputs are shared static state. Starting from the reset values matters for the
    // shikakeNarabikae5Pass check below, which expects the starting order and not what an earlier
    // test entered.
    ApplicationController::NoSaveGameDataInit();
    kissa_test::SetIn("shikakeDial4Pass", {1, 2, 3, 4});
    const nlohmann::json inputs = engine::DumpSections::collect()["inputs"];
    // Equal sizes together with the lookup of each declared name leave no room for an entry in the
    // dump that no lock declared.
    EXPECT_EQ(inputs.size(), LockInputs::All().size());
    for (const LockInput* in : LockInputs::All()) EXPECT_TRUE(inputs.contains(in->Name())) << in->Name();
    EXPECT_EQ(inputs["shikakeDial4Pass"], nlohmann::json({1, 2, 3, 4}));
    EXPECT_EQ(inputs["shikakeNarabikae5Pass"], nlohmann::json({4, 2, 0, 1, 3}));
    // Puts the dial's 1 2 3 4 back to its reset value for the tests that follow.
    ApplicationController::NoSaveGameDataInit();
}

}  // namespace
}  // namespace kissa
