// The four jigsaw pieces of the first stages on the built-in content, through kissa-headless:
// picked up by tapping their areas, selected, zoomed, and the first one used up.
#include <gtest/gtest.h>

#include "tests/support/run_tools.h"

TEST(InventoryStoryTest, TheFourJigsawPiecesArePickedUpSelectedZoomedAndUsed) {
    const std::string script = KISSA_SOURCE_DIR "/tests/fixtures/inventory/first_stages.script";
    auto r = kissa_test::runHeadlessScript(KISSA_SOURCE_DIR "/content", script, "jigsaw");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 4u) << r.out;
    // after the pick-ups; piece 2 selected, then zoomed; piece 1 used up (piece 2 held again)
    const char* states[] = {"1111", "1211", "1511", "9111"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.dumps[i]["items"].get<std::string>().substr(1, 4), states[i]) << i;
    const auto& last = r.dumps.back();
    EXPECT_EQ(last["bar"][0], 99);  // its slot stays a gap until the next pick-up
    EXPECT_EQ(last["bar"][1], 2);
    EXPECT_EQ(last["bar"][2], 3);
    EXPECT_EQ(last["bar"][3], 4);
    EXPECT_EQ(last["store"]["Item1"], 99);
    EXPECT_EQ(last["store"]["ItemInfo"].get<std::string>().substr(0, 5), "09111");
    for (int e : {3, 6, 9, 10}) EXPECT_TRUE(kissa_test::eventSet(last, e)) << e;
}
