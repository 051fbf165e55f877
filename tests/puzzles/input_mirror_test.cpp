// Room props that follow a lock kind's shared input array when something other than the lock
// (a room rebuild) changes it.
#include "puzzles/frame/input_mirror.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa::test {
namespace {

using Start = RoomInputMirrors::Start;

// What a lock's props show, and how often they were posed.
struct Shown {
    std::vector<int> values;
    std::vector<int> was;
    int poses = 0;
    RoomInputMirrors::Repose Repose() {
        return [this](std::span<const int> now, std::span<const int> before) {
            values.assign(now.begin(), now.end());
            was.assign(before.begin(), before.end());
            ++poses;
        };
    }
};

class InputMirrorTest : public ::testing::Test {
protected:
    RoomInputMirrors& mirrors() { return w.service<RoomInputMirrors>(); }
    std::vector<engine::ObjectHandle> Props(int n) {
        std::vector<engine::ObjectHandle> out;
        for (int i = 0; i < n; ++i) out.emplace_back(w.createObject("bead" + std::to_string(i)));
        return out;
    }

    engine::World w;
};

TEST(InputMirrorFrameTest, ArrayResetBehindTheLockIsShownInTheSameFrame) {
    struct Case {
        const char* name;
        Start start;
        engine::Phase changeIn;  // Late runs after the service's first pass: only the second catches it
        int posesAtWatch;
    };
    const Case cases[] = {
        {"as they stand, reset in update", Start::kAsTheyStand, engine::Phase::Update, 0},
        {"as they stand, reset late", Start::kAsTheyStand, engine::Phase::Late, 0},
        {"posed, reset in update", Start::kPosed, engine::Phase::Update, 1},
        {"posed, reset late", Start::kPosed, engine::Phase::Late, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World w;  // a world (and service) per case, so hook order is the game's
        std::array<int, 3> input{4, 1, 2};
        Shown shown;
        w.service<RoomInputMirrors>().Watch("Soroban:a", input, {w.createObject("bead")}, shown.Repose(),
                                            c.start);
        EXPECT_EQ(shown.poses, c.posesAtWatch);
        w.frames(1);
        EXPECT_EQ(shown.poses, c.posesAtWatch) << "an unchanged array is posed again";

        bool armed = true;
        std::vector<int> drawn;
        w.addPhaseHook(c.changeIn, [&] {
            if (armed) input.fill(0);
            armed = false;
        });
        w.addPhaseHook(engine::Phase::Render, [&] { drawn = shown.values; });
        w.frames(1);
        EXPECT_EQ(drawn, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(shown.was, (std::vector<int>{4, 1, 2}));
        EXPECT_EQ(shown.poses, c.posesAtWatch + 1);
    }
}

TEST_F(InputMirrorTest, KAsTheyStandOnAKnownStaleKeyPosesWithTheOldFunctionFirst) {
    std::array<int, 2> input{1, 1};
    Shown old, renewed;
    auto props = Props(1);
    mirrors().Watch("Dial:a", input, props, old.Repose());
    input = {3, 3};  // between the lock's visits, within one frame
    EXPECT_TRUE(mirrors().Watch("Dial:a", input, props, renewed.Repose()));
    EXPECT_EQ(old.values, (std::vector<int>{3, 3}));
    EXPECT_EQ(renewed.poses, 0);
    w.frames(1);
    EXPECT_EQ(renewed.poses, 0);
}

TEST_F(InputMirrorTest, KPosedRenewalPosesOnlyPropsThatDoNotShowTheArray) {
    std::array<int, 2> input{1, 2};
    std::array<int, 2> other{1, 2};
    auto props = Props(2);
    Shown first;
    EXPECT_FALSE(mirrors().Watch("Iro:a", input, props, first.Repose(), Start::kPosed));
    EXPECT_EQ(first.values, (std::vector<int>{1, 2}));

    struct Case {
        const char* name;
        std::span<int> input;
        std::vector<engine::ObjectHandle> props;
        int poses;
    };
    const std::vector<Case> cases = {
        {"same props, same array", input, props, 0},
        {"new props (a fresh room)", input, Props(2), 1},
        {"another array with equal values", other, props, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bring the registration back to the first props on the first array.
        Shown reset;
        mirrors().Watch("Iro:a", input, props, reset.Repose(), Start::kPosed);
        Shown shown;
        EXPECT_TRUE(mirrors().Watch("Iro:a", c.input, c.props, shown.Repose(), Start::kPosed));
        EXPECT_EQ(shown.poses, c.poses);
    }
}

TEST_F(InputMirrorTest, ChangeTheLockReportsIsNotPosedAgain) {
    std::array<int, 3> input{0, 0, 0};
    Shown shown;
    mirrors().Watch("Lever:a", input, Props(1), shown.Repose());

    // The whole array, shown by the lock.
    input = {1, 2, 3};
    mirrors().Seen("Lever:a");
    w.frames(2);
    EXPECT_EQ(shown.poses, 0);

    // One element shown by the lock, another changed behind its back: only that one is stale.
    std::vector<size_t> shownIndices;
    mirrors().Watch("Lever:a", input, Props(1),
                    RoomInputMirrors::EachChanged([&](size_t i, int) { shownIndices.push_back(i); }));
    input[0] = 7;
    mirrors().Seen("Lever:a", 0, 7);
    input[2] = 9;
    w.frames(1);
    EXPECT_EQ(shownIndices, (std::vector<size_t>{2}));

    // A report past the end of the array is ignored, not written.
    mirrors().Seen("Lever:a", 3, 1);
    mirrors().Seen("Nobody:a");
    w.frames(1);
    EXPECT_EQ(shownIndices, (std::vector<size_t>{2}));
}

TEST_F(InputMirrorTest, EachChangedShowsOnlyChangedElements) {
    struct Case {
        const char* name;
        std::vector<int> now, was;
        std::vector<std::pair<size_t, int>> shown;
    };
    const Case cases[] = {
        {"nothing changed", {1, 2, 3}, {1, 2, 3}, {}},
        {"middle changed", {1, 5, 3}, {1, 2, 3}, {{1, 5}}},
        {"ends changed", {0, 2, 8}, {1, 2, 3}, {{0, 0}, {2, 8}}},
        {"nothing shown before", {4, 4}, {}, {{0, 4}, {1, 4}}},
        {"shorter record", {1, 2, 3}, {1}, {{1, 2}, {2, 3}}},
        {"longer record", {1}, {1, 9, 9}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<size_t, int>> got;
        RoomInputMirrors::EachChanged([&](size_t i, int v) { got.emplace_back(i, v); })(c.now, c.was);
        EXPECT_EQ(got, c.shown);
    }
    // No show function: nothing to call.
    RoomInputMirrors::EachChanged(nullptr)(std::vector<int>{1}, std::vector<int>{});
}

TEST_F(InputMirrorTest, EachChangedFirstPoseShowsEveryElement) {
    std::array<int, 3> input{5, 6, 7};
    std::vector<std::pair<size_t, int>> got;
    mirrors().Watch("Moji:a", input, Props(1),
                    RoomInputMirrors::EachChanged([&](size_t i, int v) { got.emplace_back(i, v); }),
                    Start::kPosed);
    EXPECT_EQ(got, (std::vector<std::pair<size_t, int>>{{0, 5}, {1, 6}, {2, 7}}));
}

TEST_F(InputMirrorTest, RegistrationIsDroppedOnceEveryPropIsGone) {
    std::array<int, 2> input{0, 0};
    auto props = Props(2);
    Shown shown;
    mirrors().Watch("Zukei:a", input, props, [&](std::span<const int> now, std::span<const int>) {
        // Posing touches the props; none of them may be gone.
        for (const auto& p : props) ASSERT_TRUE(p) << "posed a destroyed prop";
        shown.values.assign(now.begin(), now.end());
        ++shown.poses;
    });

    w.destroy(props[0].get());
    w.frames(2);
    EXPECT_TRUE(mirrors().Knows("Zukei:a")) << "dropped while a prop still exists";

    props.erase(props.begin());
    input = {1, 1};
    w.frames(1);
    EXPECT_EQ(shown.poses, 1);

    w.destroy(props[0].get());
    input = {2, 2};  // changed in the frame the last prop goes: posed while it still exists
    w.frames(1);
    EXPECT_EQ(shown.poses, 2);
    input = {3, 3};
    w.frames(1);
    EXPECT_FALSE(mirrors().Knows("Zukei:a"));
    EXPECT_EQ(mirrors().size(), 0u);
    EXPECT_EQ(shown.poses, 2);
}

}  // namespace
}  // namespace kissa::test
