// The shop's sequences on the built-in room, held to their timelines: what each shows, sounds and
// records, and when it moves the player on.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/support/effect_pool.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "rooms/characters/nezumi_isu.h"
#include "tests/rooms/shop_world.h"

namespace kissa::shoptest {
namespace {

// Adds a timing check and lookups below the shop's object to the shared world. The tests send a
// message, run the world to chosen moments and compare what is shown and heard.
class ShopSequencesTest : public ShopWorld {
protected:
    // `what` was heard `seconds` after t0: in the first frame at or after then (a chain of waits may
    // each end a frame late, so two frames of slack).
    static void expectHeardAt(const std::string& what, double t0, double seconds) {
        const double at = heardAt(what);
        // A sound that was not heard has time -1. The assertion leaves only this helper, so the
        // calling test carries on with its other checks.
        ASSERT_GE(at, 0) << what << " was never heard";
        EXPECT_GE(at - t0, seconds - 1e-6) << what;
        EXPECT_LE(at - t0, seconds + 2 * kFrame + 1e-6) << what;
    }
    // Gives the rotation in the world, so a child's angle includes that of its parents. The signed
    // form lets a beam tilted to -21 read as -21 and not as 339.
    glm::vec3 worldEuler(const std::string& path) const {
        return signedEuler(obj(path)->transform().rotation());
    }
    engine::SceneObject* drawer() const {
        return obj("shop_hondana_hiraku/shop_hondana_saigo_shikake_hikidashi");
    }
    // The pans are children of the arm: when it tilts they tilt with it unless they are turned
    // back.
    static constexpr const char* kArm = "shop_hondana_hiraku/shop_tenbin_arm";
    static constexpr const char* kPanR = "shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraR";
    static constexpr const char* kPanL = "shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraL";
};

// Every sequence that moves the player on does it to its screen, at its time, with its sound.
TEST_F(ShopSequencesTest, EachSequenceEndsOnItsScreenOnTime) {
    // `before` sets what the sequence finds when its message arrives; a null `sound` leaves the
    // sound unchecked.
    struct Case {
        const char* message;
        std::function<void()> before;
        const char* sound;  // heard at once unless soundAt says otherwise
        double soundAt;
        const char* screen;
        double seconds;
    };
    // Five coins lead back to 620 after 1.1 s, while six lead on to 622 a second later. Opening
    // the bookshelf takes 3.0 s with flag 0 set; without it everything starts 0.8 s later, so the
    // sound comes at 0.8 s and the move at 0.8 + 3.0 = 3.8 s.
    const Case cases[] = {
        {"UseMemberCardToCardReader", [] {}, "PlayCardReaderSound", 1.3, "OnScreenButton(512)", 2.3},
        {"OpenHondanaHakoFuta", [] {}, "PlayOpenBoxSound", 0, "OnScreenButton(612)", 0.8},
        {"MoeruJigsawPuzzle", [] {}, "PlayUnlockJigsawSound", 0, "OnScreenButton(685)", 4.5},
        {"MoveCandleCup", [] {}, nullptr, 0, "OnScreenButton(422)", 4.0},
        {"WatasuCheeseCake", [] {}, nullptr, 0, "OnScreenButton(563)", 1.0},
        {"NoseruTenbinCoin", [] { AC::tenbinCoinCount = 5; }, "PlayPutCoinSound", 0, "OnScreenButton(620)",
         1.1},
        {"NoseruTenbinCoin", [] { AC::tenbinCoinCount = 6; }, "PlayPutCoinSound", 0, "OnScreenButton(622)",
         2.1},
        {"OpenSaigoShikakeHikidashi", [] {}, "PlayOpenHikidashiSound", 0, "OnScreenButton(625)", 0.8},
        {"OpenHondana", [] {}, "PlayOpenHondanaSound", 0.8, "OnScreenButton(632)", 3.8},
        {"OpenHondana", [] { AC::eventInfo[0] = true; }, "PlayOpenHondanaSound", 0, "OnScreenButton(632)",
         3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " to " + c.screen);
        // The state is reset before the room is set up and `before` runs after it, so each case
        // starts from the same room and only the sequence itself sees the case's coins or flag.
        setFlags({});
        AC::tenbinCoinCount = 0;
        send("SetInitRoom");
        world.frames(1);
        c.before();
        heard().clear();
        const double t0 = now();
        send(c.message);
        // Stops three frames early, then runs six more. A move due at 2.3 s is still absent at
        // 2.25 s and must be there by 2.35 s, which covers the two frames of slack.
        world.advance(c.seconds - 3 * kFrame);
        EXPECT_EQ(heardAt(c.screen), -1) << "moved on early";
        world.advance(6 * kFrame);
        expectHeardAt(c.screen, t0, c.seconds);
        EXPECT_EQ(countHeard(c.screen), 1);
        if (c.sound) expectHeardAt(c.sound, t0, c.soundAt);
        world.advance(2.0);  // nothing more comes
        EXPECT_EQ(countHeard(c.screen), 1);
    }
}

TEST_F(ShopSequencesTest, TheBalanceTiltsToItsCoinsAndOnlySixOpenTheDrawer) {
    // One coin short of the full balance, then exactly full.
    for (int coins : {5, 6}) {
        SCOPED_TRACE(coins);
        setFlags({});
        AC::tenbinCoinCount = 0;
        send("SetInitRoom");
        world.frames(1);
        // Set after the room is restored, so the beam starts from its empty position and the
        // message has to bring it to the new count.
        AC::tenbinCoinCount = coins;  // as the balance screen leaves it
        heard().clear();
        const double t0 = now();
        send("NoseruTenbinCoin");
        // Checked before a frame runs: the coins appear at once, ahead of the beam. With five
        // coins the sixth must stay hidden.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(shown(std::string(kPanR) + "/set_tenbin_coin" + std::to_string(i)), i <= coins);
        until(t0, 0.3 - kFrame);
        EXPECT_NEAR(worldEuler(kArm).z, -21.f, 1e-3f) << "the beam waits 0.3 s";
        // Between 0.3 s and 1.1 s the beam need only have left its start, so the shape of its
        // easing is not fixed here. The pans must read level at each sample, which takes a turn
        // against the beam's own.
        for (double t : {0.5, 0.8, 1.0}) {
            until(t0, t);
            EXPECT_GT(worldEuler(kArm).z, -21.f) << t;
            EXPECT_NEAR(worldEuler(kPanR).z, 0.f, 1e-3f) << "the pans hang level while the beam tilts, " << t;
            EXPECT_NEAR(worldEuler(kPanL).z, 0.f, 1e-3f) << t;
        }
        // The drawer's flag may not be recorded while the beam is still moving.
        EXPECT_FALSE(AC::eventInfo[80]);
        until(t0, 1.1 + kFrame);
        // Each coin is worth 3.5 degrees from the empty -21: five give -21 + 17.5 = -3.5, and six
        // bring the beam level at 0.
        EXPECT_NEAR(worldEuler(kArm).z, coins == 6 ? 0.f : -3.5f, 1e-3f);
        EXPECT_NEAR(worldEuler(kPanR).z, 0.f, 1e-3f);
        EXPECT_NEAR(worldEuler(kPanL).z, 0.f, 1e-3f);
        EXPECT_EQ(AC::eventInfo[80], coins == 6);
        // The stored text has one character per flag. The length is tested first so that a short
        // or empty text counts as flag 80 unset and is not read past its end.
        EXPECT_EQ(store.getString("EventInfo").size() > 80 && store.getString("EventInfo")[80] == '1',
                  coins == 6);
    }
}

TEST_F(ShopSequencesTest, TheBookshelfClosesTheDrawerFirstOnlyOnTheFirstClear) {
    // Flag 0 chooses the path: unset, the drawer closes before the shelf turns; set, the shelf
    // turns at once.
    for (bool clearedBefore : {false, true}) {
        SCOPED_TRACE(clearedBefore ? "cleared before" : "first clear");
        setFlags({80});
        AC::eventInfo[0] = clearedBefore;
        send("SetInitRoom");
        world.frames(1);
        // The shop's own record of the closed position, used below to tell a closed drawer from
        // one still moving.
        const float closedZ = shop->m_SaigoShikakeHikidashiPosBK.z;
        // Flag 80 restores the room with the drawer open; without this start, closing it would
        // prove nothing.
        ASSERT_FLOAT_EQ(drawer()->transform().localPosition().z, 0.697f);
        heard().clear();
        const double t0 = now();
        send("OpenHondana");
        EXPECT_EQ(shown("NoBakeStaticObj/FlashRoom"), clearedBefore);
        // Later times count from here, so the end falls at 3.0 s on a repeated clear and at 3.8 s
        // on the first.
        const double shelfStart = clearedBefore ? 0.0 : 0.8;
        if (!clearedBefore) {
            until(t0, shelfStart - kFrame);
            EXPECT_FALSE(shown("NoBakeStaticObj/FlashRoom")) << "the flash room waits for the drawer";
            // A larger z is further open: one frame before the shelf starts, the drawer has not
            // quite arrived.
            EXPECT_GT(drawer()->transform().localPosition().z, closedZ);
        }
        EXPECT_NEAR(worldEuler("shop_hondana_hiraku").y, 0.f, 1e-3f);
        until(t0, shelfStart + kFrame);
        EXPECT_TRUE(shown("NoBakeStaticObj/FlashRoom"));
        // On a repeated clear the drawer is left open at 0.697 while the shelf turns.
        EXPECT_FLOAT_EQ(drawer()->transform().localPosition().z, clearedBefore ? 0.697f : closedZ);
        until(t0, shelfStart + 3.0 + kFrame);
        EXPECT_NEAR(worldEuler("shop_hondana_hiraku").y, 170.f, 1e-3f);
        EXPECT_EQ(heardWhat(),
                  (std::vector<std::string>{"PlayOpenHondanaSound", "OnScreenButton(632)", "DispGameClear"}));
        expectHeardAt("DispGameClear", t0, shelfStart + 3.0);
    }
}

TEST_F(ShopSequencesTest, CandleCupsCarryOnlyTheLitFlames) {
    send("SetInitRoom");
    world.frames(1);
    // Four messages light three cups, since cup 3 comes twice.
    for (const char* lit : {"DispEffCandleCupFlame1", "DispEffCandleCupFlame3", "DispEffCandleCupFlame5",
                            "DispEffCandleCupFlame3"})
        send(lit);
    // A replaced flame is gone only after the frame ends, so counting earlier could include it.
    world.frames(1);
    int flames = 0;
    // Counts by name over the whole world, which also finds a flame the shop no longer holds a
    // handle to.
    world.forEachObject([&](engine::SceneObject* o) { flames += o->name() == "EFF_CandleCupFlame"; });
    EXPECT_EQ(flames, 3) << "lighting cup 3 again leaves one flame there";
    const auto& places = ShopController::CandleCupPlaces();
    const double t0 = now();
    send("MoveCandleCup");
    EXPECT_FALSE(shown("NoBakeStaticObj/shop_candle_cup_ugokumae"));
    for (size_t i = 0; i < 5; ++i) {
        engine::SceneObject* flame = shop->m_EffCandleCupFlameObj[i].get();
        // Indexes 0, 2 and 4 are cups 1, 3 and 5; the unlit cups must have an empty handle.
        ASSERT_EQ(flame != nullptr, i % 2 == 0) << "cup " << i + 1;
        if (!flame) continue;
        ASSERT_NE(flame->parent(), nullptr);
        EXPECT_EQ(flame->parent()->name(), "CandleCup");
        // Compared in world space, because putting the flame under its cup must not shift it.
        EXPECT_LT(glm::length(flame->transform().position() - places[i].flame), 1e-4f) << "kept its place";
    }
    until(t0, 1.5);
    for (size_t i = 0; i < 5; i += 2) {
        engine::SceneObject* flame = shop->m_EffCandleCupFlameObj[i].get();
        const float rise = flame->transform().position().y - places[i].flame.y;
        // Both rises are measured from their own starting heights, so the distance between cup and
        // flame drops out.
        const float cupRise = flame->parent()->transform().position().y - places[i].cup.y;
        EXPECT_NEAR(rise, cupRise, 1e-4f) << "flame " << i + 1 << " moves with its cup";
        // Without this, a flame and a cup that both stood still would pass the comparison above.
        EXPECT_NE(cupRise, 0.f);
    }
    until(t0, 3.0 + kFrame);
    EXPECT_TRUE(shown("NoBakeStaticObj/shop_candle_cup_ugoitaato"));
    for (size_t i = 0; i < 5; i += 2) {
        engine::SceneObject* flame = shop->m_EffCandleCupFlameObj[i].get();
        EXPECT_EQ(flame->parent(), nullptr) << "flame " << i + 1 << " stays, on its own";
        // The flame ends above its starting place by the cup's whole travel, `movedHeight` less
        // the cup's first height, with no sideways shift.
        const glm::vec3 want = places[i].flame + glm::vec3(0, places[i].movedHeight - places[i].cup.y, 0);
        EXPECT_LT(glm::length(flame->transform().position() - want), 1e-4f);
    }
    int cups = 0;
    world.forEachObject([&](engine::SceneObject* o) { cups += o->name() == "CandleCup"; });
    EXPECT_EQ(cups, 0) << "the movable cups are gone";
    send("ChangeEffCandleCupFlameToImages");
    world.frames(1);
    flames = 0;
    world.forEachObject([&](engine::SceneObject* o) { flames += o->name() == "EFF_CandleCupFlame"; });
    EXPECT_EQ(flames, 0);
    EXPECT_TRUE(shown("NoBakeStaticObj/candle_fire"));
}

TEST_F(ShopSequencesTest, TheLittleDoorOpensOnceAndSnapsShut) {
    setFlags({21});
    send("SetInitRoom");
    heard().clear();
    const double t0 = now();
    send("OpenJigsawDoor");
    // The second message arrives while the door is opening and must neither restart the turn nor
    // repeat the sound.
    send("OpenJigsawDoor");
    until(t0, 0.8 + kFrame);
    EXPECT_EQ(heardWhat(), std::vector<std::string>{"PlayOpenDoorSound"});
    EXPECT_NEAR(worldEuler("shop_jigsaw_picture_door").y, 120.f, 1e-3f);
    send("CloseJigsawDoor");
    // No frame has run since the close message, so the door must be put back directly and not
    // turned back over time.
    EXPECT_EQ(obj("shop_jigsaw_picture_door")->transform().localRotation(), glm::quat(1, 0, 0, 0));

    // Shut while still opening: the turn stops where it is and the door is closed at once.
    const double t1 = now();
    send("OpenJigsawDoor");
    // Halfway through the 0.8 s opening, with the door already visibly turned.
    until(t1, 0.4);
    ASSERT_GT(worldEuler("shop_jigsaw_picture_door").y, 1.f);
    send("CloseJigsawDoor");
    send("CloseJigsawDoor");
    // Outlasts the rest of the interrupted opening; a turn still running would move the door off
    // its closed rotation.
    world.advance(1.0);
    EXPECT_EQ(obj("shop_jigsaw_picture_door")->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(shop->m_OnOpenJigsawDoor);
    // One sound for the doubled first opening and one for the interrupted second.
    EXPECT_EQ(countHeard("PlayOpenDoorSound"), 2);
}

TEST_F(ShopSequencesTest, TheBurningPuzzleFadesLinearlyThenTheMouseSitsDown) {
    send("SetInitRoom");
    const double t0 = now();
    send("MoeruJigsawPuzzle");
    engine::SceneObject* moeru = obj("NoBakeStaticObj/shop_jigsaw_puzzle_moeru");
    const auto progress = [&] {
        return moeru->getComponent<engine::Renderer>()->sharedMaterial().getFloat("_Progress");
    };
    EXPECT_TRUE(moeru->activeSelf());
    // Read before a frame has run: the swap of pictures and the starting value belong to the
    // message itself.
    EXPECT_FLOAT_EQ(progress(), 1.f);
    EXPECT_TRUE(shown("NoBakeStaticObj/shop_jigsaw_picture"));
    EXPECT_FALSE(shown("NoBakeStaticObj/shop_jigsaw_puzzle"));
    until(t0, 2.0);
    // The fade drops 0.75 over 4 s, so after 2 s it stands at 1 - 0.375 = 0.625. The tolerance is
    // one frame's change, about 0.003.
    EXPECT_NEAR(progress(), 0.625f, 0.75f / 4 * kFrame + 1e-4f) << "halfway from 1 to 0.25";
    EXPECT_TRUE(tagged("Nezumi").empty());
    until(t0, 4.0 + kFrame);
    EXPECT_FLOAT_EQ(progress(), 0.25f);
    EXPECT_FALSE(moeru->activeSelf());
    // The mouse appears only when the fade has ended, and there must be exactly one.
    ASSERT_EQ(tagged("Nezumi").size(), 1u);
    EXPECT_TRUE(shop->m_NezumiIsuObj.get()->getComponent<NezumiIsu>()->m_OnAnime);
}

TEST_F(ShopSequencesTest, TeaSteamAndTheDecorationFlameComeFromThePool) {
    EffectPool& pool = EffectPool::Get();
    send("DispEffTeaSteam");
    send("DispEffTeaSteam");
    // Two messages and later a single one both give two effects, so one message starts both and a
    // repeat adds none.
    EXPECT_EQ(pool.spawnedCount(), 2u);
    send("UnDispEffTeaSteam");
    EXPECT_EQ(pool.spawnedCount(), 0u);
    send("DispEffTeaSteam");
    EXPECT_EQ(pool.spawnedCount(), 2u);
    // A room rebuild sends the looping effects back to the pool; the steam can start again.
    world.sendToTag("RoomController", "SetRoom");
    EXPECT_EQ(pool.spawnedCount(), 0u);
    // Starting again after the rebuild works only if the shop does not still take the steam for
    // running.
    send("DispEffTeaSteam");
    EXPECT_EQ(pool.spawnedCount(), 2u);
    send("UnDispEffTeaSteam");

    send("DispEffCandleFlameCakeTower");
    send("DispEffCandleFlameRezi");
    ASSERT_EQ(pool.spawnedCount(), 1u) << "one decoration flame at a time";
    // The count cannot tell at which of the two places the single flame burns, so its position is
    // checked too.
    EXPECT_LT(glm::length(shop->m_EffKazariCandleCupFlameTransform.get()->transform().position() -
                          glm::vec3(-2.755f, 1.192f, -3.642f)),
              1e-4f);
    send("DeleteEffKazariCandleFlame");
    // A second delete finds no flame and must leave the count at zero.
    send("DeleteEffKazariCandleFlame");
    EXPECT_EQ(pool.spawnedCount(), 0u);
}

TEST_F(ShopSequencesTest, TheMouseFallsAsleepOnceItsCoinIsTaken) {
    setFlags({21, 111, 112, 70});
    send("SetInitRoom");
    world.frames(1);
    send("NeruNezumi");
    EXPECT_FALSE(shop->m_OnSleepNezumi) << "not before its coin is taken (flag 71)";
    EXPECT_NE(shop->m_SetItemCakeCheeseObj.get(), nullptr);

    // The flag is set without restoring the room, so the message has to read it afresh.
    AC::eventInfo[71] = true;
    send("NeruNezumi");
    // The cake and coin are removed at the end of the frame; searching sooner could still find
    // them.
    world.frames(1);
    EXPECT_TRUE(shop->m_OnSleepNezumi);
    ASSERT_EQ(tagged("Nezumi").size(), 1u);
    engine::SceneObject* mouse = tagged("Nezumi")[0];
    EXPECT_EQ(mouse->getComponent<engine::Animator>()->state(), "sleep");
    EXPECT_LT(glm::length(mouse->transform().localPosition() - glm::vec3(5.519f, 0.89f, -5.164f)), 1e-4f);
    EXPECT_TRUE(tagged("NezumiCoin").empty());
    EXPECT_EQ(shop->m_SetItemCakeCheeseObj.get(), nullptr);
    engine::SceneObject* remains = shop->m_CakeCheeseZangaiObj.get();
    ASSERT_NE(remains, nullptr);

    send("NeruNezumi");
    world.frames(1);
    // Comparing the object itself, not just its presence, shows that the remains were not built
    // anew.
    EXPECT_EQ(shop->m_CakeCheeseZangaiObj.get(), remains) << "a second sleep changes nothing";
}

TEST_F(ShopSequencesTest, TheCheeseCakeGoesOnThePlateWhateverTheRestoreShowed) {
    setFlags({111});
    send("SetInitRoom");
    ASSERT_FALSE(shown("NoBakeStaticObj/cafe1f_nezumi_sara"));
    // The restore left the plate hidden, so the message must show it as well as put down the cake.
    send("WatasuCheeseCake");
    send("WatasuCheeseCake");
    // Lets the first cake go before the count by name.
    world.frames(1);
    EXPECT_TRUE(shown("NoBakeStaticObj/cafe1f_nezumi_sara"));
    int cakes = 0;
    world.forEachObject([&](engine::SceneObject* o) { cakes += o->name() == "SetItemCakeCheese"; });
    EXPECT_EQ(cakes, 1) << "a cake put down again replaces the one before";
}

}  // namespace
}  // namespace kissa::shoptest
