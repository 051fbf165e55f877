// The kitchen on the built-in room: the bowl's and the oven plate's screen rules (730, 750), each
// cut-scene's timeline as the virtual clock runs (ingredients, mixer, batter, oven, sponges), and the
// components on the cut-scenes' templates (the egg, the beaters, the dropping sponge).
#include <algorithm>
#include <glm/gtc/epsilon.hpp>

#include "engine/scene/transform.h"
#include "engine/ui/ui_input.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "rooms/cafe2f/kitchen_props.h"
#include "rooms/cafe2f/kitchen_screens.h"
#include "tests/rooms/cafe2f_test_support.h"

namespace kissa::testing {
namespace {

using Key = Const::SaveKey;
// One step of the virtual clock at 60 frames a second. Timeline checks bracket an event with it:
// nothing yet at the event's time minus two frames, done at that time plus one. For 5.0 s that
// means 4.967 s and 5.017 s, so an event that moves by more than a few frames fails.
constexpr double kFrame = 1.0 / 60.0;

// Compares each axis on its own, not the distance: a point 0.0009 off on all three axes passes
// although it lies about 0.0016 away.
bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class KitchenTest : public Cafe2FWorld {
protected:
    // The base builds the world before play() can run in it. Tests that send a cut-scene message
    // without visiting a screen rely on this start: they expect screen 100 to stay current until
    // the scene itself changes it.
    void SetUp() override {
        Cafe2FWorld::SetUp();
        play();  // screen 100
    }
    // Onto a screen, the camera arrived.
    void visit(int screen) {
        // This uses up a second of virtual time, so a test that measures a timeline takes its t0
        // after the visit.
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(screen));
        world.advance(1.0);
    }
    // Writes the live item array directly, with no pickup and no save. It leaves other items
    // alone, so a test that selects a second item must first put the previous one back to
    // GET_ITEM, which is what the default state does.
    void hold(int item, int state = Info::GET_ITEM) { AC::itemInfo[size_t(item)] = state; }
    // Starts a cut-scene at the controller, past the bowl's and the oven plate's rules, so these
    // tests need no item selected and no flags set.
    void message(const char* m) { world.sendToTag("Cafe2FController", m); }
    // The count runs from the start of the test, so callers take it before an action and compare
    // the difference.
    int sounds(const char* clip) { return plays(std::string("Sound/Se/") + clip); }
};

// ---------------------------------------------------------------------------- 730 and 750

TEST_F(KitchenTest, TheBowlTakesEachSelectedIngredientAndSavesItBeforeTheCutScene) {
    // Walks the rule table itself, so a new ingredient rule is tested without a change here. Flags
    // and used items pile up from one pass to the next; no ingredient may depend on the others
    // being absent.
    for (const Screen730::Rule& r : Screen730::Rules()) {
        // The mixer's rule also asks for all the ingredients, which the earlier passes may not
        // have put in yet; the next test covers it.
        if (r.itemNo == Item::HAND_MIXER_KANSEI) continue;
        SCOPED_TRACE(r.itemNo);
        visit(730);
        hold(r.itemNo, Info::SELECT_ITEM);
        tap("PanelWall/PanelWallCanvas/Screen730/BowlButton");
        EXPECT_EQ(AC::nowScreenNo, r.screenNo);
        // Saved and flushed in the frame of the tap, before the cut-scene shows anything.
        EXPECT_EQ(store.getString(Key::EventInfo).at(size_t(r.eventNo)), '1');
        // The saved string has one character per item, found by item number. at() throws if the
        // string is too short, where an index would read past its end.
        EXPECT_EQ(store.getString(Key::ItemInfo).at(size_t(r.itemNo)), '9');
        EXPECT_EQ(store.writesSinceFlush(), 0);
        // Longer than the longest ingredient scene, the sugar's 8.3 s. A shorter wait would let a
        // running scene change the screen during the next pass.
        world.advance(9.0);  // the cut-scene plays out and returns to the bowl
        EXPECT_EQ(AC::nowScreenNo, 730);
    }
}

TEST_F(KitchenTest, TheMixerWantsAllFiveIngredientsAndNothingElseActs) {
    visit(730);
    // Neither count can fall, so an unchanged sum after the three refused taps proves that both
    // sounds stayed silent.
    const int taps = sounds("TapSound") + sounds("LockKeySound");
    tap("PanelWall/PanelWallCanvas/Screen730/BowlButton");  // nothing selected
    hold(Item::CAKE_KIJI, Info::SELECT_ITEM);               // an item with no rule here
    tap("PanelWall/PanelWallCanvas/Screen730/BowlButton");
    // The batter goes back to held but unselected, so that the mixer is the selected item at the
    // next tap and the refusal can be put down to the missing butter.
    hold(Item::CAKE_KIJI);
    setFlags({27, 28, 29, 30});  // the butter not in yet
    hold(Item::HAND_MIXER_KANSEI, Info::SELECT_ITEM);
    tap("PanelWall/PanelWallCanvas/Screen730/BowlButton");
    EXPECT_EQ(AC::nowScreenNo, 730);
    EXPECT_FALSE(AC::eventInfo[35]);
    // A refused tap must not use the mixer up, or the player could never finish the batter.
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_KANSEI], Info::SELECT_ITEM);
    EXPECT_EQ(sounds("TapSound") + sounds("LockKeySound"), taps);

    // This adds to the flags already set: 96 joins 27 to 30 and completes the five. The mixer is
    // still selected from before, so the same tap now works.
    setFlags({96});
    tap("PanelWall/PanelWallCanvas/Screen730/BowlButton");
    EXPECT_TRUE(AC::eventInfo[35]);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_KANSEI], Info::DELETE_ITEM);
    EXPECT_EQ(AC::nowScreenNo, 735);
}

// One button goes through three stages told apart by flags. Without 93 it wants the batter; with
// 93 it gives the plate and sets 94; with 94 it gives nothing more.
TEST_F(KitchenTest, TheOvenPlateTakesTheBatterThenGivesThePlateOnce) {
    visit(750);
    tap("PanelWall/PanelWallCanvas/Screen750/OvenPlateButton");  // no batter yet: nothing
    EXPECT_FALSE(AC::eventInfo[93]);
    EXPECT_FALSE(AC::eventInfo[94]);

    hold(Item::CAKE_KIJI, Info::SELECT_ITEM);
    tap("PanelWall/PanelWallCanvas/Screen750/OvenPlateButton");
    EXPECT_TRUE(AC::eventInfo[93]);
    EXPECT_EQ(AC::itemInfo[Item::CAKE_KIJI], Info::DELETE_ITEM);
    EXPECT_EQ(AC::itemInfo[Item::OVEN_PLATE], Info::NO_ITEM) << "nothing is given with the batter";
    EXPECT_EQ(AC::nowScreenNo, 751);
    // Outlasts the two seconds the batter takes to rise, after which the controller itself returns
    // to 750.
    world.advance(2.5);
    EXPECT_EQ(AC::nowScreenNo, 750);

    tap("PanelWall/PanelWallCanvas/Screen750/OvenPlateButton");
    EXPECT_TRUE(AC::eventInfo[94]);
    EXPECT_EQ(AC::itemInfo[Item::OVEN_PLATE], Info::GET_ITEM);
    // Receiving the plate leaves its zoomed view on the item canvas. It is removed, and a frame
    // run to carry that out, before the button is tapped again.
    world.destroy(find("CanvasUI/ItemCanvas/ZoomItemCameraBoard"));
    world.frames(1);
    // Giving the plate twice would leave the item at GET_ITEM just the same, so the state can't
    // show it. With the journal emptied here, a write by the second tap would.
    store.clearJournal();
    tap("PanelWall/PanelWallCanvas/Screen750/OvenPlateButton");
    EXPECT_EQ(store.writes(Key::ItemInfo), 0) << "taken once";
}

// ---------------------------------------------------------------------------- ingredients

TEST_F(KitchenTest, TheFlourGoesInOverFiveSeconds) {
    // Taken before the message, so every time below counts from the moment the scene is asked for.
    const double t0 = now();
    message("UseItemHakurikiko");
    ASSERT_EQ(copies("AnimeUseItemHakurikiko").size(), 1u);
    engine::SceneObject* flour = copies("AnimeUseItemHakurikiko")[0];
    EXPECT_TRUE(near(flour->transform().position(), {-3.468f, 4.926f, 3.147f}));
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // 0.99999 allows about half a degree of difference.
    EXPECT_GT(std::abs(glm::dot(flour->transform().rotation(),
                                engine::quatFromEuler({-9.969001f, 1.401f, -98.04201f}))),
              0.99999f);
    // The puff of flour belongs at 0.5 s: no copy at 0.467 s, one at 0.517 s.
    until(t0, 0.5 - 2 * kFrame);
    EXPECT_TRUE(copies("EffHakurikiko").empty());
    until(t0, 0.5 + kFrame);
    ASSERT_EQ(copies("EffHakurikiko").size(), 1u);
    EXPECT_TRUE(near(copies("EffHakurikiko")[0]->transform().position(), {-3.34f, 4.889f, 3.169f}));
    until(t0, 5.0 - 2 * kFrame);
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_used_item_hakurikiko"));
    EXPECT_EQ(AC::nowScreenNo, 100);
    // The end is one moment: the animated flour goes, the used one appears in the room and the
    // screen changes, all within the same three frames.
    until(t0, 5.0 + kFrame);
    EXPECT_TRUE(copies("AnimeUseItemHakurikiko").empty());
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_used_item_hakurikiko"));
    EXPECT_EQ(AC::nowScreenNo, 730) << "back to the bowl, whatever screen was shown";
}

TEST_F(KitchenTest, TheSugarGoesInInTwoSpoonfuls) {
    const double t0 = now();
    message("UseItemSato");
    ASSERT_EQ(copies("AnimeUseItemSatoSpoon").size(), 1u);
    // Found once and read up to 7.65 s, which works because the spoon it hangs on lives until 8.3
    // s.
    engine::SceneObject* sato = copies("AnimeUseItemSatoSpoon")[0]->find("anime_use_item_sato_spoon_sato");
    // At each tip (2.1 s and 5.6 s) the dust; the sugar on the spoon goes 0.5 s later and comes back
    // at the end of the spoonful (4.1 s and 7.6 s).
    struct Moment {
        double t;
        bool sugarOnSpoon;
        size_t dust;
    };
    // Each change is probed 0.05 s before and after. The second spoonful repeats the first 3.5 s
    // later: dust at 2.1 and 5.6, spoon empty at 2.6 and 6.1, full again at 4.1 and 7.6. Dust from
    // 2.1 s is gone by 3.1 s, so 4.05 s expects none.
    const Moment moments[] = {{2.05, true, 0},  {2.15, true, 1},  {2.55, true, 1},  {2.65, false, 1},
                              {4.05, false, 0}, {4.15, true, 0},  {5.55, true, 0},  {5.65, true, 1},
                              {6.05, true, 1},  {6.15, false, 1}, {7.55, false, 0}, {7.65, true, 0}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.t);
        until(t0, m.t);
        EXPECT_EQ(sato->activeSelf(), m.sugarOnSpoon);
        // An ASSERT, because the position check below indexes the first copy and must not run on
        // an empty list.
        ASSERT_EQ(copies("EffSato").size(), m.dust) << "the dust lasts a second";
        if (m.dust) {
            EXPECT_TRUE(near(copies("EffSato")[0]->transform().position(), {-3.2073f, 4.927f, 3.039f}));
        }
    }
    until(t0, 8.3 - 2 * kFrame);
    EXPECT_EQ(copies("AnimeUseItemSatoSpoon").size(), 1u);
    EXPECT_TRUE(
        near(copies("AnimeUseItemSatoSpoon")[0]->transform().position(), {-3.041827f, 4.916f, 3.24781f}));
    until(t0, 8.3 + kFrame);
    EXPECT_TRUE(copies("AnimeUseItemSatoSpoon").empty());
    EXPECT_TRUE(copies("AnimeUseItemSato").empty());
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_used_item_sato"));
    EXPECT_EQ(AC::nowScreenNo, 730);
}

TEST_F(KitchenTest, ThreeEggsCrackEachOnceAndGo) {
    const double t0 = now();
    // Taken before the message, since the first egg is made at once.
    const int cracks = sounds("WaruTamagoSound");
    message("UseItemTamago");
    // Made at 0, 0.5 and 1.0 s; each gone 1.1 s after it was made (0.3 s open, 0.5 s fall, 0.3 s).
    struct Moment {
        double t;
        size_t eggs;
    };
    // At 1.05 s all three eggs are there, as the first goes at 1.1 s. The others go at 1.6 s and
    // 2.1 s, which gives 2 at 1.15 s, 1 at 1.65 s and 0 at 2.15 s.
    for (const Moment& m : {Moment{0.4, 1}, Moment{0.6, 2}, Moment{1.05, 3}, Moment{1.15, 2}, Moment{1.65, 1},
                            Moment{2.15, 0}}) {
        until(t0, m.t);
        EXPECT_EQ(copies("AnimeUseItemTamago").size(), m.eggs) << m.t;
    }
    EXPECT_EQ(sounds("WaruTamagoSound"), cracks + 3);
    // The scene ends at 2.5 s, 0.4 s after the last egg has gone; only then do the used eggs
    // appear in the room.
    until(t0, 2.5 - 2 * kFrame);
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_used_item_tamago"));
    until(t0, 2.5 + kFrame);
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_used_item_tamago"));
    EXPECT_EQ(AC::nowScreenNo, 730);
}

TEST_F(KitchenTest, AnEggsYolkFallsIntoTheBowlLinearly) {
    message("UseItemTamago");
    // The first egg, made with the message. The test reads it for about 0.82 s in all, within the
    // 1.1 s it lives.
    engine::SceneObject* egg = copies("AnimeUseItemTamago")[0];
    engine::SceneObject* kimi = egg->find("TamagoKimi");
    // The height before anything moves, from which the midpoint of the fall is worked out.
    const float top = kimi->transform().position().y;
    world.advance(0.3 + kFrame);  // the shell open
    // The halves turn 20 degrees in opposite ways. Euler angles are read here from 0 to 360, so
    // -20 shows as 340.
    EXPECT_NEAR(egg->find("TamagoL")->transform().localEulerAngles().z, 20.f, 0.01f);
    EXPECT_NEAR(egg->find("TamagoR")->transform().localEulerAngles().z, 340.f, 0.01f);
    world.advance(0.25);  // half the fall (it began a frame ago)
    // The fall lasts 0.5 s, so after 0.25 s a linear one is at the mean of top and bottom. The
    // 0.02 leaves room for the frame it started in; the end position below needs no such room.
    EXPECT_NEAR(kimi->transform().position().y, (top + AnimeUseItemTamago::kKimiBottom) / 2, 0.02f);
    world.advance(0.25);
    EXPECT_NEAR(kimi->transform().position().y, AnimeUseItemTamago::kKimiBottom, 1e-4f);
}

TEST_F(KitchenTest, MilkAndButterGoInAndBackToTheBowl) {
    struct Case {
        const char* message;
        const char* made;
        double seconds;
        const char* used;
    };
    for (const Case& c : {Case{"UseItemMilk", "AnimeUseItemMilk", 4.5, "cafe2f_used_item_milk"},
                          Case{"UseItemButter", "AnimeUseItemButter", 2.0, "used_item_butter"}}) {
        SCOPED_TRACE(c.message);
        // The previous case ended on 730. Without going back to 100, the check that the screen
        // hasn't changed yet would fail for the butter.
        visit(100);
        const double t0 = now();
        message(c.message);
        EXPECT_EQ(copies(c.made).size(), 1u);
        until(t0, c.seconds - 2 * kFrame);
        EXPECT_EQ(AC::nowScreenNo, 100);
        EXPECT_FALSE(roomShown(std::string("NoBakeStaticObj/") + c.used));
        until(t0, c.seconds + kFrame);
        EXPECT_TRUE(copies(c.made).empty());
        EXPECT_TRUE(roomShown(std::string("NoBakeStaticObj/") + c.used));
        EXPECT_EQ(AC::nowScreenNo, 730);
    }
}

TEST_F(KitchenTest, EachKnobOfButterDropsIntoTheBowlLinearly) {
    const double t0 = now();
    message("UseItemButter");
    engine::SceneObject* first = copies("AnimeUseItemButter")[0];
    const engine::Handle<engine::SceneObject> firstHandle(first);  // the knob may be freed by 0.6 s
    EXPECT_TRUE(near(first->transform().position(), {-3.199f, 4.982f, 3.059f}));
    // Half of the 0.6 s drop: (4.982 + 4.541) / 2 = 4.7615.
    until(t0, 0.3);
    EXPECT_NEAR(first->transform().position().y, (4.982f + 4.541f) / 2, 0.01f);
    until(t0, 0.6 + kFrame);
    // A knob that has landed may be freed already or only marked for it, and both count as gone.
    // The null test comes first so that a freed object isn't touched.
    EXPECT_TRUE(!firstHandle.get() || firstHandle.get()->pendingDestroy());
    until(t0, 1.0 + kFrame);
    EXPECT_EQ(copies("AnimeUseItemButter").size(), 1u) << "the second knob";
}

// ---------------------------------------------------------------------------- mixer and plate

TEST_F(KitchenTest, TheMixerBeatsTheBatterOnItsTimeline) {
    const double t0 = now();
    message("UseItemHandMixer");
    // The mixer and its beaters are read through these pointers up to 4.5 s; the mixer stays until
    // 5.5 s.
    engine::SceneObject* mixer = copies("AnimeItemHandMixer")[0];
    auto* left = mixer->find("hand_mixer_beaterL")->getComponent<HandMixerBeater>();
    auto* right = mixer->find("hand_mixer_beaterR")->getComponent<HandMixerBeater>();
    EXPECT_TRUE(near(mixer->transform().position(), {-3.066f, 5.099f, 3.002f}));
    EXPECT_NEAR(mixer->transform().eulerAngles().y, 229.77f, 0.01f);
    until(t0, 1.0 - 2 * kFrame);
    EXPECT_FALSE(left->m_OnTurn);
    // Counted two frames before the beaters start, so the one extra play found afterwards must
    // have come with their start.
    const auto mixerSounds = playTimes("Sound/Se/HandMixerSound").size();
    until(t0, 1.0 + kFrame);
    EXPECT_TRUE(left->m_OnTurn && right->m_OnTurn);
    EXPECT_EQ(playTimes("Sound/Se/HandMixerSound").size(), mixerSounds + 1);
    // Down 0.239 from 5.099 by 2.5 s, and back up by 4.5 s. The batter appears in between, at 3.0
    // s, while the mixer has not yet been raised.
    until(t0, 2.5 + kFrame);
    EXPECT_NEAR(mixer->transform().position().y, 4.86f, 1e-4f);
    until(t0, 3.0 - 2 * kFrame);
    EXPECT_FALSE(roomShown("NoBakeStaticObj/get_item_cake_kiji/cake_kiji"));
    until(t0, 3.0 + kFrame);
    EXPECT_TRUE(roomShown("NoBakeStaticObj/get_item_cake_kiji/cake_kiji"));
    until(t0, 4.5 + kFrame);
    EXPECT_NEAR(mixer->transform().position().y, 5.099f, 1e-4f);
    EXPECT_FALSE(left->m_OnTurn || right->m_OnTurn);
    until(t0, 5.5 - 2 * kFrame);
    EXPECT_EQ(copies("AnimeItemHandMixer").size(), 1u);
    until(t0, 5.5 + kFrame);
    EXPECT_TRUE(copies("AnimeItemHandMixer").empty());
    EXPECT_EQ(AC::nowScreenNo, 736);
}

TEST_F(KitchenTest, TheBeatersTurnTwentyDegreesAFrameWhateverTheFrameTime) {
    message("UseItemHandMixer");
    // Just past 1.0 s, when the beaters start turning; any earlier and the turn would be zero.
    world.advance(1.1);
    engine::SceneObject* beater = copies("AnimeItemHandMixer")[0]->find("hand_mixer_beaterL");
    // The second step lasts twice as long and must still give the same angle: the turn is counted
    // per frame, not per second.
    for (double dt : {1.0 / 60.0, 1.0 / 30.0}) {
        SCOPED_TRACE(dt);
        const glm::quat before = beater->transform().localRotation();
        world.step(dt);
        // With the inverse of the old rotation on the left, the result is the turn in the beater's
        // own frame, so its axis can be compared with the local Y. The absolute value below
        // accepts either direction.
        const glm::quat turn = glm::inverse(before) * beater->transform().localRotation();
        EXPECT_NEAR(glm::degrees(glm::angle(turn)), HandMixerBeater::kDegreesPerFrame, 1e-3);
        EXPECT_NEAR(std::abs(glm::axis(turn).y), 1.0f, 1e-4f) << "about its own Y axis";
    }
}

TEST_F(KitchenTest, TheBatterRisesIntoThePlateOverTwoSeconds) {
    const double t0 = now();
    message("UseItemCakeKiji");
    // Part of the room, not an instantiated copy, so the scene only has to show it and raise it.
    // Its height is local, measured from the plate it belongs to.
    engine::SceneObject* batter = room("NoBakeStaticObj/get_item_oven_plate/oven_plate_cake_kiji");
    EXPECT_TRUE(batter->activeSelf());
    EXPECT_NEAR(batter->transform().localPosition().y, -0.055f, 1e-5f);
    // Half of the two seconds: (-0.055 - 0.008) / 2 = -0.0315.
    until(t0, 1.0);
    EXPECT_NEAR(batter->transform().localPosition().y, (-0.055f - 0.008f) / 2, 1e-3f);
    until(t0, 2.0 - 2 * kFrame);
    EXPECT_EQ(AC::nowScreenNo, 100);
    until(t0, 2.0 + kFrame);
    EXPECT_NEAR(batter->transform().localPosition().y, -0.008f, 1e-5f);
    EXPECT_EQ(AC::nowScreenNo, 750);
}

// ---------------------------------------------------------------------------- the oven

TEST_F(KitchenTest, ThePlateSlidesInAndTheHatchClosesThenTheCameraMoves) {
    rebuild();  // the hatch open, as before the plate goes in
    const double t0 = now();
    // Plays made before the scene are counted first, so that the hatch's own sound can be told
    // from them.
    const size_t ovenSounds = playTimes("Sound/Se/OpenOvenSound").size();
    message("SetItemOvenPlateToOven");
    ASSERT_EQ(copies("AnimeItemOvenPlate").size(), 1u);
    engine::SceneObject* plate = copies("AnimeItemOvenPlate")[0];
    EXPECT_TRUE(near(plate->transform().position(), Cafe2FController::kOvenPlateOutside));
    until(t0, 3.0 + kFrame);
    EXPECT_NEAR(plate->transform().position().x, Cafe2FController::kOvenPlateInside.x, 1e-4f);
    until(t0, 4.3 - 2 * kFrame);
    EXPECT_FALSE(roomShown("cafe2f_oven_switch"));
    // Holds start times, so the last entry is this scene's sound once the count has been checked.
    // The sound at 4.0 s puts the start of the turn at 3.5 s, and the hatch is shut at 4.3 s. This
    // local hides the fixture's sounds() for the rest of the test.
    const auto sounds = playTimes("Sound/Se/OpenOvenSound");
    ASSERT_EQ(sounds.size(), ovenSounds + 1);
    EXPECT_NEAR(sounds.back() - t0, 4.0, 2 * kFrame) << "0.5 s after the hatch starts turning";
    until(t0, 4.3 + kFrame);
    // A closed hatch may read as 0 or as nearly 360 about Z, depending on which side of zero
    // rounding leaves it.
    EXPECT_TRUE(near(room("cafe2f_oven_hatch")->transform().eulerAngles(), glm::vec3(0), 0.01f) ||
                near(room("cafe2f_oven_hatch")->transform().eulerAngles(), {0, 0, 360}, 0.01f));
    EXPECT_TRUE(roomShown("cafe2f_oven_switch"));
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_oven_switchGRP"));
    until(t0, 5.3 - 2 * kFrame);
    EXPECT_EQ(AC::nowScreenNo, 100);
    until(t0, 5.3 + kFrame);
    EXPECT_EQ(AC::nowScreenNo, 763) << "1.0 s after the hatch has closed";
}

TEST_F(KitchenTest, FiringBakesThePlateInsideThenSlidesItOut) {
    // Set before the rebuild, because the room is laid out from the flags: 97 puts the plate
    // inside and closes the hatch.
    setFlags({97});
    rebuild();  // the plate inside, the hatch closed
    const double t0 = now();
    message("FireOven");
    // The raw plate may stay listed until the frame ends; being marked for destruction is enough.
    EXPECT_TRUE(copies("AnimeItemOvenPlate").empty() || copies("AnimeItemOvenPlate")[0]->pendingDestroy());
    ASSERT_EQ(copies("GetItemOvenPlateYaita").size(), 1u);
    engine::SceneObject* baked = copies("GetItemOvenPlateYaita")[0];
    EXPECT_TRUE(near(baked->transform().position(), Cafe2FController::kOvenPlateInside));
    EXPECT_EQ(copies("OvenFire").size(), 1u);
    EXPECT_FALSE(roomShown("cafe2f_oven_switch"));
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_oven_switchGRP"));
    until(t0, 3.0 + kFrame);
    EXPECT_TRUE(copies("OvenFire").empty());
    // The fire is out by 3.0 s, but steam and the open hatch (270, the same as -90) come only by
    // 4.8 s, and the plate still rests inside.
    until(t0, 4.8 - 2 * kFrame);
    EXPECT_TRUE(copies("EffOvenSteam").empty());
    EXPECT_NEAR(baked->transform().position().x, Cafe2FController::kOvenPlateInside.x, 1e-4f);
    until(t0, 4.8 + kFrame);
    EXPECT_EQ(copies("EffOvenSteam").size(), 1u);
    EXPECT_NEAR(room("cafe2f_oven_hatch")->transform().eulerAngles().z, 270.f, 0.01f);
    until(t0, 5.3 - 2 * kFrame);
    EXPECT_NEAR(baked->transform().position().x, Cafe2FController::kOvenPlateInside.x, 1e-4f)
        << "it waits for the fire to go and the hatch to open";
    // The slide takes the 2.5 s from 5.3 s to 7.8 s, and the camera follows half a second later.
    until(t0, 7.8 + kFrame);
    EXPECT_NEAR(baked->transform().position().x, Cafe2FController::kOvenPlateOutside.x, 1e-4f);
    until(t0, 8.3 - 2 * kFrame);
    EXPECT_EQ(AC::nowScreenNo, 100);
    until(t0, 8.3 + kFrame);
    EXPECT_EQ(AC::nowScreenNo, 767);
}

// ---------------------------------------------------------------------------- the sponges

TEST_F(KitchenTest, SixSpongesDropOneByOneAndGiveWayToTheGroup) {
    // Starts with a cream chosen, so the reset to 0 at the end can be seen.
    AC::cakeCreamType = Const::CakeCreamType::NAMA_CREAM;
    const double t0 = now();
    message("SetCakeSponge");
    for (int i = 1; i <= 6; ++i) {
        // One sponge every half second: the first at 0, the sixth at 2.5 s, each looked for one
        // frame later.
        until(t0, 0.5 * (i - 1) + kFrame);
        EXPECT_EQ(tagged("CakeSponge").size(), size_t(i));
    }
    until(t0, 4.0 - 2 * kFrame);
    EXPECT_EQ(tagged("CakeSponge").size(), 6u);
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_cake_spongeGRP"));
    // Emptied two frames before the change, so the single write counted below is the one made at
    // 4.0 s.
    store.clearJournal();
    until(t0, 4.0 + kFrame);
    // All at 4.0 s: the group shown, the six gone, a fresh sponge with a bare decoration, then 830.
    EXPECT_TRUE(tagged("CakeSponge").empty());
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_cake_spongeGRP"));
    EXPECT_TRUE(roomShown("NoBakeStaticObj/get_item_cake_sponge"));
    EXPECT_EQ(AC::cakeCreamType, 0);
    EXPECT_EQ(store.writes(Key::CakeCreamType), 1);
    EXPECT_EQ(AC::nowScreenNo, 830);
}

TEST_F(KitchenTest, ASpongeDropsToTheTableAndWobblesIntoShape) {
    const double t0 = now();
    message("SetCakeSponge");
    engine::SceneObject* sponge = tagged("CakeSponge")[0];
    EXPECT_NEAR(sponge->transform().position().y, 4.896354f, 1e-4f);
    until(t0, 0.5 + kFrame);
    EXPECT_NEAR(sponge->transform().position().y, CakeSponge::kTableTop, 1e-4f);
    // Squashed by 0.7 s, stretched by 0.9 s, back in shape by 1.1 s.
    float lowest = 1.f, highest = 1.f;
    double lowAt = 0, highAt = 0;
    // Steps frame by frame to catch the extremes, which fixed sample times could miss. The strict
    // comparisons keep the first frame that reached each extreme; if the shape never changed, the
    // times would stay 0 and fail below.
    while (now() < t0 + 1.2) {
        world.frames(1);
        const float y = sponge->transform().localScale().y;
        if (y < lowest) lowest = y, lowAt = now() - t0;
        if (y > highest) highest = y, highAt = now() - t0;
    }
    EXPECT_NEAR(lowest, 0.8f, 1e-3f);
    EXPECT_NEAR(lowAt, 0.7, 2 * kFrame);
    EXPECT_NEAR(highest, 1.2f, 1e-3f);
    EXPECT_NEAR(highAt, 0.9, 2 * kFrame);
    EXPECT_TRUE(near(sponge->transform().localScale(), glm::vec3(1.f), 1e-4f));
}

}  // namespace
}  // namespace kissa::testing
