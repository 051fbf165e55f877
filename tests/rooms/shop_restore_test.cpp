// The shop's restore ("SetInitRoom") on the built-in room: what each set of flags shows, run twice
// in a row each time (the room builder runs it on every title and new game), so that a second
// restore gives the same room and leaves one copy of everything it creates.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "puzzles/iro_awase.h"
#include "rooms/characters/nezumi_isu.h"
#include "tests/rooms/shop_world.h"

namespace kissa::shoptest {
namespace {

class ShopRestoreTest : public ShopWorld {
protected:
    // Two restores in one frame, then the end of the frame (destroyed copies are gone).
    void restoreTwice() {
        send("SetInitRoom");
        send("SetInitRoom");
        world.frames(1);
    }
    float localZRotation(const std::string& path) const {
        return signedEuler(obj(path)->transform().localRotation()).z;
    }
    glm::vec4 lampColor(std::string_view property) const {
        return obj("NoBakeStaticObj/shop_card_reader/shop_card_reader_lamp")
            ->getComponent<engine::Renderer>()
            ->sharedMaterial()
            .getColor(property);
    }
};

// The props that follow a flag or two.
TEST_F(ShopRestoreTest, PropsFollowTheirFlags) {
    struct Case {
        std::initializer_list<int> flags;
        bool lidOpen, lampGreen, regiUnlocked;
        const char* piecesShown;  // "1010": pieces 1 and 3 on the board
        bool picture;             // the burnt puzzle's picture and its door instead of the board
        bool cupsMoved;
        bool drawerOut;
    };
    const Case cases[] = {
        {{}, false, false, false, "0000", false, false, false},
        {{8, 12, 14}, true, true, true, "0000", false, false, false},
        {{17, 19}, false, false, false, "1010", false, false, false},
        {{17, 18, 19, 20, 89}, false, false, false, "1111", false, false, false},
        {{17, 18, 19, 20, 89, 21}, false, false, false, "----", true, false, false},
        {{41}, false, false, false, "0000", false, true, false},
        {{80}, false, false, false, "0000", false, false, true},
        {{80, 87}, false, false, false, "0000", false, false, false},
    };
    const float closedZ =
        obj("shop_hondana_hiraku/shop_hondana_saigo_shikake_hikidashi")->transform().localPosition().z;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.flags)));
        setFlags(c.flags);
        restoreTwice();
        const glm::vec3 lid = signedEuler(obj("shop_hondana_hako_futa")->transform().localRotation());
        EXPECT_NEAR(lid.x, c.lidOpen ? -40.f : 0.f, 1e-3f);
        EXPECT_TRUE(shown("shop_hondana_hako_futa/hondana_hako_buttonGRP"));
        EXPECT_FALSE(shown("shop_hondana_hako_futa/hondana_hako_button"));
        EXPECT_EQ(lampColor("_Color"), c.lampGreen ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(lampColor("_EmissionColor"),
                  c.lampGreen ? glm::vec4(0.1021f, 0.9725f, 0, 1) : glm::vec4(0.9716f, 0, 0, 1));
        EXPECT_EQ(shown("NoBakeStaticObj/shop_regi_button_GRP_unlock"), c.regiUnlocked);
        EXPECT_EQ(shown("NoBakeStaticObj/shop_regi_button_GRP"), !c.regiUnlocked);
        EXPECT_FALSE(shown("shop_regi_button"));
        EXPECT_EQ(shown("NoBakeStaticObj/shop_jigsaw_puzzle"), !c.picture);
        EXPECT_EQ(shown("NoBakeStaticObj/shop_jigsaw_picture"), c.picture);
        EXPECT_EQ(shown("shop_jigsaw_picture_door"), c.picture);
        for (int i = 0; i < 4 && !c.picture; ++i)
            EXPECT_EQ(shown("NoBakeStaticObj/shop_jigsaw_puzzle/set_item_jigsaw" + std::to_string(i + 1)),
                      c.piecesShown[i] == '1')
                << "piece " << i + 1;
        EXPECT_FALSE(shown("NoBakeStaticObj/shop_jigsaw_puzzle_moeru"));
        EXPECT_EQ(shown("NoBakeStaticObj/shop_candle_cup_ugokumae"), !c.cupsMoved);
        EXPECT_EQ(shown("NoBakeStaticObj/shop_candle_cup_ugoitaato"), c.cupsMoved);
        EXPECT_EQ(shown("NoBakeStaticObj/candle_fire"), c.cupsMoved);
        const glm::vec3 drawer =
            obj("shop_hondana_hiraku/shop_hondana_saigo_shikake_hikidashi")->transform().localPosition();
        EXPECT_FLOAT_EQ(drawer.z, c.drawerOut ? 0.697f : closedZ);
        EXPECT_EQ(obj("shop_hondana_hiraku")->transform().localRotation(), glm::quat(1, 0, 0, 0));
        EXPECT_FALSE(shown("NoBakeStaticObj/FlashRoom"));
    }
}

// The mouse, its chair, its plate and its cheese cake: where the story has got to.
TEST_F(ShopRestoreTest, TheMouseAndItsThingsFollowTheStory) {
    enum Place { None, OnChair, Cafe, Asleep };
    struct Case {
        std::initializer_list<int> flags;
        Place mouse;
        const char* state;  // the animation it was told to play
        int coins;          // coins in its paw
        bool plate;
        int cakes, remains;
    };
    const Case cases[] = {
        {{}, None, "", 0, false, 0, 0},
        {{21}, OnChair, "idleChair", 0, false, 0, 0},
        {{21, 111}, Cafe, "idleCafe", 0, false, 0, 0},
        {{111}, Cafe, "idleCafe", 0, false, 0, 0},
        {{21, 111, 112}, Cafe, "idleCafe", 0, false, 0, 0},
        {{21, 111, 112, 70}, Cafe, "dozoStatus", 1, true, 1, 0},
        {{21, 111, 112, 70, 71}, Asleep, "sleep", 0, true, 0, 1},
        {{21, 111, 112, 70, 71, 72}, Asleep, "sleep", 0, true, 0, 1},
        // the plate follows flag 70 alone; the remains follow 71 even without it
        {{71}, None, "", 0, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.flags)));
        setFlags(c.flags);
        restoreTwice();
        const auto mice = tagged("Nezumi");
        std::vector<engine::SceneObject*> isu;
        world.forEachObject([&](engine::SceneObject* o) {
            if (o->getComponent<NezumiIsu>() && !o->pendingDestroy()) isu.push_back(o);
        });
        ASSERT_EQ(mice.size(), c.mouse == None ? 0u : 1u);
        ASSERT_EQ(isu.size(), c.mouse == None ? 0u : 1u);
        EXPECT_EQ(isu.empty() ? false : isu[0]->getComponent<NezumiIsu>()->m_OnAnime, c.mouse == OnChair)
            << "the chair rocks only with the mouse on it";
        EXPECT_EQ(shop->m_OnSleepNezumi, c.mouse == Asleep);
        if (!mice.empty()) {
            engine::SceneObject* m = mice[0];
            EXPECT_EQ(m->getComponent<engine::Animator>()->state(), c.state);
            const glm::vec3 pos = m->transform().position();
            if (c.mouse == OnChair) {
                EXPECT_EQ(m->parent(), isu[0]);
                EXPECT_EQ(m->transform().localPosition(), glm::vec3(0, 0.0697f, 0));
                EXPECT_EQ(m->transform().localScale(), glm::vec3(1.f));
            } else {
                EXPECT_EQ(m->parent(), nullptr);
                const glm::vec3 want = c.mouse == Asleep ? glm::vec3(5.519f, 0.89f, -5.164f)
                                                         : glm::vec3(5.5862f, 0.9598f, -5.3808f);
                EXPECT_LT(glm::length(pos - want), 1e-4f);
                EXPECT_EQ(m->transform().localScale(), glm::vec3(1.2f));
            }
        }
        if (!isu.empty()) {
            EXPECT_LT(
                glm::length(isu[0]->transform().position() - glm::vec3(1.244308f, 1.251635f, -2.757241f)),
                1e-4f);
        }
        EXPECT_EQ(tagged("NezumiCoin").size(), size_t(c.coins));
        EXPECT_EQ(shown("NoBakeStaticObj/cafe1f_nezumi_sara"), c.plate);
        EXPECT_EQ(shop->m_SetItemCakeCheeseObj ? 1 : 0, c.cakes);
        EXPECT_EQ(shop->m_CakeCheeseZangaiObj ? 1 : 0, c.remains);
        int cakes = 0, remains = 0;
        world.forEachObject([&](engine::SceneObject* o) {
            cakes += o->name() == "SetItemCakeCheese";
            remains += o->name() == "CakeCheeseZangai";
        });
        EXPECT_EQ(cakes, c.cakes);
        EXPECT_EQ(remains, c.remains);
    }
}

// The coins lying on the balance, its beam and pans; a stored count outside 0..6 (a damaged save)
// shows as the nearest count the balance can hold.
TEST_F(ShopRestoreTest, TheBalanceShowsItsCoins) {
    struct Case {
        int count;
        int shown;
        float beam;
    };
    const Case cases[] = {{0, 0, -21.f}, {1, 1, -17.5f}, {3, 3, -10.5f}, {5, 5, -3.5f},
                          {6, 6, 0.f},   {9, 6, 0.f},    {-4, 0, -21.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        AC::tenbinCoinCount = c.count;
        restoreTwice();
        int shownCoins = 0;
        for (int i = 1; i <= 6; ++i) {
            const bool on = shown("shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraR/set_tenbin_coin" +
                                  std::to_string(i));
            EXPECT_EQ(on, i <= c.shown) << "coin " << i;
            shownCoins += on;
        }
        EXPECT_EQ(shownCoins, c.shown);
        EXPECT_NEAR(localZRotation("shop_hondana_hiraku/shop_tenbin_arm"), c.beam, 1e-3f);
        for (const char* pan : {"shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraR",
                                "shop_hondana_hiraku/shop_tenbin_arm/shop_tenbin_saraL"}) {
            EXPECT_NEAR(localZRotation(pan), -c.beam, 1e-3f) << pan;
            EXPECT_NEAR(signedEuler(obj(pan)->transform().rotation()).z, 0.f, 1e-3f) << pan << " hangs level";
        }
    }
}

// What the player did in the room since the last restore is put back: lid buttons recoloured and
// shown working, the register's working keys shown, candle flames lit by the candle lock, the
// jigsaw door left open.
TEST_F(ShopRestoreTest, PutsBackWhatPlayLeftBehind) {
    setFlags({21});
    send("SetInitRoom");
    send("UnDispHondanaHakoButtonGRP");
    send("UnDispRegiButtonGRP");
    engine::Renderer* button = obj("shop_hondana_hako_futa/hondana_hako_button/hondana_hako_button2D")
                                   ->getComponent<engine::Renderer>();
    button->material().setColor("_Color", glm::vec4(0.1f, 0.2f, 0.3f, 1));
    for (const char* flame : {"DispEffCandleCupFlame1", "DispEffCandleCupFlame4"}) send(flame);
    send("OpenJigsawDoor");
    world.advance(1.0);
    ASSERT_TRUE(shop->m_OnOpenJigsawDoor);

    send("SetInitRoom");
    world.frames(1);
    EXPECT_TRUE(shown("shop_hondana_hako_futa/hondana_hako_buttonGRP"));
    EXPECT_FALSE(shown("shop_hondana_hako_futa/hondana_hako_button"));
    const engine::Color32 cream{250, 246, 235, 255};
    EXPECT_EQ(button->sharedMaterial().color(), cream.toFloat()) << "palette colour 0";
    EXPECT_FALSE(shown("shop_regi_button"));
    for (const auto& flame : shop->m_EffCandleCupFlameObj) EXPECT_FALSE(flame);
    int flames = 0;
    world.forEachObject([&](engine::SceneObject* o) { flames += o->name() == "EFF_CandleCupFlame"; });
    EXPECT_EQ(flames, 0);
    EXPECT_FALSE(shop->m_OnOpenJigsawDoor);
    EXPECT_EQ(obj("shop_jigsaw_picture_door")->transform().localRotation(), glm::quat(1, 0, 0, 0));
}

// A palette the content left empty gives no first colour: the lid's buttons keep theirs, the rest
// of the room is restored, and the log says why.
TEST_F(ShopRestoreTest, AnEmptyPaletteLeavesTheLidButtonsAsTheyAre) {
    room->getComponent<ShikakeIroAwaseColor>()->m_Color.clear();
    engine::Renderer* button =
        obj("shop_hondana_hako_futa/hondana_hako_button/hondana_hako_button1U")->getComponent<engine::Renderer>();
    const glm::vec4 before = button->sharedMaterial().color();
    setFlags({12});
    engine::Log::clear();
    send("SetInitRoom");
    EXPECT_EQ(button->sharedMaterial().color(), before);
    EXPECT_TRUE(engine::Log::contains("no colours in ShikakeIroAwaseColor"));
    EXPECT_NEAR(signedEuler(obj("shop_hondana_hako_futa")->transform().localRotation()).x, -40.f, 1e-3f);
}

TEST_F(ShopRestoreTest, WritesNothingAndPlaysNothing) {
    setFlags({8, 12, 14, 21, 41, 70, 71, 80, 111});
    AC::tenbinCoinCount = 6;
    store.clearJournal();
    restoreTwice();
    EXPECT_EQ(store.journal(), std::vector<std::string>{});
    EXPECT_TRUE(heard().empty()) << heardWhat().front();
}

}  // namespace
}  // namespace kissa::shoptest
