// The item tap areas: pick-up, put-on, use, key hole, the key animation, with every gate,
// the order of what they send and their timings on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/inventory/anime_item_key.h"
#include "core/inventory/get_item_button.h"
#include "core/inventory/set_item_button.h"
#include "core/inventory/use_item_button.h"
#include "core/inventory/use_key_button.h"
#include "core/state/const.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "tests/core/inventory_fixture.h"

namespace kissa::invtest {
namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Info = Const::ItemInfo;
constexpr int E = ApplicationController::EMPTY_SLOT;

// The item tables and event flags are static members of ApplicationController, so they outlive a
// single area. Tests that loop over a table of cases reuse one world and must put that state back,
// destroy the area and run a frame before the next case.
class ItemButtonsTest : public InventoryWorld {
protected:
    // A tap area on the screen: an image to tap, a button bound to `handler`, and the
    // component with its settings filled in before it is created, as content does.
    template <class T>
    T* area(const char* handler, const std::function<void(T&)>& set = {}) {
        engine::SceneObject* o = world.createObject("Area", world.find("PanelWall/PanelWallCanvas"));
        // The object is switched off before the component is added and switched on after `set` has
        // run. Components read their settings when they are created, for example to decide whether
        // the image takes taps, so an object left active would start from the defaults.
        o->setActive(false);
        engine::RectData& r = o->transform().rectData();
        r.sizeDelta = {200, 200};
        o->addComponent<engine::Image>();
        // The handler is bound by name, so the string has to match a method of T exactly; the
        // compiler does not check it.
        o->addComponent<engine::Button>()->m_onClick.push_back({{}, "", handler, {}});
        T* c = o->addComponent<T>();
        if (set) set(*c);
        o->setActive(true);
        return c;
    }
    // This reads just the image's flag. The handler's own gates are separate: a direct call to the
    // handler gets past the image, as the content test does with "LatePickUp".
    bool takesTaps(engine::Component* c) const {
        return c->gameObject()->getComponent<engine::Image>()->raycastTarget();
    }
    // `hold` puts the item in the bar as merely held, and the state is then raised to selected.
    // The order matters, since `hold` would set the state back. With one item the bar uses slot 0,
    // which the checks on `bar()[0]` rely on.
    void select(int item) {
        hold({item});
        AC::itemInfo[size_t(item)] = Info::SELECT_ITEM;
    }
    // The store writes in order, without flushes.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const std::string& e : store.journal())
            if (e != "flush") out.push_back(e);
        return out;
    }
};

// ---------------------------------------------------------------- pick-up areas

TEST_F(ItemButtonsTest, PickUpGates) {
    // `set` may be empty and is tested before the call, while `state` is called without a test, so
    // a new row has to give at least an empty lambda for it.
    struct Case {
        const char* name;
        std::function<void(GetItemButton&)> set;
        std::function<void()> state;
        bool wantPicked;
    };
    // The "plain" row picks the item up, and the other rows change one condition from there.
    // Optional gates come in pairs where that helps: with use item 10 merely held the tap is
    // refused, with it selected the tap works.
    const Case cases[] = {
        {"plain", {}, [] {}, true},
        {"moves locked", {}, [] { AC::onMoveLock = true; }, false},
        {"already held", {}, [] { AC::itemInfo[3] = Info::GET_ITEM; }, false},
        {"used up long ago", {}, [] { AC::itemInfo[3] = Info::DELETE_ITEM; }, false},
        {"its event set", [](GetItemButton& g) { g.m_OnEvent = true, g.m_EventNo = 20; },
         [] { AC::eventInfo[20] = true; }, false},
        {"its event clear", [](GetItemButton& g) { g.m_OnEvent = true, g.m_EventNo = 20; }, [] {}, true},
        {"use item not selected", [](GetItemButton& g) { g.m_OnUseItem = true, g.m_UseItemNo = 10; },
         [] { AC::itemInfo[10] = Info::GET_ITEM; }, false},
        {"use item selected", [](GetItemButton& g) { g.m_OnUseItem = true, g.m_UseItemNo = 10; },
         [] { AC::itemInfo[10] = Info::SELECT_ITEM; }, true},
        {"end event not yet set", [](GetItemButton& g) { g.m_OnEndEvent = true, g.m_EndEventNo = 21; }, [] {},
         false},
        {"end event set", [](GetItemButton& g) { g.m_OnEndEvent = true, g.m_EndEventNo = 21; },
         [] { AC::eventInfo[21] = true; }, true},
        {"not-get event set", [](GetItemButton& g) { g.m_OnNotGetEvent = true, g.m_NotGetEventNo = 22; },
         [] { AC::eventInfo[22] = true; }, false},
        {"an item number outside the table", [](GetItemButton& g) { g.m_ItemNo = 60; }, [] {}, false},
        {"a full bar", {}, [] { AC::itemTBL.fill(Item::CHEESE_CAKE); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first because `c.state()` would be wiped by it, and `c.state()` comes
        // before the area is built so that the component already sees the row's flags when it is
        // created.
        AC::resetState();
        AC::itemTBL.fill(E);
        heard().clear();
        c.state();
        // Item 3 is set before the row's own settings, so that a row can replace it, as the one
        // with item number 60 does.
        GetItemButton* g = area<GetItemButton>("OnGetItemButton", [&](GetItemButton& b) {
            b.m_ItemNo = 3;
            if (c.set) c.set(b);
        });
        tap(g->gameObject());
        EXPECT_EQ(countHeard("UIController:DispZoomItemBoard(3,0)"), c.wantPicked ? 1 : 0);
        // State and slot are tested together because the "already held" row sets item 3 to
        // GET_ITEM beforehand. The state alone would look like a pick-up there; slot 0, still
        // empty, shows that nothing was taken.
        EXPECT_EQ(AC::itemInfo[3] == Info::GET_ITEM && AC::itemTBL[0] == 3, c.wantPicked);
        world.destroy(g->gameObject());
        // A successful pick-up leaves a zoom board open. It is removed with the area, and the
        // frame after that lets both go before the next row builds its own.
        if (engine::SceneObject* b = board()) world.destroy(b);
        world.frames(1);
    }
}

TEST_F(ItemButtonsTest, PickUpSavesItsEventThenTakesTheItemThenUsesUpTheOther) {
    select(Item::HAND_MIXER);
    GetItemButton* g = area<GetItemButton>("OnGetItemButton", [](GetItemButton& b) {
        b.m_ItemNo = Item::HAND_MIXER_BEATER;
        b.m_OnEvent = true;
        b.m_EventNo = 33;
        b.m_OnUseItem = true;
        b.m_UseItemNo = Item::HAND_MIXER;
        b.m_OnDeleteUseItem = true;
        b.m_OnSendMessage = true;
        b.m_SendMessageTag = "Receiver";
        b.m_SendMessage = "Poke";
    });
    tap(g->gameObject());
    EXPECT_TRUE(AC::eventInfo[33]);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_BEATER], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER], Info::DELETE_ITEM);
    // The event, then the pick-up's state and bar, then the used item's state and slot.
    EXPECT_EQ(writes().front(), "set:EventInfo");
    // "Item1" is the store's name for slot 0, where the mixer was. Being the last write, it shows
    // that the mixer is used up only after the beater is safely in the bar.
    EXPECT_EQ(writes().back(), "set:Item1");
    // The mixer still filled slot 0 when the beater was stored, so the beater went to slot 1.
    // Removing the mixer then empties slot 0 without moving the beater up. Using up the mixer
    // first would have left slot 0 free for the beater.
    EXPECT_EQ(bar()[1], Item::HAND_MIXER_BEATER);
    EXPECT_EQ(bar()[0], E);
    // The board opens on the new item and starts in the next frame.
    EXPECT_EQ(heardWhat(), (std::vector<std::string>{"RoomController:UnDispGetItemObj(11)",
                                                     "UIController:DispZoomItemBoard(11,0)", "Receiver:Poke",
                                                     "UIController:UnDispMenuButtonForZoomBoard"}));
    ASSERT_NE(board(), nullptr);
}

TEST_F(ItemButtonsTest, PickUpAreaStopsTakingTapsOnceItsEventIsSet) {
    // The event that the pick-up sets and the event that disables the area are both 10, so taking
    // the item sets the very flag that turns its taps off. The same area is built twice, once with
    // event 10 clear and once with it set.
    auto make = [this] {
        return area<GetItemButton>("OnGetItemButton", [](GetItemButton& b) {
            b.m_ItemNo = 3;
            b.m_OnEvent = true;
            b.m_EventNo = 10;
            b.m_OnDisableRaycast = true;
            b.m_DisableEventNo = 10;
        });
    };
    GetItemButton* g = make();
    EXPECT_TRUE(takesTaps(g));
    tap(g->gameObject());
    EXPECT_FALSE(takesTaps(g)) << "off as soon as the item is taken";
    // On the next visit the area is off from the start.
    GetItemButton* again = make();
    EXPECT_FALSE(takesTaps(again));
}

TEST_F(ItemButtonsTest, DelayedAndEventEnabledPickUpAreas) {
    struct Case {
        const char* name;
        bool enableRule, enableEventSet, disableEventSet;
        bool wantAtStart, wantAfterDelay;
    };
    // With the delay alone, taps come on after 1 s unless disable event 31 is set. Once the enable
    // rule is on, event 30 decides and the delay has no say: if set, the area takes taps from the
    // start; if clear, it is still off after the second has passed.
    const Case cases[] = {
        {"delay only", false, false, false, false, true},
        {"delay, disable event set", false, false, true, false, false},
        {"delay, enable event set", true, true, false, true, true},
        {"delay, enable event clear stays off", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        AC::eventInfo[30] = c.enableEventSet;
        AC::eventInfo[31] = c.disableEventSet;
        GetItemButton* g = area<GetItemButton>("OnGetItemButton", [&](GetItemButton& b) {
            b.m_ItemNo = 3;
            b.m_OnDelayEnable = true;
            b.m_OnDelayEnableTime = 1.0f;
            b.m_OnEnableEvent = c.enableRule;
            b.m_EnableEventNo = 30;
            b.m_OnDisableRaycast = true;
            b.m_DisableEventNo = 31;
        });
        EXPECT_EQ(takesTaps(g), c.wantAtStart);
        // The two steps reach 0.9 s and 1.1 s, one on each side of the 1 s delay, so the checks do
        // not depend on the exact frame in which it runs out.
        world.advance(0.9);
        EXPECT_EQ(takesTaps(g), c.wantAtStart);
        world.advance(0.2);
        EXPECT_EQ(takesTaps(g), c.wantAfterDelay);
        world.destroy(g->gameObject());
        world.frames(1);
    }
    // Without a delay the enable event alone decides.
    for (bool set : {false, true}) {
        AC::eventInfo[30] = set;
        GetItemButton* g = area<GetItemButton>("OnGetItemButton", [](GetItemButton& b) {
            b.m_OnEnableEvent = true;
            b.m_EnableEventNo = 30;
        });
        EXPECT_EQ(takesTaps(g), set);
    }
}

TEST_F(ItemButtonsTest, DelayedMovesRunOnTheAreaAndDieWithIt) {
    struct Case {
        float delay;
        bool leaveFirst;
        double wantAt;  // -1: never
    };
    for (Case c : {Case{0.5f, false, 0.5}, Case{0.f, false, 0.0}, Case{0.5f, true, -1}}) {
        SCOPED_TRACE(c.delay);
        // Item 3 was taken by the case before. Unless its state and the bar are cleared, the
        // "already held" gate would refuse the tap and no move would be started.
        AC::itemInfo.fill(Info::NO_ITEM);
        AC::itemTBL.fill(E);
        heard().clear();
        GetItemButton* g = area<GetItemButton>("OnGetItemButton", [&](GetItemButton& b) {
            b.m_ItemNo = 3;
            b.m_OnMoveScreen = true;
            b.m_MoveScreenNo = 120;
            b.m_MoveScreenDelayTime = c.delay;
        });
        // The tap goes straight to UiInput and the clock is not advanced until the next check is
        // done, so the zero count covers the handler alone.
        world.service<engine::UiInput>().tapObject(g->gameObject());
        const double tapped = world.time().time;
        EXPECT_EQ(countHeard("PanelWall:OnScreenButton(120)"), 0) << "never in the tap itself";
        // Destroying the area right after the tap stands for leaving the screen. The delayed move
        // is tied to the area, so the 0.5 s wait ends with it and the move is not sent even though
        // the item was taken.
        if (c.leaveFirst) world.destroy(g->gameObject());
        world.advance(1.0);
        if (c.wantAt < 0) {
            EXPECT_EQ(countHeard("PanelWall:OnScreenButton(120)"), 0);
        } else {
            ASSERT_EQ(countHeard("PanelWall:OnScreenButton(120)"), 1);
            // A move with no delay still waits for the next frame, so the expected time is at
            // least one frame. With a delay of 0 the move may come up to 2/60 s after the tap;
            // with 0.5 it must come within one frame of 0.5 s.
            EXPECT_NEAR(heardAt("PanelWall:OnScreenButton(120)") - tapped, std::max(c.wantAt, 1.0 / 60),
                        1.0 / 60 + 1e-9);
        }
        if (engine::SceneObject* b = board()) world.destroy(b);
        // In the `leaveFirst` case the area is already gone by now, and `g` must not be used
        // again.
        if (!c.leaveFirst) world.destroy(g->gameObject());
        world.frames(1);
    }
}

// ---------------------------------------------------------------- put-on areas

TEST_F(ItemButtonsTest, PutOnGates) {
    struct Case {
        const char* name;
        int eventNo;
        bool eventSet;
        int state;
        bool wantActs;
    };
    // The event 0 row leaves flag 0 clear and the item selected, so the refusal comes from the
    // number itself and not from a flag. The zoomed row shows that the state must be exactly
    // SELECT_ITEM; being in the bar is not enough.
    const Case cases[] = {
        {"acts", 50, false, Info::SELECT_ITEM, true},
        {"event 0 never acts", 0, false, Info::SELECT_ITEM, false},
        {"its event set", 50, true, Info::SELECT_ITEM, false},
        {"item only held", 50, false, Info::GET_ITEM, false},
        {"item zoomed", 50, false, Info::ZOOM_ITEM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        AC::eventInfo[size_t(c.eventNo)] = c.eventSet;
        // The item is put back in the bar for each row, and only then is its state set. The loop
        // also relies on `hold` to empty the heard list: the first row records DispSetItemObj(50)
        // and the second expects none, with no clear in between.
        hold({4});
        AC::itemInfo[4] = c.state;
        SetItemButton* s = area<SetItemButton>("OnSetItemButton", [&](SetItemButton& b) {
            b.m_ItemNo = 4;
            b.m_EventNo = c.eventNo;
        });
        // Put-on areas act while the camera moves too.
        AC::onMoveLock = true;
        tap(s->gameObject());
        AC::onMoveLock = false;
        EXPECT_EQ(AC::itemInfo[4] == Info::DELETE_ITEM, c.wantActs);
        EXPECT_EQ(countHeard("RoomController:DispSetItemObj(50)"), c.wantActs ? 1 : 0);
        world.destroy(s->gameObject());
        world.frames(1);
    }
}

TEST_F(ItemButtonsTest, PutOnOrderAndMoves) {
    struct Case {
        const char* name;
        bool move, cinema;
        float delay;
        std::vector<std::string> wantHeard;
        double wantMoveAfter;  // -1 none
    };
    const std::string put = "RoomController:DispSetItemObj(17)";
    const std::string sound = "AudioMixerController:PlaySetItemSound";
    const Case cases[] = {
        {"no move", false, false, 0.f, {sound, put}, -1},
        {"move at once",
         true,
         false,
         0.f,
         {sound, put, "PanelWall:UnDispMoveButton", "PanelWall:OnScreenButton(681)"},
         0},
        {"cut-scene and a delay",
         true,
         true,
         1.f,
         {sound, put, "UIController:StartCinema", "PanelWall:UnDispMoveButton",
          "PanelWall:OnScreenButton(681)"},
         1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        // Both the heard list and the store journal are compared in full below without being
        // cleared in the loop, so each case depends on `select` starting it with both empty.
        select(1);
        SetItemButton* s = area<SetItemButton>("OnSetItemButton", [&](SetItemButton& b) {
            b.m_ItemNo = 1;
            b.m_EventNo = 17;
            b.m_OnPlaySound = true;
            b.m_PlaySoundName = "PlaySetItemSound";
            b.m_OnMoveScreen = c.move;
            b.m_MoveScreenNo = 681;
            b.m_OnCinema = c.cinema;
            b.m_DelayTime = c.delay;
        });
        world.service<engine::UiInput>().tapObject(s->gameObject());
        // The writes are compared before the clock moves, so all three must happen within the tap.
        // The heard list is read 1.5 s later, late enough for the move that is delayed by 1 s.
        const double tapped = world.time().time;
        // The item leaves the bar before the event is saved.
        EXPECT_EQ(writes(), (std::vector<std::string>{"set:ItemInfo", "set:Item1", "set:EventInfo"}));
        world.advance(1.5);
        EXPECT_EQ(heardWhat(), c.wantHeard);
        if (c.wantMoveAfter >= 0) {
            EXPECT_NEAR(heardAt("PanelWall:OnScreenButton(681)") - tapped, c.wantMoveAfter, 1.0 / 60 + 1e-9);
        }
        world.destroy(s->gameObject());
        world.frames(1);
    }
}

TEST_F(ItemButtonsTest, PutOnWithChangeItemLeavesTheBarInsteadOfStayingSelected) {
    hold({4, 14});
    AC::itemInfo[14] = Info::SELECT_ITEM;
    SetItemButton* s = area<SetItemButton>("OnSetItemButton", [](SetItemButton& b) {
        b.m_ItemNo = 14;
        b.m_EventNo = 60;
        b.m_ChangeItem = true;
        b.m_ChangeItemNo = 27;
    });
    tap(s->gameObject());
    EXPECT_EQ(AC::itemInfo[14], Info::DELETE_ITEM);
    EXPECT_EQ(AC::itemInfo[27], Info::GET_ITEM);
    // Item 4 stays first and item 27 stands where 14 was. The new item is in state GET_ITEM, so
    // the player has to select it before using it.
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 27}));
    EXPECT_TRUE(AC::eventInfo[60]);
}

// ---------------------------------------------------------------- use areas

TEST_F(ItemButtonsTest, UseAreaWithoutTheItemPlaysItsLockSoundOnlyWhenSet) {
    struct Case {
        bool lockSound;
        std::string soundName;
        std::vector<std::string> want;
    };
    // Item 5 is in the bar but not selected, so each tap is refused. The first row has a sound
    // name and stays silent, because the flag decides; the last row shows that the name is passed
    // on as it stands.
    const Case cases[] = {
        {false, "PlayLockKeySound", {}},
        {true, "PlayLockKeySound", {"AudioMixerController:PlayLockKeySound"}},
        {true, "PlayButtonTapSound", {"AudioMixerController:PlayButtonTapSound"}},
    };
    for (const Case& c : cases) {
        heard().clear();
        hold({5});
        UseItemButton* u = area<UseItemButton>("OnUseItemButton", [&](UseItemButton& b) {
            b.m_ItemNo = 5;
            b.m_OnLockSound = c.lockSound;
            b.m_SoundName = c.soundName;
        });
        tap(u->gameObject());
        EXPECT_EQ(heardWhat(), c.want);
        EXPECT_EQ(AC::itemInfo[5], Info::GET_ITEM);
        world.destroy(u->gameObject());
        world.frames(1);
    }
}

TEST_F(ItemButtonsTest, UseAreaGatesAndDeleteCheck) {
    struct Case {
        const char* name;
        std::function<void(UseItemButton&)> set;
        std::vector<int> eventsSet;
        bool wantUsed;     // the message went and the event was saved
        bool wantDeleted;  // the item left the bar
    };
    // Whether the use happens and whether the item is spent are separate questions. A set event or
    // skip event stops the use altogether, while a clear check event lets the use go ahead and
    // only keeps the item. The plain row does not touch `m_OnDeleteItem` and still loses the item,
    // so that flag is on by default.
    const Case cases[] = {
        {"plain use", {}, {}, true, true},
        {"kept in the bar", [](UseItemButton& u) { u.m_OnDeleteItem = false; }, {}, true, false},
        {"its event set", [](UseItemButton& u) { u.m_OnEvent = true, u.m_EventNo = 70; }, {70}, false, false},
        {"skip event set",
         [](UseItemButton& u) { u.m_OnSkipEvent = true, u.m_SkipEventNo = 71; },
         {71},
         false,
         false},
        {"check event clear: the item stays",
         [](UseItemButton& u) { u.m_OnDeleteCheckEvent = true, u.m_DeleteCheckEventNo = 72; },
         {},
         true,
         false},
        {"check event set by an earlier step",
         [](UseItemButton& u) { u.m_OnDeleteCheckEvent = true, u.m_DeleteCheckEventNo = 72; },
         {72},
         true,
         true},
        {"the use's own event does not count",
         [](UseItemButton& u) {
             // Event 70 is both the check event and the one this use saves. The check reads it
             // while it is still clear, so the item stays although the same tap sets the flag
             // afterwards. Saving the event before the check would delete the item on the first
             // use.
             u.m_OnDeleteCheckEvent = true, u.m_DeleteCheckEventNo = 70;
             u.m_OnEvent = true, u.m_EventNo = 70;
         },
         {},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        for (int e : c.eventsSet) AC::eventInfo[size_t(e)] = true;
        heard().clear();
        select(5);
        UseItemButton* u = area<UseItemButton>("OnUseItemButton", [&](UseItemButton& b) {
            b.m_ItemNo = 5;
            b.m_OnSendMessage = true;
            b.m_SendMessageTag = "Receiver";
            b.m_SendMessage = "Poke";
            if (c.set) c.set(b);
        });
        tap(u->gameObject());
        EXPECT_EQ(countHeard("Receiver:Poke"), c.wantUsed ? 1 : 0);
        EXPECT_EQ(AC::itemInfo[5] == Info::DELETE_ITEM, c.wantDeleted);
        EXPECT_EQ(bar()[0] == E, c.wantDeleted);
        world.destroy(u->gameObject());
        world.frames(1);
    }
}

TEST_F(ItemButtonsTest, UseAreaSoundThenUseThenEventThenMessageThenDelayedMove) {
    select(5);
    UseItemButton* u = area<UseItemButton>("OnUseItemButton", [](UseItemButton& b) {
        b.m_ItemNo = 5;
        b.m_OnUseItemSound = true;
        b.m_UseItemSoundName = "PlaySetItemSound";
        b.m_OnEvent = true;
        b.m_EventNo = 14;
        b.m_OnSendMessage = true;
        b.m_SendMessageTag = "Receiver";
        b.m_SendMessage = "Poke";
        b.m_OnMoveScreen = true;
        b.m_MoveScreenNo = 511;
    });
    // Use areas do not test the move lock.
    AC::onMoveLock = true;
    tap(u->gameObject());
    // The move follows the message by way of a delay, so a further frame is run before the full
    // list is compared. The writes are read after it too, which shows that the move itself saves
    // nothing.
    world.frames(1);
    EXPECT_EQ(heardWhat(), (std::vector<std::string>{"AudioMixerController:PlaySetItemSound", "Receiver:Poke",
                                                     "PanelWall:OnScreenButton(511)"}));
    EXPECT_EQ(writes(), (std::vector<std::string>{"set:ItemInfo", "set:Item1", "set:EventInfo"}));
}

// ---------------------------------------------------------------- key holes

TEST_F(ItemButtonsTest, KeyHoleUnlocksWithTheSelectedKeyOnly) {
    // The key is in the bar but not selected, so the first tap gives only the lock sound and
    // leaves event 21 clear.
    hold({7});
    UseKeyButton* k = area<UseKeyButton>("OnUseKeyButton", [](UseKeyButton& b) {
        b.m_ItemKeyNo = 7;
        b.m_UnlockEventNo = 21;
        b.m_UnlockScreenNo = 682;
        b.m_OnSendMessage = true;
        b.m_SendTag = "Receiver";
        b.m_SendMessage = "Poke";
    });
    tap(k->gameObject());
    EXPECT_EQ(heardWhat(), std::vector<std::string>{"AudioMixerController:PlayLockKeySound"});
    EXPECT_FALSE(AC::eventInfo[21]);

    heard().clear();
    AC::itemInfo[7] = Info::SELECT_ITEM;
    tap(k->gameObject());
    EXPECT_EQ(heardWhat(),
              (std::vector<std::string>{"AudioMixerController:PlayUnlockKeySound", "Receiver:Poke",
                                        "UIController:StartCinema", "PanelWall:OnScreenButton(682)"}));
    EXPECT_TRUE(AC::eventInfo[21]);
    EXPECT_EQ(AC::itemInfo[7], Info::DELETE_ITEM);

    // A second tap after the key is used up.
    heard().clear();
    // Event 21 is set by now, yet the key hole still answers with the lock sound: what counts is
    // the key's state, which is DELETE_ITEM and no longer SELECT_ITEM.
    tap(k->gameObject());
    EXPECT_EQ(heardWhat(), std::vector<std::string>{"AudioMixerController:PlayLockKeySound"});

    // Without the unlock sound.
    heard().clear();
    // The used-up key is made selected again so that the same area can unlock once more.
    // `m_OnSound` is changed on the live component, so it has to be read at the time of the tap.
    select(7);
    k->m_OnSound = false;
    tap(k->gameObject());
    EXPECT_EQ(countHeard("AudioMixerController:PlayUnlockKeySound"), 0);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(682)"), 1);
}

// ---------------------------------------------------------------- the key animation

TEST_F(ItemButtonsTest, KeyAnimationTimeline) {
    engine::SceneObject* key = world.createObject("Key");
    key->setActive(false);
    key->transform().setLocalPosition({1, 2, 3});
    auto* anim = key->addComponent<AnimeItemKey>();
    anim->KeyHoko = AnimeItemKey::Hoko::y;
    // The value is the coordinate to reach, not a distance: y goes from 2 to 0.3, and the check
    // below expects (1, 0.3, 3). Taken as an offset it would end at 2.3.
    anim->m_MovePos = 0.3f;
    anim->m_KeyAngle = AnimeItemKey::KeyAngle::z;
    anim->m_KaitenKakudo = -90;
    anim->m_ScreenNo = 683;
    anim->m_PlayOnAwake = true;
    key->setActive(true);
    const double t0 = world.time().time;
    // The key destroys itself at the end of the animation, which would leave a plain pointer
    // dangling. The handle turns false instead, and the last check relies on that.
    engine::ObjectHandle h = key->handle();
    // Times are counted from `t0`, and each call advances by what is still left, so small frame
    // errors do not add up. The calls must go forward in time.
    auto at = [&](double t) { world.advance(t0 + t - world.time().time); };
    auto pos = [&] { return h.get()->transform().localPosition(); };

    // The steps checked here are a wait until 0.5 s, the push until 1.5 s, the turn until 1.7 s
    // with the unlock sound at its end, and the screen move at 2.2 s. The extra 1e-6 in some calls
    // keeps rounding from stopping the clock just short of a step's end.
    at(0.5);
    EXPECT_EQ(pos(), glm::vec3(1, 2, 3)) << "waits 0.5 s";
    at(1.5 + 1e-6);
    EXPECT_NEAR(glm::distance(pos(), glm::vec3(1, 0.3f, 3)), 0.f, 1e-5f) << "moved along y only";
    EXPECT_EQ(countHeard("AudioMixerController:PlayUnlockKeySound"), 0);
    at(1.7 + 1e-6);
    const glm::quat want = glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 0, 1));
    // A quaternion and its negative describe the same rotation, so the dot product of two equal
    // rotations may be 1 or -1. Hence the absolute value.
    EXPECT_GT(std::fabs(glm::dot(h.get()->transform().localRotation(), want)), 1.f - 1e-5f);
    EXPECT_NEAR(heardAt("AudioMixerController:PlayUnlockKeySound") - t0, 1.7, 1.0 / 60 + 1e-9);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(683)"), 0);
    at(2.3);
    EXPECT_NEAR(heardAt("PanelWall:OnScreenButton(683)") - t0, 2.2, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(h) << "a key played when created is destroyed";
}

TEST_F(ItemButtonsTest, KeyAnimationByMessageHidesTheKeyUntilShownAndStartsFromRest) {
    engine::SceneObject* key = world.createObject("Key");
    key->setActive(false);
    key->transform().setLocalPosition({0, 0, 5});
    auto* anim = key->addComponent<AnimeItemKey>();
    anim->KeyHoko = AnimeItemKey::Hoko::z;
    anim->m_MovePos = 4.f;
    anim->m_ScreenNo = 700;
    key->setActive(true);
    EXPECT_FALSE(key->activeSelf()) << "hidden when created";

    // The key hides itself only when it is first created; showing it a second time leaves it
    // visible, ready for the message.
    key->setActive(true);
    key->transform().setLocalPosition({9, 9, 9});  // moved by something else meanwhile
    world.sendMessage(key, "AnimeKey");
    // The rest position was taken at creation, so the key returns to (0, 0, 5) and not to where it
    // was moved. This is checked before the clock advances, so the jump has to happen in the
    // message itself.
    EXPECT_EQ(key->transform().localPosition(), glm::vec3(0, 0, 5)) << "back to rest first";
    world.advance(2.3);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(700)"), 1);
    EXPECT_FALSE(key->activeSelf()) << "hidden again, not destroyed";
    EXPECT_FALSE(key->pendingDestroy());
}

// ---------------------------------------------------------------- content

TEST_F(ItemButtonsTest, AreasFromContentWithRulesTheStoryDoesNotUse) {
    // The areas' settings, including the event and screen numbers checked below, come from this
    // content and have to agree with it. If it fails to load, the log text is printed.
    engine::SceneObject* screen =
        engine::resources().instantiate("Area/Unused", world.find("PanelWall/PanelWallCanvas"));
    ASSERT_NE(screen, nullptr) << logText();
    world.frames(1);

    // A beater taken in exchange for the selected mixer.
    select(Item::HAND_MIXER);
    tap(screen->find("TradeBeater"));
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER], Info::DELETE_ITEM);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_BEATER], Info::GET_ITEM);
    EXPECT_TRUE(AC::eventInfo[40]);
    EXPECT_FALSE(screen->find("TradeBeater")->getComponent<engine::Image>()->raycastTarget());
    world.destroy(board());
    world.advance(0.6);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(150)"), 1);

    // Taps only after a second, and only between its two events.
    engine::SceneObject* late = screen->find("LatePickUp");
    EXPECT_FALSE(late->getComponent<engine::Image>()->raycastTarget());
    // Together with the 0.6 s above this makes at least 1.1 s since the screen was created, just
    // past the one-second delay; at the check before it the delay was still running.
    world.advance(0.5);
    EXPECT_TRUE(late->getComponent<engine::Image>()->raycastTarget());
    // The handler is called directly. Taps are enabled by now, but the end event 43 is still
    // clear, so the handler refuses by itself; once 43 is set the same call takes item 9.
    late->getComponent<GetItemButton>()->OnGetItemButton();
    EXPECT_EQ(AC::itemInfo[9], Info::NO_ITEM);
    AC::eventInfo[43] = true;
    late->getComponent<GetItemButton>()->OnGetItemButton();
    EXPECT_EQ(AC::itemInfo[9], Info::GET_ITEM);
    world.destroy(board());
    world.frames(1);

    // The candle is put down and turns into the lit candle in the bar.
    select(14);
    tap(screen->find("PutAndChange"));
    EXPECT_EQ(cellItems(), std::vector<int>{27});
    EXPECT_EQ(AC::itemInfo[14], Info::DELETE_ITEM);
    EXPECT_EQ(countHeard("UIController:StartCinema"), 1);
    world.advance(0.3);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(151)"), 1);

    // A card kept until its check event is set by an earlier step.
    select(5);
    tap(screen->find("UseWhenReady"));
    EXPECT_EQ(AC::itemInfo[5], Info::SELECT_ITEM);
    EXPECT_TRUE(AC::eventInfo[46]);
    // The first use saved event 46, which would block a second one. Clearing it by hand lets the
    // area act again, this time with check event 45 set, so the card is spent.
    AC::eventInfo[46] = false;
    AC::eventInfo[45] = true;
    tap(screen->find("UseWhenReady"));
    EXPECT_EQ(AC::itemInfo[5], Info::DELETE_ITEM);

    // A key that sleeps until the content shows it and sends "AnimeKey".
    engine::SceneObject* key = screen->find("SleepingKey");
    EXPECT_FALSE(key->activeSelf());
    key->setActive(true);
    world.sendMessage(key, "AnimeKey");
    world.advance(2.3);
    EXPECT_EQ(countHeard("PanelWall:OnScreenButton(152)"), 1);
}

}  // namespace
}  // namespace kissa::invtest
