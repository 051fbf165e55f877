// The item zoom boards: showing an item's model, the three transformations, the mixer's
// combination and turn, the coin models, the close, the change in place, and the picture board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory/zoom_item_board.h"
#include "core/inventory/zoom_item_camera_board.h"
#include "core/state/const.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "tests/core/inventory_fixture.h"

namespace kissa::invtest {
namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Info = Const::ItemInfo;
// Short, so that a whole bar, empty slots included, can be spelled out on one line in an
// expectation.
constexpr int E = ApplicationController::EMPTY_SLOT;

// The tests act through taps and messages and judge by three things: the item states in
// ApplicationController, the messages heard, and what hangs under "Room/ItemCameraGrp". A zoomed
// item's model is placed there and not on the board itself, so the model and the board have to be
// checked apart.
class ZoomBoardTest : public InventoryWorld {
protected:
    engine::SceneObject* itemObj() const { return world.find("Room/ItemCameraGrp/itemObj"); }
    engine::SceneObject* cameraGroup() const { return world.find("Room/ItemCameraGrp"); }
    // The models under "itemObj" that stay past this frame.
    std::vector<std::string> models() const {
        std::vector<std::string> out;
        // A destroyed object is still listed as a child until it is really removed. Without this
        // filter a model that was just replaced would be reported beside the new one.
        for (auto& m : itemObj()->children())
            if (!m->pendingDestroy()) out.push_back(m->name());
        return out;
    }
    // Null both when no board is open and when the open board has no ZoomItemCameraBoard, as with
    // the picture board.
    ZoomItemCameraBoard* open() const {
        engine::SceneObject* b = board();
        return b ? b->getComponent<ZoomItemCameraBoard>() : nullptr;
    }
    void tapItem() { tap(board()->find("ItemButton")); }
    void tapClose() { tap(board()->find("CloseButton")); }
    // Opens the item's board from the bar (two taps on its cell).
    void zoom(int item) {
        // The first tap selects the cell and the second, on the selected cell, opens the board.
        // This way of opening leaves the item in ZOOM_ITEM, while a pick-up leaves it in GET_ITEM;
        // the turn and the combination depend on that difference.
        tapCell(item);
        tapCell(item);
        // A fatal assertion returns from the function it stands in, so this helper has to return
        // void, and a failure here does not by itself end the calling test.
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(open()->m_ItemNo, item);
    }
};

TEST_F(ZoomBoardTest, OpeningShowsTheItemViewAndEntersZoomBoardMode) {
    items()->GetItem(Item::HAND_MIXER);
    // The view and the model are there as soon as GetItem returns. The message that hides the menu
    // button is not: it comes with the board's first frame, hence the count of 0 and then 1 around
    // frames(1).
    EXPECT_TRUE(cameraGroup()->activeSelf());
    EXPECT_TRUE(world.find("Room/ItemCameraGrp/itemBG")->activeSelf());
    EXPECT_EQ(models(), std::vector<std::string>{"Mixer"});
    EXPECT_TRUE(board()->find("CloseButton")->activeSelf());
    EXPECT_EQ(countHeard("UIController:UnDispMenuButtonForZoomBoard"), 0) << "not before the board starts";
    world.frames(1);
    EXPECT_EQ(countHeard("UIController:UnDispMenuButtonForZoomBoard"), 1);

    // The next board replaces this one and clears the old model first.
    items()->GetItem(Item::CANDLE_TOUCH);
    world.frames(1);
    EXPECT_EQ(world.findAllWithTag("ZoomItemBoard").size(), 1u);
    EXPECT_EQ(models(), std::vector<std::string>{"Candle"});
}

TEST_F(ZoomBoardTest, TappingTransformsThreeItems) {
    struct Case {
        int shown, given, eventNo;
        std::vector<std::string> wantModels;
    };
    // An empty wantModels means that the new board has nothing under "itemObj", as for the opened
    // memo, although the camera group is still on.
    const Case cases[] = {
        {Item::KEY_SPOON, Item::KEY_JIGSAW_PUZZLE, 16, {"JigsawKey"}},
        {Item::MEMO_SAIKORO_OKIMONO, Item::MEMO_OPEN, 90, {}},
        {Item::CANDLE_TOUCH, Item::CANDLE_TOUCH_FIRE, 88, {"CandleFire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        AC::resetState();
        // The hole in slot 2 gives the bar check its point. From 4, empty, 9 the bar has to end as
        // 4, 9, given: the 9 closes up and the new item goes behind it, not into the hole.
        hold({4, E, 9});
        items()->GetItem(c.shown);
        world.frames(1);
        // Drops what the pick-up sent, so the counts below cover the tap alone.
        heard().clear();
        tapItem();
        EXPECT_EQ(AC::itemInfo[size_t(c.shown)], Info::DELETE_ITEM);
        EXPECT_EQ(AC::itemInfo[size_t(c.given)], Info::GET_ITEM);
        EXPECT_TRUE(AC::eventInfo[size_t(c.eventNo)]);
        EXPECT_EQ(bar(), (std::vector<int>{4, 9, c.given, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E}))
            << "the new item sits at the end of the bar";
        EXPECT_EQ(countHeard("UIController:DispZoomItemBoard(" + std::to_string(c.given) + ",0)"), 1);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(open()->m_ItemNo, c.given);
        EXPECT_EQ(world.findAllWithTag("ZoomItemBoard").size(), 1u);
        EXPECT_EQ(models(), c.wantModels);
        EXPECT_TRUE(cameraGroup()->activeSelf());
        // Removes the board without its close, then runs a frame so that it is really gone before
        // the next round looks for a board by tag.
        world.destroy(board());
        world.frames(1);
    }
}

TEST_F(ZoomBoardTest, MixerCombinesWithItsBeaterEitherWayRound) {
    struct Case {
        int zoomed, selected;
    };
    // The same pair with the roles swapped. Both rounds must end alike: both parts deleted, event
    // 34 set, and the bar going from mixer, beater, 4 to 4 and the finished mixer.
    for (Case c :
         {Case{Item::HAND_MIXER, Item::HAND_MIXER_BEATER}, Case{Item::HAND_MIXER_BEATER, Item::HAND_MIXER}}) {
        SCOPED_TRACE(c.zoomed);
        AC::resetState();
        hold({Item::HAND_MIXER, Item::HAND_MIXER_BEATER, 4});
        zoom(c.zoomed);
        // The bar stays usable over the board: the other part is selected there.
        tapCell(c.selected);
        // Checked before the tap on the item, because the combination needs one part zoomed and
        // the other selected at the same time.
        EXPECT_EQ(AC::itemInfo[size_t(c.selected)], Info::SELECT_ITEM);
        tapItem();
        EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER], Info::DELETE_ITEM);
        EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_BEATER], Info::DELETE_ITEM);
        EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_KANSEI], Info::GET_ITEM);
        EXPECT_TRUE(AC::eventInfo[34]);
        EXPECT_EQ(cellItems(), (std::vector<int>{4, Item::HAND_MIXER_KANSEI}));
        EXPECT_EQ(open()->m_ItemNo, Item::HAND_MIXER_KANSEI);
        EXPECT_EQ(models(), std::vector<std::string>{"MixerKansei"});
        world.destroy(board());
        world.frames(1);
    }
}

TEST_F(ZoomBoardTest, MixerTurnsOncePerBoard) {
    hold({Item::HAND_MIXER, 4});
    zoom(Item::HAND_MIXER);
    engine::SceneObject* model = itemObj()->find("Mixer");
    const glm::quat start = model->transform().rotation();
    // The pose at the end of the turn, from Euler angles in degrees. A quaternion and its negative
    // are the same rotation, so the checks compare the absolute value of the dot product, which is
    // the cosine of half the angle between the two. Above 1 - 1e-5 they are within about 0.5
    // degrees; below 1 - 1e-4 they are more than about 1.6 degrees apart.
    const glm::quat want = engine::quatFromEuler({-39.163f, -100.69f, 134.711f});

    tapItem();
    EXPECT_TRUE(open()->m_OnButton) << "busy while it turns";
    tapClose();  // ignored while it turns
    ASSERT_NE(open(), nullptr);
    // The turn is still under way at 0.3 s and has ended by 0.65 s.
    world.advance(0.3);
    EXPECT_LT(std::fabs(glm::dot(model->transform().rotation(), want)), 1.f - 1e-4f);
    world.advance(0.35);
    EXPECT_GT(std::fabs(glm::dot(model->transform().rotation(), want)), 1.f - 1e-5f);
    // That there is still a board to ask also proves that the close was ignored: a close is over
    // within 0.2 s, and 0.65 s have passed since that tap.
    EXPECT_FALSE(open()->m_OnButton);
    EXPECT_TRUE(open()->m_TurnMixer);

    // Further taps change nothing.
    model->transform().setRotation(start);
    // The model has just been put back by hand. A second turn would end in the same pose as the
    // first, so from there it could not be told from no turn at all.
    tapItem();
    world.advance(0.7);
    EXPECT_GT(std::fabs(glm::dot(model->transform().rotation(), start)), 1.f - 1e-5f);
    EXPECT_FALSE(open()->m_OnButton);

    // Closing and opening again allows one more turn.
    tapClose();
    world.advance(0.3);
    EXPECT_EQ(open(), nullptr);
    zoom(Item::HAND_MIXER);
    tapItem();
    world.advance(0.7);
    // The model is looked up again because the old pointer belongs to the board that was closed.
    EXPECT_GT(std::fabs(glm::dot(itemObj()->find("Mixer")->transform().rotation(), want)), 1.f - 1e-5f);
}

// m_OnButton blocks the close while it is set, and the end of the turn is what clears it. With no
// model there is nothing to turn, so the tap must not leave the flag set or the board could never
// be closed.
TEST_F(ZoomBoardTest, MixerWithoutAModelDoesNotLockTheBoard) {
    items()->m_ItemPrefab[Item::HAND_MIXER] = {};
    hold({Item::HAND_MIXER});
    zoom(Item::HAND_MIXER);
    tapItem();
    EXPECT_FALSE(open()->m_OnButton);
    tapClose();
    world.advance(0.3);
    EXPECT_EQ(open(), nullptr);
}

// Everything else needed to combine is in place, with the beater selected and the mixer shown.
// Only the mixer's state differs: it is GET_ITEM after a pick-up, not ZOOM_ITEM.
TEST_F(ZoomBoardTest, ABoardOpenedByAPickUpNeitherTurnsNorCombines) {
    hold({Item::HAND_MIXER_BEATER});
    AC::itemInfo[Item::HAND_MIXER_BEATER] = Info::SELECT_ITEM;
    items()->GetItem(Item::HAND_MIXER);
    world.frames(1);
    const glm::quat start = itemObj()->find("Mixer")->transform().rotation();
    tapItem();
    // Longer than a whole turn, so a turn started by mistake would have left the starting pose by
    // now.
    world.advance(0.7);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[Item::HAND_MIXER_BEATER], Info::SELECT_ITEM);
    EXPECT_FALSE(AC::eventInfo[34]);
    EXPECT_GT(std::fabs(glm::dot(itemObj()->find("Mixer")->transform().rotation(), start)), 1.f - 1e-5f);
    EXPECT_FALSE(open()->m_OnButton);
}

TEST_F(ZoomBoardTest, CoinBoardsShowTheCoinOfTheMoment) {
    AC::coinCount = 4;
    items()->GetItem(Item::COIN5);
    EXPECT_EQ(models(), std::vector<std::string>{"Coin1"})
        << "just picked up: the first coin, whatever the count";
    world.destroy(board());
    world.frames(1);
    struct Case {
        int count;
        const char* want;
    };
    // 3 shows its own coin, while 7 and 0, one past each end of the coins 1 to 6, both show Coin6.
    for (Case c : {Case{3, "Coin3"}, Case{7, "Coin6"}, Case{0, "Coin6"}}) {
        SCOPED_TRACE(c.count);
        AC::coinCount = c.count;
        // Each round sets the state itself, because the board is destroyed below without the close
        // that would return the item to GET_ITEM.
        AC::itemInfo[Item::COIN_KANRI] = Info::GET_ITEM;
        zoom(Item::COIN_KANRI);
        EXPECT_EQ(models(), std::vector<std::string>{c.want});
        world.destroy(board());
        world.frames(1);
    }
}

TEST_F(ZoomBoardTest, CloseReturnsTheZoomedItemAndLeavesTheSelectedOne) {
    hold({4, 9, 12});
    zoom(9);
    tapCell(12);  // selected in the bar while the board is open
    // Forgets the writes and messages of the setup, so that the counts below belong to the close.
    store.clearJournal();
    heard().clear();

    engine::SceneObject* closeImage = board()->find("CloseButton/Image");
    // A handle turns false once its object is gone, so it can still be asked after the close, when
    // a plain pointer could not be used.
    engine::ObjectHandle b = board()->handle();
    tapClose();
    tapClose();  // a quick second tap punches nothing more
    tapItem();   // nor does a tap on the item once the close has begun
    EXPECT_EQ(countHeard("AudioMixerController:PlaySystemButtonTapSound"), 1);
    EXPECT_GT(closeImage->transform().localScale().x, 1.f) << "punching";
    EXPECT_EQ(AC::itemInfo[9], Info::ZOOM_ITEM) << "nothing changes before the punch ends";

    world.advance(0.2);
    EXPECT_FALSE(b) << "the board is gone";
    EXPECT_EQ(AC::itemInfo[9], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[12], Info::SELECT_ITEM);
    EXPECT_FALSE(cellOf(9)->FrameShown());
    EXPECT_TRUE(cellOf(12)->FrameShown());
    // The state of every item is saved in one value, so the return of item 9 costs a single write,
    // and that write is flushed before the close is over.
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(countHeard("UIController:DispMenuButtonForZoomBoard"), 1);
    EXPECT_TRUE(models().empty());
    EXPECT_FALSE(cameraGroup()->activeSelf());
}

TEST_F(ZoomBoardTest, ClosingABoardOpenedByAPickUpChangesNoState) {
    hold({4});
    items()->GetItem(9);
    world.frames(1);
    // The pick-up has its own effect on the store; only writes made from here on count against the
    // close.
    store.clearJournal();
    tapClose();
    world.advance(0.25);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(store.writes("ItemInfo"), 0);
    EXPECT_EQ(AC::itemInfo[9], Info::GET_ITEM);
}

TEST_F(ZoomBoardTest, ChangeInPlaceTurnsTheShownItemIntoAnother) {
    hold({4, 6, 9});
    zoom(6);
    // Set by hand to show that the change in place also frees the board for further taps.
    open()->m_OnButton = true;
    store.clearJournal();
    world.sendMessage(board(), "ChangeItemProc", engine::Arg(ChangeItemInfo(6, 7)));
    EXPECT_EQ(AC::itemInfo[6], Info::DELETE_ITEM);
    // The new item takes over ZOOM_ITEM from the old one, so a later close finds it zoomed and
    // returns it to GET_ITEM.
    EXPECT_EQ(AC::itemInfo[7], Info::ZOOM_ITEM);
    EXPECT_EQ(bar(), (std::vector<int>{4, 7, 9, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E}));
    // 7 takes the slot that 6 had, so 4 and 9 stay where they are and only the key of slot 2 is
    // written. A delete followed by a pick-up would have put 7 behind 9 instead.
    EXPECT_EQ(barKeysWritten(), std::vector<std::string>{"Item2"});
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 7, 9}));
    EXPECT_EQ(cellPicture(7), "Item/Images/item7");
    EXPECT_EQ(models(), std::vector<std::string>{"JigsawKey"});
    EXPECT_EQ(open()->m_ItemNo, 7);
    EXPECT_FALSE(open()->m_OnButton);
}

TEST_F(ZoomBoardTest, CloseButtonPause) {
    items()->GetItem(9);
    engine::SceneObject* close = board()->find("CloseButton");
    // The argument is in seconds: the button is still hidden at 0.9 s and back at 1.1 s.
    world.sendMessage(board(), "CoUnDispCloseButtonCertainTime", engine::Arg(1.0f));
    EXPECT_FALSE(close->activeSelf());
    world.advance(0.9);
    EXPECT_FALSE(close->activeSelf());
    world.advance(0.2);
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(ZoomBoardTest, PictureBoardShowsThePictureAtItsZoomSize) {
    hold({4, 7});
    zoom(7);  // the camera board, to put item 7 in ZOOM_ITEM
    // Destroyed and not closed, since a close would take item 7 out of ZOOM_ITEM again.
    world.destroy(board());
    world.frames(1);
    heard().clear();

    engine::SceneObject* pb = world.createObject("PictureBoard", world.find("CanvasUI/ItemCanvas"));
    // Kept inactive until both targets are set, so the component does not become active with its
    // references still empty.
    pb->setActive(false);
    pb->transform().makeRect();
    engine::SceneObject* pic = world.createObject("ItemImage", pb);
    pic->transform().makeRect();
    auto* img = pic->addComponent<engine::Image>();
    engine::SceneObject* closeImg = world.createObject("CloseImage", pb);
    closeImg->transform().makeRect();
    auto* z = pb->addComponent<ZoomItemBoard>();
    z->m_ItemImage.target = engine::Handle<engine::Image>(img);
    z->m_CloseImageObj.target = closeImg->handle();
    pb->setActive(true);

    world.sendMessage(pb, "DispItem", engine::Arg(ZoomItemInfo(7, Const::ZoomItemType::ZOOM_ITEM)));
    EXPECT_EQ(img->sprite().path, "Item/Images/item7");
    EXPECT_EQ(pic->transform().sizeDelta(), glm::vec2(407, 507));
    world.frames(1);
    EXPECT_EQ(countHeard("UIController:UnDispMenuButtonForZoomBoard"), 1);

    world.sendMessage(pb, "ChangeItemProc", engine::Arg(ChangeItemInfo(7, 1)));
    EXPECT_EQ(img->sprite().path, "Item/Images/item1");
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 1}));

    engine::ObjectHandle pbHandle = pb->handle();
    world.sendMessage(pb, "OnCloseButton");
    world.advance(0.25);
    EXPECT_FALSE(pbHandle);
    // Item 1 comes back, not the item 7 the board was opened with: the close acts on the item
    // shown last.
    EXPECT_EQ(AC::itemInfo[1], Info::GET_ITEM);
    EXPECT_EQ(countHeard("UIController:DispMenuButtonForZoomBoard"), 1);
}

}  // namespace
}  // namespace kissa::invtest
