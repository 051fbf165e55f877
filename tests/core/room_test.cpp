// The room builder: "SetRoom" and the pick-up and set-item messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/room_controller.h"
#include "core/state/const.h"
#include "tests/core/nav_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

class RoomTest : public NavWorld {
protected:
    RoomController* room() const {
        return world.findWithTag("RoomController")->getComponent<RoomController>();
    }
    void setRoom() {
        // Emptied first, so that what a test reads afterwards comes from this SetRoom and not from
        // building the world.
        heard().clear();
        world.sendToTag("RoomController", "SetRoom");
    }
};

TEST_F(RoomTest, CreationDropsTheAuthoringObjectAndFindsTheCameraGroups) {
    EXPECT_EQ(find("Room/BakeNoTokiDakeActiveObj"), nullptr);
    // No SetRoom has been sent yet, so the references must already be filled in when the room is
    // created.
    EXPECT_EQ(room()->m_ItemCameraGrp.get(), find("Room/ItemCameraGrp"));
    EXPECT_EQ(room()->m_KurayamiBGObj.get(), find("Room/KurayamiCameraGrp/kurayamiBG"));
}

TEST_F(RoomTest, SetRoomRunsItsStepsInOrder) {
    setRoom();
    // Entries read receiver:message and the whole list is compared, so a changed order, a missing
    // step or an extra one fails. Hikidashi7 is expected twice in a row.
    std::vector<std::string> want = {"ApplicationController:NoSaveGameDataInit",
                                     "ShopController:SetInitRoom",
                                     "Cafe2FController:SetInitRoom",
                                     "Hikidashi7:SetInitProc",
                                     "Hikidashi7:SetInitProc",
                                     "Hikidashi8:SetInitProc"};
    EXPECT_EQ(heardWhat(), want);
    EXPECT_FALSE(shown("Room/ItemCameraGrp"));
    // Asks for the item's own switch. Its group is hidden as well, so a check of visibility alone
    // would not prove that the item was switched off.
    EXPECT_FALSE(find("Room/ItemCameraGrp/itemObj/ItemA")->activeSelf());
    EXPECT_FALSE(find("Room/ItemCameraGrp/itemObj/ItemB")->activeSelf());
    EXPECT_FALSE(shown("Room/KurayamiCameraGrp"));
    EXPECT_FALSE(shown("Room/LoopFx1"));
    EXPECT_FALSE(shown("Room/LoopFx2"));
}

TEST_F(RoomTest, ItemCameraFieldOfViewByAspect) {
    // Both values are tried on the same camera, so the second SetRoom has to overwrite the 30
    // degrees of the first with 36.
    for (auto [on919, want] : {std::pair{false, 30.f}, std::pair{true, 36.f}}) {
        AC::onAspect919 = on919;
        setRoom();
        EXPECT_FLOAT_EQ(find("Room/ItemCameraGrp/ItemCamera")->getComponent<engine::Camera>()->fieldOfView(),
                        want);
    }
}

TEST_F(RoomTest, PickUpObjectsShowOnlyForItemsNeverTaken) {
    using II = Const::ItemInfo;
    // Just the first state shows the object. An item that was put somewhere or deleted has been
    // taken once, so its object stays hidden like that of an item in the bar.
    for (int state : {II::NO_ITEM, II::GET_ITEM, II::SELECT_ITEM, II::PUT_ITEM, II::PUT_ITEM2, II::ZOOM_ITEM,
                      II::DELETE_ITEM}) {
        SCOPED_TRACE(state);
        AC::itemInfo[0] = state;
        AC::itemInfo[2] = II::NO_ITEM;
        // Hidden by hand first, so that finding it visible proves SetRoom switches objects on and
        // does not merely leave them alone.
        find("Room/Pick2")->setActive(false);
        setRoom();
        EXPECT_EQ(shown("Room/Pick0"), state == II::NO_ITEM);
        EXPECT_TRUE(shown("Room/Pick2"));
    }
}

TEST_F(RoomTest, SetItemObjectsFollowTheirEvents) {
    setRoom();
    EXPECT_FALSE(shown("Room/Set7a"));
    EXPECT_FALSE(shown("Room/Set7b"));
    EXPECT_FALSE(shown("Room/Set0")) << "records of event 0 are left as they are";
    setEvent(7);
    // Event 0 is set as well, to show that SetRoom skips its objects even then.
    setEvent(0);
    setRoom();
    EXPECT_TRUE(shown("Room/Set7a"));
    EXPECT_TRUE(shown("Room/Set7b"));
    EXPECT_FALSE(shown("Room/Set0"));

    // Hides both objects of event 7 at once while the event itself stays set.
    world.sendToTag("RoomController", "UnDispSetItemObj", engine::Arg(7));
    EXPECT_FALSE(shown("Room/Set7a"));
    EXPECT_FALSE(shown("Room/Set7b"));
    // SetRoom passes over event 0, but the direct message still reaches its objects.
    world.sendToTag("RoomController", "DispSetItemObj", engine::Arg(0));
    EXPECT_TRUE(shown("Room/Set0"));
}

TEST_F(RoomTest, UnDispGetItemObjSkipsEmptyAndUnknownEntries) {
    world.sendToTag("RoomController", "UnDispGetItemObj", engine::Arg(2));
    EXPECT_FALSE(shown("Room/Pick2"));
    world.sendToTag("RoomController", "UnDispGetItemObj", engine::Arg(1));  // empty entry
    // Cleared so that the text found below can come only from the call with 45.
    engine::Log::clear();
    world.sendToTag("RoomController", "UnDispGetItemObj", engine::Arg(45));
    EXPECT_TRUE(engine::Log::contains("UnDispGetItemObj"));
    // An unknown number must not hide some other item's object.
    EXPECT_TRUE(shown("Room/Pick0"));
}

TEST_F(RoomTest, ClearObjectTellsTheUpstairsRoom) {
    // The comparison covers everything heard, so the message must go to this one receiver and
    // nothing else may be sent.
    heard().clear();
    world.sendToTag("RoomController", "SetClearObject");
    EXPECT_EQ(heardWhat(), std::vector<std::string>{"Cafe2FController:SetClearDobutu"});
}

}  // namespace
}  // namespace kissa::testing
