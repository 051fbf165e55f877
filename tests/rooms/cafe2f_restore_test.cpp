// The upstairs room's restore ("SetInitRoom") on the built-in room: what each state of the saved
// progress lays out, the two cases in which it writes, and that building the room again and again
// leaves one copy of everything it makes.
#include <glm/gtc/epsilon.hpp>

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "tests/rooms/cafe2f_test_support.h"

namespace kissa::testing {
namespace {

using Key = Const::SaveKey;

// Compares each component on its own, within 0.001. Angles are not wrapped, so a turn of -90 that
// reads back as 270 has to be written as 270 in the expected value.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

glm::vec3 localEuler(const engine::SceneObject* o) {
    return o->transform().localEulerAngles();
}

// A guest without an animator gives an empty string, so a comparison with a state name fails with
// a message instead of reading through a null pointer.
std::string stateOf(const engine::SceneObject* guest) {
    auto* a = guest->getComponent<engine::Animator>();
    return a ? a->state() : "";
}

class Cafe2FRestoreTest : public Cafe2FWorld {
protected:
    // Counts the journal entries that begin with "set:" or "delete", whatever their key. rfind
    // with position 0 can match only at the start of the entry, and each match adds 1.
    int setsInJournal() const {
        int n = 0;
        for (const auto& e : store.journal()) n += e.rfind("set:", 0) == 0 || e.rfind("delete", 0) == 0;
        return n;
    }
};

TEST_F(Cafe2FRestoreTest, ANewGameLaysOutTheEmptyRoomAndWritesNothing) {
    // Cleared first, so that the count below covers the rebuild alone and not what was written
    // while the game was starting.
    store.clearJournal();
    rebuild();
    EXPECT_EQ(setsInJournal(), 0);
    EXPECT_TRUE(near(localEuler(room("cafe2f_gate_bar")), glm::vec3(0)));
    // Guests, cakes and baskets are looked for by tag and must not exist at all in a new game,
    // while the objects in the next list belong to the room and are only hidden.
    for (const char* tag : {"CharaSaru", "CharaUsagi", "CharaKoara", "CharaNeko", "HoleCake", "IchigoKago"})
        EXPECT_TRUE(tagged(tag).empty()) << tag;
    // roomShown gives false for a path that finds nothing as well as for a hidden object, so a
    // change of an object's name in the room has to be made here too.
    for (const char* used :
         {"cafe2f_used_item_hakurikiko", "cafe2f_used_item_milk", "cafe2f_used_item_sato",
          "cafe2f_used_item_tamago", "used_item_butter", "get_item_cake_kiji/cake_kiji",
          "get_item_oven_plate/oven_plate_cake_kiji", "cafe2f_cake_spongeGRP", "get_item_cake_sponge",
          "topping/cafe2f_topping_ichigo", "cafe2f_fork_saru", "cafe2f_fork_neko"})
        EXPECT_FALSE(roomShown(std::string("NoBakeStaticObj/") + used)) << used;
    EXPECT_TRUE(near(localEuler(room("cafe2f_oven_hatch")), glm::vec3(0, 0, 270)));  // open, (0, 0, -90)
    EXPECT_FALSE(roomShown("cafe2f_oven_switch"));
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_oven_switchGRP"));
    EXPECT_TRUE(copies("AnimeItemOvenPlate").empty());
    EXPECT_TRUE(copies("GetItemOvenPlateYaita").empty());
    EXPECT_TRUE(copies("GetItemCoin").empty());
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_kaidan_tesuri"));
}

// Event 97 puts the plate in, 42 fires the oven and 50 takes the baked plate. The oven waits with
// 97 and without 42; the baked plate is out with 42 and without 50.
TEST_F(Cafe2FRestoreTest, TheOvenWaitsToBeFiredOnlyWithThePlateInAndTheSpongeNotBaked) {
    struct Case {
        const char* name;
        std::vector<int> flags;
        bool waiting;   // hatch closed, working panel with its knobs down, plate inside
        bool bakedOut;  // the baked plate out on the hatch
    };
    const Case cases[] = {
        {"plate in, not fired", {97}, true, false},
        {"fired, plate not taken", {97, 42}, false, true},
        {"baked plate taken", {97, 42, 50}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the flags of the case before are cleared first. The room
        // is not cleared: the rebuild itself has to remove the plate which the earlier case laid
        // out.
        AC::eventInfo.fill(false);
        for (int e : c.flags) AC::eventInfo[size_t(e)] = true;
        // A knob left up by the switch lock, and the hatch half open.
        room("cafe2f_oven_switch/cafe2f_oven_switch3")->transform().setLocalPosition({0.02f, 0.036f, 0.f});
        room("cafe2f_oven_hatch")->transform().setLocalEulerAngles({0, 0, -45});
        rebuild();
        EXPECT_EQ(roomShown("cafe2f_oven_switch"), c.waiting);
        // The two panels stand in for each other: the working one shows while the oven waits, the
        // fixed one at other times. Showing both or neither would fail one of these two checks.
        EXPECT_EQ(roomShown("NoBakeStaticObj/cafe2f_oven_switchGRP"), !c.waiting);
        EXPECT_TRUE(
            near(localEuler(room("cafe2f_oven_hatch")), c.waiting ? glm::vec3(0) : glm::vec3(0, 0, 270)));
        const auto inside = copies("AnimeItemOvenPlate");
        // The second case expects no plate inside although the first made one, so this also proves
        // that the old copy is removed.
        ASSERT_EQ(inside.size(), c.waiting ? 1u : 0u);
        if (c.waiting) {
            EXPECT_TRUE(near(inside[0]->transform().position(), Cafe2FController::kOvenPlateInside));
            EXPECT_TRUE(near(room("cafe2f_oven_switch/cafe2f_oven_switch3")->transform().localPosition(),
                             {0.02f, 0.f, 0.f}))
                << "the knobs down again, x and z kept";
        }
        const auto baked = copies("GetItemOvenPlateYaita");
        ASSERT_EQ(baked.size(), c.bakedOut ? 1u : 0u);
        if (c.bakedOut) {
            EXPECT_TRUE(near(baked[0]->transform().position(), Cafe2FController::kOvenPlateOutside));
        }
    }
}

// Only NO_ITEM and DELETE_ITEM count as holding no cake. In the other four states the cake still
// exists somewhere, so its cream and fruit have to come through the restore unchanged.
TEST_F(Cafe2FRestoreTest, AFreshSpongeOnlyWhileNoCakeIsHeldAndItResetsTheDecoration) {
    struct Case {
        int cakeState;
        bool fresh;
    };
    const Case cases[] = {{Info::NO_ITEM, true},      {Info::DELETE_ITEM, true}, {Info::GET_ITEM, false},
                          {Info::SELECT_ITEM, false}, {Info::PUT_ITEM, false},   {Info::ZOOM_ITEM, false}};
    // Set once before the loop, because the cases change only the cake's state and the decoration,
    // not the flags.
    setFlags({51});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cakeState);
        AC::itemInfo[Item::CAKE] = c.cakeState;
        // A cream and two different fruits are set before each rebuild, so a reset to 0 can be
        // told from values that were simply left alone.
        AC::cakeCreamType = Const::CakeCreamType::CHOCO_CREAM;
        AC::cakeFruitsOutType = Const::CakeFruitsType::ICHIGO;
        AC::cakeFruitsInType = Const::CakeFruitsType::KIWI;
        store.clearJournal();
        rebuild();
        EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_cake_spongeGRP"));
        EXPECT_EQ(roomShown("NoBakeStaticObj/get_item_cake_sponge"), c.fresh);
        EXPECT_EQ(AC::cakeCreamType, c.fresh ? 0 : Const::CakeCreamType::CHOCO_CREAM);
        EXPECT_EQ(AC::cakeFruitsOutType, c.fresh ? 0 : Const::CakeFruitsType::ICHIGO);
        EXPECT_EQ(AC::cakeFruitsInType, c.fresh ? 0 : Const::CakeFruitsType::KIWI);
        for (const std::string& k : {Key::CakeCreamType, Key::CakeFruitsOutType, Key::CakeFruitsInType}) {
            // A fresh sponge writes each of the three keys exactly once; with a cake in play none
            // of them is written.
            EXPECT_EQ(store.writes(k), c.fresh ? 1 : 0) << k;
            if (c.fresh) {
                // The default of -1 tells a stored 0 from a key that is not there.
                EXPECT_EQ(store.getInt(k, -1), 0) << k;
            }
        }
        // Holds in both kinds of case: what was written has been flushed by the time the rebuild
        // ends, or nothing was written.
        EXPECT_EQ(store.writesSinceFlush(), 0);
    }
}

// Event 67 means the monkey is served, 101 that it has moved and 68 that its coin is taken. The
// coin lies on the table with 67 and without 68, whether or not 101 was saved before.
TEST_F(Cafe2FRestoreTest, TheGuestsFollowTheirFlags) {
    struct Case {
        const char* name;
        std::vector<int> flags;
        glm::vec3 monkeyAt;
        const char* monkeyState;
        bool monkeyFork;  // the fork in its hand
        bool tableFork;   // the fork left on its table
        bool eatenPart;   // the served cake still whole
        bool coin;        // coin 4 on its table
    };
    const glm::vec3 seat{5.149f, 4.033f, 2.6f}, place{2.918f, 3.57f, -8.641f};
    const Case cases[] = {
        {"seated", {23, 51}, seat, "idleChair", true, false, false, false},
        // The restore makes the served guest leave now: it saves 101.
        {"served but not moved", {23, 51, 67}, place, "idle", false, true, false, true},
        {"served, not moved, coin taken before", {23, 51, 67, 68}, place, "idle", false, true, false, false},
        {"moved, coin waiting", {23, 51, 67, 101}, place, "idle", false, true, false, true},
        {"moved, coin taken", {23, 51, 67, 101, 68}, place, "idle", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This also clears 101, which the restore sets by itself in the served cases and which
        // would otherwise carry over into the next one.
        AC::eventInfo.fill(false);
        for (int e : c.flags) AC::eventInfo[size_t(e)] = true;
        // Has to be read before the rebuild, since the restore may set 101 and the old value would
        // then be lost.
        const bool movedBefore = AC::eventInfo[101];
        store.clearJournal();
        rebuild();
        const auto monkeys = tagged("CharaSaru");
        ASSERT_EQ(monkeys.size(), 1u);
        EXPECT_TRUE(near(monkeys[0]->transform().position(), c.monkeyAt));
        EXPECT_EQ(stateOf(monkeys[0]), c.monkeyState);
        EXPECT_EQ(monkeys[0]->find("dobutsu_fork")->activeSelf(), c.monkeyFork);
        EXPECT_EQ(roomShown("NoBakeStaticObj/cafe2f_fork_saru"), c.tableFork);
        const auto cakes = tagged("HoleCake");
        ASSERT_EQ(cakes.size(), AC::eventInfo[67] ? 1u : 0u);
        if (!cakes.empty()) {
            // The part counts as eaten if it is missing, about to be destroyed or hidden. In these
            // cases it has to be gone whenever a cake stands on the table.
            engine::SceneObject* eaten = cakes[0]->find("cafe2f_hole_cake_saru_eat");
            EXPECT_EQ(eaten && !eaten->pendingDestroy() && eaten->activeSelf(), c.eatenPart);
        }
        const auto coins = copies("GetItemCoin");
        ASSERT_EQ(coins.size(), c.coin ? 1u : 0u);
        if (c.coin) {
            EXPECT_TRUE(near(coins[0]->transform().position(), {4.547f, 4.358f, 1.937f}));
        }
        // True only for the two rows with 67 and without 101. Those save EventInfo once, while the
        // rows that already had 101 must not write it again.
        const bool leftNow = AC::eventInfo[67] && !movedBefore;
        // The first row has neither flag and the other four end with both, so the two are equal
        // after each rebuild.
        EXPECT_EQ(AC::eventInfo[101], AC::eventInfo[67]);
        EXPECT_EQ(store.writes(Key::EventInfo), leftNow ? 1 : 0);
        // The other three are seated at their tables.
        for (const char* tag : {"CharaUsagi", "CharaKoara", "CharaNeko"}) {
            ASSERT_EQ(tagged(tag).size(), 1u) << tag;
            EXPECT_EQ(stateOf(tagged(tag)[0]), "idleChair") << tag;
        }
    }
}

// The counterpart of the monkey's "served but not moved" case, with 51 left out. The rabbit then
// stays seated, 99 stays unset and the part of the cake that it eats is still there.
TEST_F(Cafe2FRestoreTest, AServedGuestWaitsForTheSpongesBeforeItLeaves) {
    setFlags({23, 63});  // the rabbit served, 51 not set
    rebuild();
    EXPECT_FALSE(AC::eventInfo[99]);
    ASSERT_EQ(tagged("CharaUsagi").size(), 1u);
    EXPECT_EQ(stateOf(tagged("CharaUsagi")[0]), "idleChair");
    ASSERT_EQ(tagged("HoleCake").size(), 1u);
    EXPECT_TRUE(tagged("HoleCake")[0]->find("cafe2f_hole_cake_usagi_eat")->activeSelf());
}

TEST_F(Cafe2FRestoreTest, TheKoalaSleepsWithOneSleepEffectThroughEveryRestore) {
    // Served and already moved, with the coin not yet taken, so one coin is expected beside the
    // sleeping koala.
    setFlags({23, 51, 65, 100});
    // Each further rebuild has to replace the guest, its effect and its coin. If one of them were
    // only added, its count would reach 2 on the second pass.
    for (int i = 0; i < 3; ++i) {
        rebuild();
        const auto koalas = tagged("CharaKoara");
        ASSERT_EQ(koalas.size(), 1u);
        EXPECT_EQ(stateOf(koalas[0]), "sleep");
        EXPECT_TRUE(near(koalas[0]->transform().position(), {7.276f, 4.054f, -5.357f}));
        const auto sleep = copies("EffSleep");
        ASSERT_EQ(sleep.size(), 1u);
        EXPECT_TRUE(near(sleep[0]->transform().position(), {6.595f, 5.114f, -4.695f}));
        EXPECT_EQ(copies("GetItemCoin").size(), 1u);  // coin 3
    }
}

TEST_F(Cafe2FRestoreTest, BasketsWaitOnlyWhileOrderedAndNotTaken) {
    // Event 54 brings the strawberries, 102 the muscats and 105 the kiwis; 103 marks the muscats
    // as taken. No flag is set for the blueberries, so two of the four baskets are expected.
    setFlags({54, 102, 103, 105});  // strawberries and kiwis waiting, the muscats taken
    rebuild();
    // The second rebuild makes the counts below prove that a waiting basket is replaced and not
    // doubled.
    rebuild();
    ASSERT_EQ(tagged("IchigoKago").size(), 1u);
    EXPECT_TRUE(tagged("muscatKago").empty());
    ASSERT_EQ(tagged("kiwiKago").size(), 1u);
    EXPECT_TRUE(tagged("blueberryKago").empty());
    const engine::SceneObject* kiwi = tagged("kiwiKago")[0];
    EXPECT_TRUE(near(kiwi->transform().position(), {-1.3177f, 4.4911f, -5.985f}));
    // These are world angles, read back between 0 and 360, so 334.6 is a turn of -25.4 degrees.
    EXPECT_TRUE(near(kiwi->transform().eulerAngles(), {0, 334.6f, 0}));
    EXPECT_TRUE(near(kiwi->transform().localScale(), glm::vec3(1)));
}

TEST_F(Cafe2FRestoreTest, RebuildingTheWholeStoryLeavesOneCopyOfEverything) {
    // The four guests are served (61, 63, 65, 67) and have moved (98 to 101), but no flag for a
    // taken coin is set. That is why four cakes and four coins are expected.
    for (int e : {23, 42, 51, 54, 56, 61, 63, 65, 67, 98, 99, 100, 101, 104, 107, 110})
        AC::eventInfo[size_t(e)] = true;
    // With 42 set and 50 not, the plate is baked but not taken, which gives the single
    // GetItemOvenPlateYaita copy below.
    AC::eventInfo[97] = true;
    rebuild();
    rebuild();
    for (const char* tag : {"CharaSaru", "CharaUsagi", "CharaKoara", "CharaNeko", "IchigoKago"})
        EXPECT_EQ(tagged(tag).size(), 1u) << tag;
    EXPECT_EQ(tagged("HoleCake").size(), 4u);
    EXPECT_EQ(copies("GetItemCoin").size(), 4u);
    EXPECT_EQ(copies("GetItemOvenPlateYaita").size(), 1u);
    EXPECT_EQ(copies("EffSleep").size(), 1u);
    for (const char* shown : {"topping/cafe2f_topping_ichigo", "topping/cafe2f_topping_muscat_add",
                              "topping/cafe2f_topping_kiwi_add", "topping/cafe2f_topping_blueberry_add",
                              "cafe2f_fork_usagi", "cafe2f_fork_koara"})
        EXPECT_TRUE(roomShown(std::string("NoBakeStaticObj/") + shown)) << shown;
    // The guests after eating: the rabbit and the cat downstairs, the monkey on the landing.
    EXPECT_NEAR(tagged("CharaUsagi")[0]->transform().position().y, 0.f, 1e-4f);
    EXPECT_NEAR(tagged("CharaNeko")[0]->transform().position().y, 0.f, 1e-4f);
    // The bar stands at 0 in a new game and is turned by 90 degrees with this progress.
    EXPECT_TRUE(near(localEuler(room("cafe2f_gate_bar")), {0, 0, 90}));
}

TEST_F(Cafe2FRestoreTest, TheDeskDialsGoBackToRest) {
    // The four dials are turned away from rest first, so the zeros after the rebuild must come
    // from the restore and not from the starting layout.
    for (int k = 1; k <= 4; ++k)
        room("cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial" + std::to_string(k))
            ->transform()
            .setLocalEulerAngles({-135.f, 0, 0});
    rebuild();
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(
            near(localEuler(room("cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial" + std::to_string(k))),
                 glm::vec3(0)))
            << k;
}

// A room without the objects the script looks for: each missing one is named in the log, and the
// restore and the cut-scenes go on without them.
TEST(Cafe2FBareRoomTest, MissingObjectsAreLoggedAndTheRestoreGoesOn) {
    // This test has its own world without the fixture, so it resets the static game state itself,
    // here and again at the end, to keep event 97 out of other tests.
    engine::World w;
    ApplicationController::resetState();
    engine::Log::clear();
    engine::SceneObject* bare = w.createObject("Cafe2F");
    bare->setTag("Cafe2FController");
    // The names of missing objects are logged as soon as the component is added: the next two
    // checks pass before SetInitRoom is called.
    auto* c = bare->addComponent<Cafe2FController>();
    EXPECT_TRUE(engine::Log::contains("no \"cafe2f_oven_switch\""));
    EXPECT_TRUE(engine::Log::contains("no \"NoBakeStaticObj/topping/cafe2f_topping_ichigo\""));
    // Event 97 alone is the state in which the oven waits, so the restore tries to make the plate
    // inside and logs that the template for it is not set.
    ApplicationController::eventInfo[97] = true;
    c->SetInitRoom();
    EXPECT_TRUE(engine::Log::contains("no \"cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial4\""));
    EXPECT_TRUE(engine::Log::contains("m_AnimeItemOvenPlateTemplate names no template"));
    c->SetItemOvenPlateToOven();
    w.advance(6.0);  // the hatch's turn waits instead, so the sequence still ends
    EXPECT_TRUE(engine::Log::contains("no oven hatch to move"));
    ApplicationController::resetState();
}

}  // namespace
}  // namespace kissa::testing
