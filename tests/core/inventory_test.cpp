// The inventory and its bar: pick-up with compaction, the coin purse, removal with gaps, the
// cells and their tap state machine, the layout per aspect class, pictures, the cake, the 3D
// models, the change-item operation, and exactly which store keys each operation writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/inventory/item_cake.h"
#include "core/inventory/item_image.h"
#include "core/inventory/item_records.h"
#include "core/inventory/un_disp_item_button.h"
#include "core/inventory/zoom_item_camera_board.h"
#include "core/state/const.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/dump_sections.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_input.h"
#include "tests/core/inventory_fixture.h"

namespace kissa::invtest {

// ---------------------------------------------------------------- the fixture

std::vector<Heard>& heard() {
    // One log for the whole process, built on the first call. Both recorders append to it and it
    // outlives each test, so the fixture and hold() clear it before a test starts counting.
    static std::vector<Heard> log;
    return log;
}

// Copies the texts in the order they were heard and drops the times; use it to compare whole
// sequences.
std::vector<std::string> heardWhat() {
    std::vector<std::string> out;
    for (auto& h : heard()) out.push_back(h.what);
    return out;
}

int countHeard(const std::string& what) {
    int n = 0;
    // The comparison adds 1 or 0. The whole text must match, argument included:
    // "UIController:DispZoomItemBoard(12,1)" is counted, the same message without its "(12,1)" is
    // not.
    for (auto& h : heard()) n += h.what == what;
    return n;
}

double heardAt(const std::string& what) {
    for (auto& h : heard())
        if (h.what == what) return h.time;
    return -1;
}

namespace {
// A ZoomItemInfo becomes "item,zoomType", so item 12 with zoom type 1 reads "12,1" in the log.
// Other arguments keep the engine's own text. The tests match these strings literally, so a change
// of format here breaks their counts.
std::string describe(const engine::Arg& a) {
    if (const auto* z = a.record<ZoomItemInfo>())
        return std::to_string(z->itemNo) + "," + std::to_string(z->zoomType);
    return a.describe();
}
}  // namespace

void InvRecorder::record(const char* msg, const engine::Arg& a) {
    // The prefix is the tag of the object that received the message. One component class can
    // therefore stand in for several managers and the log still tells them apart, as in
    // "RoomController:UnDispGetItemObj(22)".
    std::string s = gameObject()->tag() + ":" + msg;
    // A message without an argument gets no brackets, so
    // "AudioMixerController:PlaySystemButtonTapSound" matches as it stands.
    if (!a.isNone()) s += "(" + describe(a) + ")";
    heard().push_back({s, engine::world().time().time});
}

KISSA_REGISTER(InvRecorder)

void InvHub::record(const char* msg, const engine::Arg& a) {
    // The prefix is fixed here and not read from the object's tag; the rest has the same format as
    // InvRecorder's entries.
    std::string s = std::string("UIController:") + msg;
    if (!a.isNone()) s += "(" + describe(a) + ")";
    heard().push_back({s, engine::world().time().time});
}

void InvHub::DispZoomItemBoard(const engine::Arg& info) {
    // Recorded before anything is looked up or loaded, so the request is in the log even when no
    // board can be made.
    record("DispZoomItemBoard", info);
    engine::World& w = engine::world();
    if (engine::SceneObject* room = w.findWithTag("RoomController"))
        if (engine::SceneObject* grp = room->findChild("ItemCameraGrp")) grp->setActive(false);
    // Destruction completes at the end of the frame, so the old board still exists while the new
    // one is created below. board() leaves out a board that is waiting for destruction.
    if (engine::SceneObject* old = w.findWithTag("ZoomItemBoard")) w.destroy(old);
    engine::SceneObject* parent = w.find("CanvasUI/ItemCanvas");
    engine::SceneObject* board = engine::resources().instantiate(m_Board.path, parent);
    // Sent straight to the new board, not by tag: the old board may still be in the world under
    // the same tag. Nothing is sent when the template could not be instantiated.
    if (board) w.sendMessage(board, "DispItem", info);
}

KISSA_REGISTER(InvHub)

void InventoryWorld::SetUp() {
    // The application state is static and survives from test to test, so it is reset before the
    // scene loads. The bar, the sound switch and the volume are then set explicitly, so tests
    // start from twenty empty slots, sound on and volume 0.5 whatever the reset leaves.
    ApplicationController::resetState();
    ApplicationController::itemTBL.fill(ApplicationController::EMPTY_SLOT);
    ApplicationController::soundOn = Const::Sound::SOUND_ON;
    ApplicationController::effectVolume = 0.5f;
    // Set before the scene loads, so that what its components save goes to this fixture's journal.
    engine::setStore(&store);
    engine::Log::clear();
    heard().clear();
    // The screen size is global too. It is kept for TearDown and replaced by a fixed portrait
    // size, so layout and tap positions don't depend on the test that ran before.
    savedScreen_ = engine::screenSize();
    engine::setScreenSize({1080, 1920});
    // Pointing the loader elsewhere moves the clip root too; later tests expect the built-in one.
    savedClipRoot_ = engine::clipRoot();
    engine::resources().setRoot(KISSA_SOURCE_DIR "/tests/fixtures/inventory");
    engine::setClipRoot(KISSA_SOURCE_DIR "/tests/fixtures/inventory");
    // A failed load ends SetUp here and prints the engine log, which is where the reason is found.
    ASSERT_TRUE(engine::resources().loadScene("inv")) << logText();
    // One frame lets the scene's components start. What they send and save while starting is then
    // dropped, so a test sees just its own messages and writes.
    world.frames(1);
    heard().clear();
    store.clearJournal();
}

void InventoryWorld::TearDown() {
    // The store is declared after the world and so is destroyed before it. Clearing the global
    // pointer first keeps anything torn down with the world from reaching a store that is gone.
    engine::setStore(nullptr);
    engine::setScreenSize(savedScreen_);
    engine::setClipRoot(savedClipRoot_);
    ApplicationController::resetState();
}

std::string InventoryWorld::logText() {
    std::string s;
    for (auto& l : engine::Log::lines()) s += l.text + "\n";
    return s;
}

bool InventoryWorld::logHas(const std::string& fragment) const {
    return logText().find(fragment) != std::string::npos;
}

ItemController* InventoryWorld::items() const {
    return ItemController::Find();
}

engine::SceneObject* InventoryWorld::content() const {
    // Needs the loaded scene: the controller is dereferenced without a check, so a test that
    // removed it could not call this or the cell helpers below.
    return items()->m_ItemCellContentObj.get();
}

std::vector<ItemCellBase*> InventoryWorld::cells() const {
    std::vector<ItemCellBase*> out;
    // A removed cell stays among the children until the frame ends, so it is filtered out here.
    // That lets tests check the bar right after an operation, without running a frame.
    for (auto& c : content()->children())
        if (!c->pendingDestroy())
            if (auto* cell = c->getComponent<ItemCellBase>()) out.push_back(cell);
    return out;
}

std::vector<int> InventoryWorld::cellItems() const {
    std::vector<int> out;
    for (ItemCellBase* c : cells()) out.push_back(c->m_ItemNo);
    return out;
}

// Returns the first live cell for the item in bar order, or null when there is none. A cell
// already marked for destruction counts as none.
ItemCellBase* InventoryWorld::cellOf(int itemNo) const {
    for (ItemCellBase* c : cells())
        if (c->m_ItemNo == itemNo) return c;
    return nullptr;
}

// A missing cell, a missing "ItemImage" object and a missing Image component all give "", so a
// broken cell shows up as a failed comparison and not as a crash.
std::string InventoryWorld::cellPicture(int itemNo) const {
    ItemCellBase* c = cellOf(itemNo);
    engine::SceneObject* pic = c ? c->gameObject()->find("ItemImage") : nullptr;
    engine::Image* img = pic ? pic->getComponent<engine::Image>() : nullptr;
    return img ? img->sprite().path : "";
}

engine::SceneObject* InventoryWorld::board() const {
    engine::SceneObject* b = world.findWithTag("ZoomItemBoard");
    return b && !b->pendingDestroy() ? b : nullptr;
}

// Writes the table directly: nothing is saved and no cell is rebuilt until InitItemProc runs. The
// list must not be longer than the bar's twenty slots, as the index is not checked. EMPTY_SLOT
// entries make gaps, so {4, E, 9} leaves slot 1 free.
void InventoryWorld::setBar(const std::vector<int>& list) {
    auto& tbl = ApplicationController::itemTBL;
    tbl.fill(ApplicationController::EMPTY_SLOT);
    for (size_t i = 0; i < list.size(); ++i) tbl[i] = list[i];
}

std::vector<int> InventoryWorld::bar() {
    return {ApplicationController::itemTBL.begin(), ApplicationController::itemTBL.end()};
}

void InventoryWorld::hold(const std::vector<int>& list) {
    // EMPTY_SLOT marks a gap and is not an item number, so it must not index the state table.
    // States of items from an earlier call are left as they are; loops that call hold() again with
    // other items reset itemInfo first.
    for (int i : list)
        if (i != ApplicationController::EMPTY_SLOT)
            ApplicationController::itemInfo[size_t(i)] = Const::ItemInfo::GET_ITEM;
    setBar(list);
    // The cells are rebuilt from the table, then one frame lets the old ones go and the new ones
    // start. Clearing both logs afterwards means later counts begin at zero.
    items()->InitItemProc();
    world.frames(1);
    heard().clear();
    store.clearJournal();
}

engine::SceneObject* InventoryWorld::tap(engine::SceneObject* obj) {
    // Returns the object the tap actually hit, which a caller can compare with the one it aimed
    // at. The frame afterwards finishes what the tap put off, such as destruction.
    engine::SceneObject* hit = world.service<engine::UiInput>().tapObject(obj);
    world.frames(1);
    return hit;
}

void InventoryWorld::tapCell(int itemNo) {
    // A failed assertion in a helper leaves just the helper; the calling test runs on and may
    // report further failures.
    ItemCellBase* c = cellOf(itemNo);
    ASSERT_NE(c, nullptr) << "no cell for item " << itemNo;
    tap(c->gameObject());
}

std::vector<std::string> InventoryWorld::barKeysWritten() const {
    std::vector<std::string> out;
    // "set:ItemInfo" begins with the same letters as the slot keys, so it is excluded by name.
    // Dropping the first four characters turns "set:Item2" into "Item2". Keys stay in the order
    // written, and a key written twice appears twice.
    for (const std::string& e : store.journal())
        if (e.rfind("set:Item", 0) == 0 && e != "set:ItemInfo") out.push_back(e.substr(4));
    return out;
}

namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Info = Const::ItemInfo;
constexpr int E = ApplicationController::EMPTY_SLOT;

// Pads a short list to the full bar for comparison with bar(): {4, 9} becomes 4, 9 and eighteen
// empty slots.
std::vector<int> slots(std::vector<int> front) {
    front.resize(20, E);
    return front;
}

// Store keys count from 1 while slots count from 0: slot 0 is "Item1" and slot 19 is "Item20".
// Comparing with this list also requires the keys to be written in slot order.
std::vector<std::string> allBarKeys() {
    std::vector<std::string> k;
    for (int i = 1; i <= 20; ++i) k.push_back("Item" + std::to_string(i));
    return k;
}

class InventoryTest : public InventoryWorld {};

// ---------------------------------------------------------------- pick-up and slots

TEST_F(InventoryTest, PickUpCompactsTheBarAndTakesTheFirstFreeSlot) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int pick;
        std::vector<int> wantBar;
        bool wantTaken;  // held, all 20 bar keys written, board opened, room object hidden
    };
    std::vector<int> full;
    for (int i = 0; i < 20; ++i) full.push_back(i == 6 ? 26 : i);  // twenty items, none of them 6
    const Case cases[] = {
        {"gaps close up in order", slots({4, E, 9, E}), 12, slots({4, 9, 12}), true},
        {"empty bar", slots({}), 3, slots({3}), true},
        {"a gap at the front", slots({E, E, 5}), 1, slots({5, 1}), true},
        // Held without a slot the item could never be used: it stays in the room.
        {"a full bar refuses the pick-up", full, 6, full, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // hold() marks items as held but clears none, so without this an item from the previous
        // case would still count as held.
        AC::itemInfo.fill(Info::NO_ITEM);
        std::vector<int> held;
        for (int i : c.before)
            if (i != E) held.push_back(i);
        hold(c.before);
        const size_t cellsBefore = cells().size();
        heard().clear();
        engine::Log::clear();

        items()->GetItem(c.pick);
        EXPECT_EQ(bar(), c.wantBar);
        EXPECT_EQ(AC::itemInfo[size_t(c.pick)], c.wantTaken ? Info::GET_ITEM : Info::NO_ITEM);
        // The saved string has one character per item, indexed by item number; '1' stands for
        // held.
        EXPECT_EQ(store.getString("ItemInfo")[size_t(c.pick)], c.wantTaken ? '1' : '0');
        // A pick-up that takes a slot first closes the gaps, which can move any item, so the
        // twenty keys are written together. A refused one writes none of them.
        EXPECT_EQ(barKeysWritten(), c.wantTaken ? allBarKeys() : std::vector<std::string>{});
        // Zero means that the last write was followed by a flush, so the change would survive the
        // program being stopped right after it.
        EXPECT_EQ(store.writesSinceFlush(), 0);
        EXPECT_EQ(cells().size(), cellsBefore + (c.wantTaken ? 1 : 0));
        // The flag converts to 1 or 0, so a taken item must open the board exactly once. The
        // second number is 0 for a pick-up; a tap on a selected cell sends 1.
        EXPECT_EQ(countHeard("UIController:DispZoomItemBoard(" + std::to_string(c.pick) + ",0)"),
                  c.wantTaken);
        EXPECT_EQ(countHeard("RoomController:UnDispGetItemObj(" + std::to_string(c.pick) + ")"), c.wantTaken);
        EXPECT_EQ(engine::Log::contains("the item bar is full"), !c.wantTaken);
        if (c.wantTaken) {
            for (int s = 0; s < 20; ++s)
                EXPECT_EQ(store.getInt("Item" + std::to_string(s + 1)), c.wantBar[size_t(s)]);
        }
    }
}

TEST_F(InventoryTest, CellsFollowSlotOrderThroughRemovalAndPickUp) {
    hold({4, 9, 12});
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 9, 12}));

    items()->DeleteItem(9);
    // Removal empties the slot and moves nothing. The gap closes at the next pick-up: 4, E, 12
    // becomes 4, 12 and item 5 then lands in slot 2. This is why a removal saves one bar key and a
    // pick-up twenty.
    EXPECT_EQ(bar(), slots({4, E, 12}));
    EXPECT_EQ(barKeysWritten(), std::vector<std::string>{"Item2"});
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(AC::itemInfo[9], Info::DELETE_ITEM);
    EXPECT_EQ(store.getString("ItemInfo")[9], '9');
    // The cells close up at once, before the removed one is gone at the end of the frame.
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 12}));

    world.frames(1);
    items()->GetItem(5);
    EXPECT_EQ(bar(), slots({4, 12, 5}));
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 12, 5}));
}

TEST_F(InventoryTest, RemovalsWriteTheirStateAndOnlyTheFreedSlot) {
    struct Case {
        const char* name;
        // A pointer to the member function lets the removal operations share one set of checks;
        // they differ in the state they leave behind.
        void (ItemController::*op)(int);
        int item;
        int wantState;
        std::vector<std::string> wantBarKeys;
    };
    const Case cases[] = {
        {"DeleteItem", &ItemController::DeleteItem, 9, Info::DELETE_ITEM, {"Item2"}},
        {"PutItem", &ItemController::PutItem, 9, Info::PUT_ITEM, {"Item2"}},
        {"PutItem2", &ItemController::PutItem2, 12, Info::PUT_ITEM2, {"Item3"}},
        {"an item without a cell: only the state", &ItemController::DeleteItem, 7, Info::DELETE_ITEM, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::itemInfo.fill(Info::NO_ITEM);
        hold({4, 9, 12});
        (items()->*c.op)(c.item);
        EXPECT_EQ(AC::itemInfo[size_t(c.item)], c.wantState);
        // hold() cleared the journal, so this is the removal's own write. Item 7 has no slot, so
        // its state is saved and no bar key is touched.
        EXPECT_EQ(store.writes("ItemInfo"), 1);
        EXPECT_EQ(barKeysWritten(), c.wantBarKeys);
        EXPECT_EQ(store.writesSinceFlush(), 0);
        // Null at once, although the cell object itself goes when the frame below ends.
        EXPECT_EQ(cellOf(c.item), nullptr);
        world.frames(1);
    }
}

TEST_F(InventoryTest, HiddenBarStillFollowsRemovalsAndPickUps) {
    // A cut-scene hides the bar while room scripts use up and give items.
    hold({4, 9, 12});
    // Hiding the slot group makes the cells inactive with it. The table and the cell list must
    // still change while hidden, or the bar would come back showing item 9 and lacking item 5.
    items()->SetActiveItemSlot(false);
    items()->DeleteItem(9);
    EXPECT_EQ(bar(), slots({4, E, 12}));
    EXPECT_EQ(cellOf(9), nullptr);
    items()->GetItem(5);
    // Asserted, not expected, because the cell is dereferenced further down.
    ASSERT_NE(cellOf(5), nullptr);
    items()->SetActiveItemSlot(true);
    world.frames(1);
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 12, 5}));
    // The new cell was told its item while hidden, and shows it.
    EXPECT_EQ(cellOf(5)->gameObject()->name(), "ItemCell5");
    EXPECT_FALSE(cellOf(5)->FrameShown());
}

TEST_F(InventoryTest, GivingAHeldItemAgainKeepsOneCell) {
    hold({4, 9});
    // Item 9 already has a slot, so the bar is neither compacted nor saved and no second cell is
    // made. A first pick-up would have written the twenty bar keys.
    items()->GetItem(9);
    EXPECT_EQ(bar(), slots({4, 9}));
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 9}));
    EXPECT_TRUE(barKeysWritten().empty());
}

TEST_F(InventoryTest, GetAgainItemSetsStateSlotAndArrowsOnly) {
    // Item 3 was put down and has no slot. GetAgainItem gives it the first free one and saves the
    // bar as a pick-up does, but without GetItem's messages and zoom board.
    AC::itemInfo[3] = Info::PUT_ITEM;
    items()->GetAgainItem(3);
    EXPECT_EQ(AC::itemInfo[3], Info::GET_ITEM);
    EXPECT_EQ(bar(), slots({3}));
    EXPECT_EQ(barKeysWritten(), allBarKeys());
    EXPECT_TRUE(heard().empty()) << "no sound, no room object, no board";
    EXPECT_EQ(board(), nullptr);
}

TEST_F(InventoryTest, ItemNumbersOutsideTheTableAreLoggedAndIgnored) {
    hold({4});
    // The table takes 0 to 49: -1 lies just below, 50 just above, and 99 is the number an empty
    // slot shows in a dump. Such a number must be stopped before it indexes the state table or
    // reaches the store.
    for (int bad : {-1, 50, 99}) {
        items()->GetItem(bad);
        items()->DeleteItem(bad);
        items()->DispZoomItem(bad);
    }
    EXPECT_EQ(bar(), slots({4}));
    EXPECT_TRUE(store.journal().empty());
    EXPECT_TRUE(logHas("item number 50 is out of range 0-49"));
}

// ---------------------------------------------------------------- the coin purse

TEST_F(InventoryTest, CoinsGoIntoThePurse) {
    hold({4});
    // The coin is marked as held but gets no slot of its own. What enters the bar is COIN_KANRI,
    // the purse, and the count goes from 0 to 1.
    items()->GetItem(Item::COIN3);
    EXPECT_EQ(AC::coinCount, 1);
    EXPECT_EQ(store.getInt("CoinCount"), 1);
    EXPECT_EQ(bar(), slots({4, Item::COIN_KANRI}));
    EXPECT_EQ(AC::itemInfo[Item::COIN3], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[Item::COIN_KANRI], Info::GET_ITEM);
    // The picture follows the number of coins, not the coin picked up: COIN3 was taken, but the
    // count is 1, so the first coin picture, item20, is shown.
    EXPECT_EQ(cellPicture(Item::COIN_KANRI), "Item/Images/item20");  // COIN1
    // The two messages carry different numbers: the board opens for 34, the purse, while the room
    // is told to hide 22, the coin that was picked up.
    EXPECT_EQ(countHeard("UIController:DispZoomItemBoard(34,0)"), 1);
    EXPECT_EQ(countHeard("RoomController:UnDispGetItemObj(22)"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);

    store.clearJournal();
    items()->GetItem(Item::COIN1);
    EXPECT_EQ(bar(), slots({4, Item::COIN_KANRI})) << "the purse keeps its one slot";
    EXPECT_TRUE(barKeysWritten().empty());
    // The second coin raises the count and changes its own state; each is saved once. The purse is
    // already in slot 1, so no bar key is written.
    EXPECT_EQ(store.writes("CoinCount"), 1);
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(cellPicture(Item::COIN_KANRI), "Item/Images/item21");  // COIN2
}

TEST_F(InventoryTest, PursePictureFollowsTheCoinCount) {
    hold({Item::COIN_KANRI});
    // Counts 1 to 5 map to item20 to item24. A count of 0 and counts from 6 up fall outside that
    // range and show item25.
    const std::map<int, std::string> cases = {{0, "item25"}, {1, "item20"}, {2, "item21"}, {3, "item22"},
                                              {4, "item23"}, {5, "item24"}, {6, "item25"}, {9, "item25"}};
    for (auto [count, picture] : cases) {
        SCOPED_TRACE(count);
        AC::coinCount = count;
        // Setting the count changes nothing on screen by itself; the cell reads it again when it
        // gets this message.
        ItemController::SendToItemCells("SetCoinImage");
        EXPECT_EQ(cellPicture(Item::COIN_KANRI), "Item/Images/" + picture);
    }
}

TEST_F(InventoryTest, PurseTakesASlotOnlyWhenItHasNone) {
    struct Case {
        const char* name;
        int purseState;
        std::vector<int> before;
        std::vector<int> wantBar;
    };
    // The purse's state decides, not a look at the bar. With PUT_ITEM and a bar of just item 4 the
    // purse is absent, yet it gets no slot; with DELETE_ITEM and the same items it is given slot
    // 1.
    const Case cases[] = {
        {"never had one", Info::NO_ITEM, slots({4}), slots({4, Item::COIN_KANRI})},
        {"used up purse comes back", Info::DELETE_ITEM, slots({4, E}), slots({4, Item::COIN_KANRI})},
        {"held purse keeps its slot", Info::GET_ITEM, slots({Item::COIN_KANRI, 4}),
         slots({Item::COIN_KANRI, 4})},
        {"selected purse keeps its slot", Info::SELECT_ITEM, slots({Item::COIN_KANRI, 4}),
         slots({Item::COIN_KANRI, 4})},
        {"put-down purse gets none", Info::PUT_ITEM, slots({4}), slots({4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::itemInfo.fill(Info::NO_ITEM);
        AC::coinCount = 0;
        hold(c.before);
        // Set after hold(), which marks the items of the bar as held and would overwrite the state
        // under test.
        AC::itemInfo[Item::COIN_KANRI] = c.purseState;
        items()->GetItem(Item::COIN2);
        EXPECT_EQ(bar(), c.wantBar);
        // Whatever it was, the purse ends a plain held item.
        EXPECT_EQ(AC::itemInfo[Item::COIN_KANRI], Info::GET_ITEM);
        world.frames(1);
    }
}

// A pick-up that needs a slot finds none in a full bar and is refused; one that needs none goes on.
TEST_F(InventoryTest, AFullBarRefusesOnlyPickUpsThatNeedASlot) {
    struct Case {
        const char* name;
        int purse;   // the purse's place: 0 not held, else the purse is the bar's last item
        bool again;  // "GetAgainItem" instead of "GetItem"
        int pick;
        bool wantTaken;
    };
    const Case cases[] = {
        {"a coin while the purse has no slot", 0, false, Item::COIN2, false},
        {"a coin into the purse in the bar", 1, false, Item::COIN2, true},
        {"an item given again", 0, true, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::itemInfo.fill(Info::NO_ITEM);
        AC::coinCount = 0;
        std::vector<int> full;
        // Item 6 is left out and 26 sits in its slot, so the bar holds nineteen different items
        // and 6 can still be offered. The last slot takes the purse or item 27, which makes
        // twenty.
        for (int i = 0; i < 19; ++i) full.push_back(i == 6 ? 26 : i);
        full.push_back(c.purse ? Item::COIN_KANRI : 27);
        hold(full);
        engine::Log::clear();
        if (c.again)
            items()->GetAgainItem(c.pick);
        else
            items()->GetItem(c.pick);
        // The bar is the same in all three cases: a refused pick-up must not move anything, and a
        // coin put into a purse that has a slot needs no new one.
        EXPECT_EQ(bar(), full);
        EXPECT_EQ(AC::itemInfo[size_t(c.pick)], c.wantTaken ? Info::GET_ITEM : Info::NO_ITEM);
        // A coin that was refused must not be counted. Otherwise the purse would show more coins
        // than were taken from the room.
        EXPECT_EQ(AC::coinCount, c.wantTaken && c.pick == Item::COIN2 ? 1 : 0);
        // The log names the item that was asked for. For a coin this is the coin's number,
        // although it is the purse that found no slot.
        EXPECT_EQ(engine::Log::contains("the item bar is full; item " + std::to_string(c.pick)),
                  !c.wantTaken);
        world.frames(1);
    }
}

// ---------------------------------------------------------------- cell taps

TEST_F(InventoryTest, FirstTapSelectsSecondTapZooms) {
    hold({4, 9, 12});
    // A held item goes to selected on its first tap and to zoomed on the second. The state table
    // drives this and the frame follows it; a tap that changes the state saves it.
    tapCell(9);
    EXPECT_EQ(AC::itemInfo[9], Info::SELECT_ITEM);
    EXPECT_TRUE(cellOf(9)->FrameShown());
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(countHeard("AudioMixerController:PlaySystemButtonTapSound"), 1);

    // Another first tap moves the selection.
    tapCell(12);
    // Selecting 12 puts 9 back to plain held, so one item is selected at a time and the frame
    // moves with it.
    EXPECT_EQ(AC::itemInfo[9], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[12], Info::SELECT_ITEM);
    EXPECT_FALSE(cellOf(9)->FrameShown());
    EXPECT_TRUE(cellOf(12)->FrameShown());

    store.clearJournal();
    heard().clear();
    tapCell(12);
    EXPECT_EQ(AC::itemInfo[12], Info::ZOOM_ITEM);
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_TRUE(cellOf(12)->FrameShown()) << "the frame stays while the board is open";
    // The 1 sets a board opened from the bar apart from one opened by a pick-up, which sends 0.
    EXPECT_EQ(countHeard("UIController:DispZoomItemBoard(12,1)"), 1);

    // Zooming another item returns the first zoomed one to held.
    tapCell(4);
    tapCell(4);
    EXPECT_EQ(AC::itemInfo[12], Info::GET_ITEM);
    EXPECT_EQ(AC::itemInfo[4], Info::ZOOM_ITEM);
}

TEST_F(InventoryTest, DumpShowsTheCellsAndTheOpenBoard) {
    hold({4, 9});
    tapCell(9);
    nlohmann::json dump = engine::DumpSections::collect();
    EXPECT_EQ(dump["itemCells"], nlohmann::json::parse(R"([{"item": 4, "frame": false, "shown": true},
                                                            {"item": 9, "frame": true, "shown": true}])"));
    // Item 9 is selected here, not zoomed, and no board is open, so the section is null. After the
    // second tap it holds the item number itself.
    EXPECT_TRUE(dump["zoomItem"].is_null());
    tapCell(9);
    EXPECT_EQ(engine::DumpSections::collect()["zoomItem"], 9);
}

TEST_F(InventoryTest, DumpShowsTheBarsScrollPositionAndArrows) {
    hold({1, 2, 3});
    EXPECT_EQ(engine::DumpSections::collect()["itemBar"],
              nlohmann::json::parse(R"({"scroll": 0.0, "arrows": false, "left": false, "right": false})"));
    // Seven items are one more than this aspect class shows without arrows, so the arrows appear.
    // Both are still reported as shown at scroll position 1, the right end.
    hold({1, 2, 3, 4, 5, 6, 7});
    auto* scroll = items()->m_ItemScrollViewRT.get()->getComponent<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->setHorizontalNormalizedPosition(1.f);
    EXPECT_EQ(engine::DumpSections::collect()["itemBar"],
              nlohmann::json::parse(R"({"scroll": 1.0, "arrows": true, "left": true, "right": true})"));
}

TEST_F(InventoryTest, CellTapGates) {
    struct Case {
        const char* name;
        int state;
        bool moveLock;
        int wantState;
        int wantSounds;
    };
    const Case cases[] = {
        {"moves locked: nothing, not even a sound", Info::GET_ITEM, true, Info::GET_ITEM, 0},
        {"zoomed item: the sound only", Info::ZOOM_ITEM, false, Info::ZOOM_ITEM, 1},
        {"put item: the sound only", Info::PUT_ITEM, false, Info::PUT_ITEM, 1},
        {"used up item: the sound only", Info::DELETE_ITEM, false, Info::DELETE_ITEM, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold({9});
        // State and lock are set after hold(), which rebuilds the bar with item 9 as plain held;
        // the tap then meets the case's values.
        AC::itemInfo[9] = c.state;
        AC::onMoveLock = c.moveLock;
        tapCell(9);
        EXPECT_EQ(AC::itemInfo[9], c.wantState);
        // The lock is tested before the sound, so a locked tap is silent. The other refused states
        // are tested after it, so those taps still click.
        EXPECT_EQ(countHeard("AudioMixerController:PlaySystemButtonTapSound"), c.wantSounds);
        // Neither the rebuild nor a refused tap saves anything, so the key must be missing from
        // the store altogether.
        EXPECT_FALSE(store.hasKey("ItemInfo"));
        EXPECT_EQ(board(), nullptr);
        // The lock is global state and would silence the tap of the next case.
        AC::onMoveLock = false;
        world.frames(1);
    }
}

TEST_F(InventoryTest, CellsHideTheirFrameWhenTheyStart) {
    hold({4, 9});
    for (ItemCellBase* c : cells()) EXPECT_FALSE(c->FrameShown());
}

// ---------------------------------------------------------------- layout

TEST_F(InventoryTest, ArrowsAndScrollWidthByAspectClass) {
    struct Case {
        const char* name;
        bool a34, a4159;
        int items;
        bool arrows;
        float width;
        float arrowX;
    };
    // The arrows appear from 9 items at 3:4, from 8 at 41:59 and from 7 otherwise, so the pairs
    // sit on both sides of each limit. The scroll width changes with the arrows just in the last
    // class: 580 with them, 600 without.
    const Case cases[] = {
        {"3:4, 9 items", true, false, 9, true, 800, 410},
        {"3:4, 8 items", true, false, 8, false, 800, 410},
        {"41:59, 8 items", false, true, 8, true, 730, 380},
        {"41:59, 7 items", false, true, 7, false, 730, 380},
        {"other, 7 items", false, false, 7, true, 580, 305},
        {"other, 6 items", false, false, 6, false, 600, 305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::itemInfo.fill(Info::NO_ITEM);
        // Set before hold(), because the rebuild inside it picks the widths and positions from
        // these flags.
        AC::onAspect34 = c.a34;
        AC::onAspect4159 = c.a4159;
        std::vector<int> list;
        for (int i = 0; i < c.items; ++i) list.push_back(i + 1);
        hold(list);
        EXPECT_EQ(items()->m_ArrowObj.get()->activeSelf(), c.arrows);
        EXPECT_EQ(items()->m_ItemScrollViewRT.get()->transform().sizeDelta(), glm::vec2(c.width, 110.f));
        EXPECT_EQ(items()->RObj.get()->transform().localPosition(), glm::vec3(c.arrowX, 0, 0));
        // The left arrow mirrors the right one about the centre: at 3:4 they stand at 410 and
        // -410.
        EXPECT_EQ(items()->LObj.get()->transform().localPosition(), glm::vec3(-c.arrowX, 0, 0));
        world.frames(1);
    }
}

TEST_F(InventoryTest, ArrowsFollowPickUpsAndRemovals) {
    hold({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(items()->m_ArrowObj.get()->activeSelf());
    // The seventh item crosses the limit, so the view narrows from 600 to 580 to make room for the
    // arrows; the removal reverses it. No frame runs in between, so the cell awaiting destruction
    // must not be counted.
    items()->GetItem(7);
    EXPECT_TRUE(items()->m_ArrowObj.get()->activeSelf());
    EXPECT_EQ(items()->m_ItemScrollViewRT.get()->transform().sizeDelta().x, 580.f);
    items()->DeleteItem(3);
    EXPECT_FALSE(items()->m_ArrowObj.get()->activeSelf());
    EXPECT_EQ(items()->m_ItemScrollViewRT.get()->transform().sizeDelta().x, 600.f);
}

TEST_F(InventoryTest, RebuildMakesCellsInSlotOrderAndSavesNothing) {
    AC::itemInfo[4] = AC::itemInfo[33] = AC::itemInfo[12] = Info::GET_ITEM;
    // Uses setBar() and not hold(), so the journal is not cleared after the rebuild and would show
    // any write the rebuild made.
    setBar({E, 4, E, 33, 12});
    items()->InitItemProc();
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 33, 12}));
    EXPECT_NE(cellOf(33)->gameObject()->getComponent<ItemCellCake>(), nullptr) << "the cake has its own cell";
    EXPECT_TRUE(store.journal().empty());
    EXPECT_EQ(bar(), slots({E, 4, E, 33, 12})) << "a rebuild does not compact";
    // A second rebuild replaces the cells without ever showing both sets.
    items()->InitItemProc();
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 33, 12}));
    world.frames(1);
    // Counts the raw children, which cells() would filter. Three after the frame means that the
    // first set is really gone, not merely marked.
    EXPECT_EQ(content()->childCount(), 3u);
}

TEST_F(InventoryTest, RebuildSetsTheFrameColourAndSecondColourMessage) {
    // An empty bar is enough, as the rebuild inside hold() sets the frame colour whether or not
    // there are cells.
    hold({});
    engine::Image* frame = items()->m_ItemFrameBGImage.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->color(), (engine::Color32{10, 20, 30, 255}.toFloat()));
    world.sendToTag("ItemController", "SetItemFrameBGColorSecond");
    EXPECT_EQ(frame->color(), (engine::Color32{200, 100, 50, 255}.toFloat()));
}

TEST_F(InventoryTest, ScreenShotMessagesHideAndShowTheCells) {
    hold({4, 9});
    // The cells are switched off, not destroyed, so the second message can bring back the same
    // objects without a rebuild.
    world.sendToTag("ItemController", "UnDispItemCellForScreenShot");
    for (auto& c : content()->children()) EXPECT_FALSE(c->activeSelf());
    world.sendToTag("ItemController", "DispItemCellForScreenShot");
    for (auto& c : content()->children()) EXPECT_TRUE(c->activeSelf());
}

TEST_F(InventoryTest, HideBarButtonComesWithNoAdsAndTogglesCellsAndFrame) {
    hold({4, 9});
    EXPECT_FALSE(items()->m_UnDispItemButtonObj) << "adverts on: no button";

    // The rebuild reads the flag, so the button appears with the next hold() and not as soon as
    // the flag is set.
    AC::noAds = true;
    hold({4, 9});
    engine::SceneObject* button = items()->m_UnDispItemButtonObj.get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), items()->m_GrpItemSlotObj.get());
    EXPECT_EQ(button->transform().localPosition(), glm::vec3(0, -120, 0));
    engine::SceneObject* frame = items()->m_ItemFrameBGImage.get()->gameObject();
    // Odd taps hide and even taps show. The slot group itself must stay active throughout, because
    // the button is its child: if the group were hidden, nothing would be left to tap to bring the
    // bar back.
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        tap(button);
        const bool shown = t % 2 == 0;
        for (auto& c : content()->children()) EXPECT_EQ(c->activeSelf(), shown);
        EXPECT_EQ(frame->activeSelf(), shown);
        EXPECT_TRUE(items()->m_GrpItemSlotObj.get()->activeSelf());
    }
    // A rebuild makes a fresh button with everything shown.
    tap(button);
    // The tap before this was the fifth and left cells and frame hidden. The rebuild must show the
    // frame again and not just make new cells.
    items()->InitItemProc();
    world.frames(1);
    EXPECT_NE(items()->m_UnDispItemButtonObj.get(), button);
    EXPECT_TRUE(items()->m_UnDispItemButtonObj.get()->getComponent<UnDispItemButton>()->m_OnActive);
    EXPECT_TRUE(frame->activeSelf());
    for (auto& c : content()->children()) EXPECT_TRUE(c->activeSelf());
}

// ---------------------------------------------------------------- pictures and sizes

TEST_F(InventoryTest, PicturesByResourcePathWithTheLogoAsFallback) {
    // The fixture has a picture for item 7 and none for item 3, so the pair covers both branches.
    // The cells below must get the same result as the direct call.
    EXPECT_EQ(ItemController::GetItemImage(7).path, "Item/Images/item7");
    EXPECT_EQ(ItemController::GetItemImage(3).path, "Item/tamselworks_logomark");
    hold({7, 3});
    EXPECT_EQ(cellPicture(7), "Item/Images/item7");
    EXPECT_EQ(cellPicture(3), "Item/tamselworks_logomark");
    // Sized from row n of "Data/RoomItemSize".
    engine::SceneObject* pic = cellOf(7)->gameObject()->find("ItemImage");
    EXPECT_EQ(pic->transform().sizeDelta(), glm::vec2(47, 57));
}

TEST_F(InventoryTest, AnItemWithoutASizeRowKeepsItsPictureSize) {
    // The fixture's size sheet stops at item 29.
    hold({32});
    // With no size row the rectangle stays at 70 by 70, the size the picture had already; the gap
    // in the sheet is logged and the cell is still made.
    engine::SceneObject* pic = cellOf(32)->gameObject()->find("ItemImage");
    EXPECT_EQ(pic->transform().sizeDelta(), glm::vec2(70, 70));
    EXPECT_TRUE(logHas("\"Data/RoomItemSize\" has no row for item 32 (30 rows)"));
    // Rows are found by position, so thirty rows serve items 0 to 29. The last row gives 69 here
    // as row 7 gave 47 above. One past the end and -1 both give no row.
    EXPECT_EQ(Entity_ItemSize::Find(29)->sizex, 69);
    EXPECT_FALSE(Entity_ItemSize::Find(30));
    EXPECT_FALSE(Entity_ItemSize::Find(-1));
}

TEST_F(InventoryTest, ItemImageAndAutoDispItemImage) {
    engine::SceneObject* shown = world.createObject("Shown");
    // Built while inactive so that the item number is in place before the component first runs;
    // activating it then loads the picture at once, with no frame needed.
    shown->setActive(false);
    shown->addComponent<engine::Image>();
    shown->addComponent<ItemImage>()->m_ItemNo = 7;
    shown->setActive(true);
    EXPECT_EQ(shown->getComponent<engine::Image>()->sprite().path, "Item/Images/item7");

    struct Case {
        int state;
        bool wantShown;
    };
    // An object with AutoDispItemImage stays visible while its item has not been picked up. Once
    // the item was taken it hides, even if the item has since been used up, so the room does not
    // offer it twice.
    for (Case c : {Case{Info::NO_ITEM, true}, Case{Info::GET_ITEM, false}, Case{Info::DELETE_ITEM, false}}) {
        AC::itemInfo[8] = c.state;
        engine::SceneObject* o = world.createObject("Auto");
        o->setActive(false);
        o->addComponent<AutoDispItemImage>()->m_ItemNo = 8;
        o->setActive(true);
        world.frames(1);
        EXPECT_EQ(o->activeSelf(), c.wantShown) << "state " << c.state;
        world.destroy(o);
    }
}

// ---------------------------------------------------------------- the cake

TEST_F(InventoryTest, CakeCellShowsTheSavedDecoration) {
    using Cream = Const::CakeCreamType;
    using Fruit = Const::CakeFruitsType;
    struct Case {
        int cream, out, in;
        const char* wantSponge;
        std::vector<std::string> wantFruits;
        bool wantHerb;
        float wantGroupY;
    };
    // The herb follows the inner fruit alone: an outer strawberry without an inner fruit shows
    // none, while any inner fruit here brings it. The fruit group's height follows the cream: -6.6
    // on the bare sponge, 0 once there is cream.
    const Case cases[] = {
        {Cream::NASHI, Fruit::NASHI, Fruit::NASHI, "SpongeObj", {}, false, -6.6f},
        {Cream::NAMA_CREAM, Fruit::ICHIGO, Fruit::NASHI, "SpongeNamaCreamObj", {"IchigoOutObj"}, false, 0.f},
        {Cream::CHOCO_CREAM,
         Fruit::BANANA,
         Fruit::ICHIGO,
         "SpongeChocoCreamObj",
         {"BananaOutObj", "IchigoInObj"},
         true,
         0.f},
        {Cream::NASHI, Fruit::MANGO, Fruit::MANGO, "SpongeObj", {"MangoOutObj", "MangoInObj"}, true, -6.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantSponge);
        // The three choices are set before hold(), because the new cell reads them when it is
        // built.
        AC::cakeCreamType = c.cream;
        AC::cakeFruitsOutType = c.out;
        AC::cakeFruitsInType = c.in;
        hold({Item::CAKE});
        engine::SceneObject* cell = cellOf(Item::CAKE)->gameObject();
        // The three sponges exclude each other, so each is checked, which also catches two shown
        // on top of each other.
        for (const char* s : {"SpongeObj", "SpongeNamaCreamObj", "SpongeChocoCreamObj"})
            EXPECT_EQ(cell->find(s)->activeSelf(), std::string(s) == c.wantSponge) << s;
        std::vector<std::string> shown;
        // The herb sits in the same group as the fruits but follows its own rule, so it is left
        // out here and checked below. Both lists are sorted because the order of the children does
        // not matter.
        for (auto& f : cell->find("FruitsGrp")->children())
            if (f->activeSelf() && f->name() != "HarbObj") shown.push_back(f->name());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> want = c.wantFruits;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want);
        EXPECT_EQ(cell->find("FruitsGrp/HarbObj")->activeSelf(), c.wantHerb);
        EXPECT_FLOAT_EQ(cell->find("FruitsGrp")->transform().localPosition().y, c.wantGroupY);
        world.frames(1);
    }
    // The room scripts' "SetCakeTopping" to every cell redecorates it.
    AC::cakeCreamType = Cream::NAMA_CREAM;
    // Changing the type alone redraws nothing; the cell decorates itself again when it gets this
    // message.
    world.sendToAllWithTag("ItemCell", "SetCakeTopping");
    EXPECT_TRUE(cellOf(Item::CAKE)->gameObject()->find("SpongeNamaCreamObj")->activeSelf());
}

TEST_F(InventoryTest, CakeModelAppliesTheDecorationWhenShownAndStepByStep) {
    using Cream = Const::CakeCreamType;
    using Fruit = Const::CakeFruitsType;
    AC::cakeCreamType = Cream::NASHI;
    AC::cakeFruitsOutType = Fruit::KIWI;
    AC::cakeFruitsInType = Fruit::NASHI;
    // The zoom board shows the item view before it asks for a model.
    items()->m_ItemCameraGrpItemObj.get()->parent()->setActive(true);
    items()->DispZoomItem(Item::CAKE);
    engine::SceneObject* cake = items()->m_ItemObj.get();
    ASSERT_NE(cake, nullptr);
    // Without cream the upper sponge rests at its base position and the fruit group sits lower, at
    // -0.017.
    EXPECT_EQ(cake->find("SpongeUe")->transform().localPosition(), glm::vec3(0));
    EXPECT_FALSE(cake->find("NamaUe")->activeSelf());
    EXPECT_TRUE(cake->find("Fruits/KiwiOut")->activeSelf());
    EXPECT_FALSE(cake->find("Fruits/KiwiIn")->activeSelf());
    EXPECT_FALSE(cake->find("Fruits/Harb")->activeSelf());
    EXPECT_FLOAT_EQ(cake->find("Fruits")->transform().localPosition().y, -0.017f);

    // The message drives this step, not the saved type, which is still NASHI. The upper sponge
    // rises by 0.008233 to make room for the cream, and the fruit group keeps its low position
    // until the fruits are set.
    world.sendToTag("ItemCake", "SetChocoCream");
    EXPECT_FLOAT_EQ(cake->find("SpongeUe")->transform().localPosition().y, 0.008233f);
    EXPECT_TRUE(cake->find("ChocoUe")->activeSelf());
    EXPECT_TRUE(cake->find("ChocoShita")->activeSelf());
    EXPECT_FLOAT_EQ(cake->find("Fruits")->transform().localPosition().y, -0.017f) << "the group stays";

    AC::cakeCreamType = Cream::CHOCO_CREAM;
    AC::cakeFruitsInType = Fruit::BLUE_BERRY;
    // This step reads the saved choices again: with cream the group moves up to 0, and the inner
    // blueberries bring the herb with them.
    world.sendToTag("ItemCake", "SetFruits");
    EXPECT_TRUE(cake->find("Fruits/BlueberryIn")->activeSelf());
    EXPECT_TRUE(cake->find("Fruits/Harb")->activeSelf());
    EXPECT_FLOAT_EQ(cake->find("Fruits")->transform().localPosition().y, 0.f);
}

// ---------------------------------------------------------------- 3D models

TEST_F(InventoryTest, ZoomModelsTakeTheirPoseRowOrKeepTheTemplatePose) {
    engine::SceneObject* holder = items()->m_ItemCameraGrpItemObj.get();
    items()->DispZoomItem(Item::HAND_MIXER);  // two rows: the first wins
    engine::SceneObject* mixer = items()->m_ItemObj.get();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->parent(), holder);
    // The sheet's pose overrides the template's. Were the second row for this item used instead of
    // the first, these three checks would catch it.
    EXPECT_NEAR(glm::distance(mixer->transform().localPosition(), glm::vec3(0.1f, 0.2f, 0.3f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(mixer->transform().localEulerAngles(), glm::vec3(10, 20, 30)), 0.f, 1e-3f);
    EXPECT_EQ(mixer->transform().localScale(), glm::vec3(1.5f));

    items()->DispZoomItem(Item::HAND_MIXER_BEATER);  // no row
    engine::SceneObject* beater = items()->m_ItemObj.get();
    // With no row the model keeps the position and scale stored in its template, and the missing
    // row is logged.
    EXPECT_EQ(beater->transform().localPosition(), glm::vec3(0.01f, 0.02f, 0.03f));
    EXPECT_EQ(beater->transform().localScale(), glm::vec3(2.f));
    EXPECT_EQ(holder->childCount(), 2u) << "earlier models are not removed here";
    EXPECT_TRUE(logHas("\"Data/RoomItemPos\" has no row for item 11; its model keeps its own pose"));

    // Removes just the model that m_ItemObj refers to, here the beater. The mixer shown before it
    // stays under the holder, so the count drops from 2 to 1 once the frame has ended.
    items()->DeleteZoomItem();
    world.frames(1);
    EXPECT_EQ(holder->childCount(), 1u);

    items()->DispZoomItem(Item::JIGSAW_PUZZLE1);  // no template: nothing
    EXPECT_EQ(holder->childCount(), 1u);
    // A list of twelve covers items 0 to 11. The cake, item 33, lies beyond it and must be stopped
    // by a length check before the list is indexed.
    items()->m_ItemPrefab.resize(12);
    items()->DispZoomItem(Item::CAKE);  // beyond a short list: logged, nothing
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_TRUE(logHas("m_ItemPrefab has no entry for item 33 (12 entries)"));
}

// ---------------------------------------------------------------- sound

TEST_F(InventoryTest, PickUpSoundUsesTheEffectVolumeAndRespectsSoundOff) {
    engine::AudioSource* src = items()->gameObject()->getComponent<engine::AudioSource>();
    items()->GetItem(3);
    EXPECT_TRUE(src->isPlaying());
    // The effect volume of 0.5 comes from SetUp and must be applied at the moment of playing.
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
    // Stopped by hand so that the check after the second pick-up cannot be met by the first sound
    // still playing.
    src->stop();
    AC::soundOn = Const::Sound::SOUND_OFF;
    items()->GetItem(Item::COIN1);
    EXPECT_FALSE(src->isPlaying());
}

// ---------------------------------------------------------------- change item

TEST_F(InventoryTest, ChangeItemTakesTheOldItemsPlace) {
    hold({4, 14, 9});
    // The old item is selected, which shows that the exchange works from that state as well and
    // that the new item starts as plain held.
    AC::itemInfo[14] = Info::SELECT_ITEM;
    store.clearJournal();
    world.sendToTag("ItemController", "ChangeItem", engine::Arg(ChangeItemInfo(14, 27)));
    EXPECT_EQ(AC::itemInfo[14], Info::DELETE_ITEM);
    EXPECT_EQ(AC::itemInfo[27], Info::GET_ITEM);
    EXPECT_EQ(bar(), slots({4, 27, 9}));
    EXPECT_EQ(barKeysWritten(), std::vector<std::string>{"Item2"});
    // Two states change, 14 to used up and 27 to held, yet they go out in a single write. Together
    // with the one bar key this keeps the exchange small: no compaction takes place.
    EXPECT_EQ(store.writes("ItemInfo"), 1);
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 27, 9}));
    world.frames(1);
    // Checked again after the frame: the new cell must keep the middle place once the old cell
    // beside it is gone.
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 27, 9}));

    // Into the cake: the cake's own cell takes the place.
    world.sendToTag("ItemController", "ChangeItem", engine::Arg(ChangeItemInfo(27, Item::CAKE)));
    EXPECT_EQ(cellItems(), (std::vector<int>{4, 33, 9}));
    EXPECT_NE(cellOf(Item::CAKE)->gameObject()->getComponent<ItemCellCake>(), nullptr);

    // An old item without a slot: it just leaves; the new one is picked up into the bar.
    world.sendToTag("ItemController", "ChangeItem", engine::Arg(ChangeItemInfo(2, 3)));
    EXPECT_EQ(bar(), slots({4, 33, 9, 3}));
}

}  // namespace
}  // namespace kissa::invtest

namespace kissa::invtest {
namespace {

// The built-in content's inventory: templates, pictures, sheets and models for every item.
class BuiltInInventoryContent : public ::testing::Test {
protected:
    // Sets up by hand the few scene objects the controller needs, so the built-in templates can be
    // tested without loading the main scene.
    void SetUp() override {
        ApplicationController::resetState();
        ApplicationController::itemTBL.fill(ApplicationController::EMPTY_SLOT);
        engine::setStore(&store);
        engine::Log::clear();
        // Read before the loader's root changes, because that change moves the clip root as well;
        // TearDown puts this value back.
        savedClipRoot = engine::clipRoot();
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        // The parts of the main scene the inventory finds when created.
        engine::SceneObject* canvas = w.createObject("CanvasUI");
        canvas->setTag("CanvasUI");
        engine::SceneObject* game = w.createObject("GameUIObj", canvas);
        engine::SceneObject* itemCanvas = w.createObject("GameUIItemCanvas", game);
        // The bar must exist before the controller is created below, as the controller looks up
        // its parts by then. The same holds for the tagged room and its camera group.
        ASSERT_NE(engine::resources().instantiate("Item/ItemBar", itemCanvas), nullptr)
            << InventoryWorld::logText();
        engine::SceneObject* room = w.createObject("Room");
        room->setTag("RoomController");
        engine::SceneObject* grp = w.createObject("ItemCameraGrp", room);
        w.createObject("itemObj", grp);
        w.createObject("itemBG", grp);
        controller = engine::resources().instantiate("Item/ItemController");
        ASSERT_NE(controller, nullptr) << InventoryWorld::logText();
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setClipRoot(savedClipRoot);
        ApplicationController::resetState();
    }

    engine::World w;
    engine::MemoryStore store;
    // Belongs to the world above and is valid just as long as that world lives.
    engine::SceneObject* controller = nullptr;
    std::filesystem::path savedClipRoot;
};

TEST_F(BuiltInInventoryContent, EveryItemHasAPictureASizeRowAndAModelThatLoads) {
    auto* ic = controller->getComponent<ItemController>();
    ASSERT_NE(ic, nullptr);
    EXPECT_TRUE(ic->m_ItemCellContentObj && ic->m_ArrowObj && ic->RObj && ic->LObj && ic->m_ItemFrameBGImage);
    EXPECT_TRUE(engine::resources().spriteExists(ItemController::kLogoImage));
    for (int i = 0; i <= Item::BLUE_BERRY; ++i) {
        SCOPED_TRACE(i);
        // The path must be the item's own. A missing picture would give the logo's path instead
        // and fail here.
        EXPECT_EQ(ItemController::GetItemImage(i).path, "Item/Images/item" + std::to_string(i));
        EXPECT_TRUE(Entity_ItemSize::Find(i));
        EXPECT_TRUE(Entity_ItemPos::Find(i));
        // An empty entry is allowed and means that the item has no 3D model. A filled one must
        // load, or nothing is there to zoom.
        if (!ic->m_ItemPrefab[size_t(i)].empty()) {
            ic->DispZoomItem(i);
            EXPECT_NE(ic->m_ItemObj.get(), nullptr);
        }
    }
    // Missing rows, pictures and templates are logged and worked around at run time, so an empty
    // log is what shows that no fallback was used.
    EXPECT_TRUE(engine::Log::lines().empty()) << InventoryWorld::logText();
}

TEST_F(BuiltInInventoryContent, CellTemplatesAndBoardTemplateHaveTheirParts) {
    auto* ic = controller->getComponent<ItemController>();
    for (int i : {Item::JIGSAW_PUZZLE1, Item::CAKE, Item::COIN_KANRI})
        ApplicationController::itemInfo[size_t(i)] = Info::GET_ITEM;
    InventoryWorld::setBar({Item::JIGSAW_PUZZLE1, Item::CAKE, Item::COIN_KANRI});
    ic->InitItemProc();
    w.frames(1);
    ASSERT_EQ(ic->m_ItemCellContentObj.get()->childCount(), 3u);
    // Cells follow slot order, so the cake, second in the bar, is child 1; it must have come from
    // the cake's own cell template.
    auto* cake = ic->m_ItemCellContentObj.get()->child(1)->getComponent<ItemCellCake>();
    ASSERT_NE(cake, nullptr);
    // The references are paths resolved on use, so a renamed object in the template shows up here
    // as an empty reference, with its path in the failure text.
    for (const engine::ObjectRef* r :
         {&cake->m_SpongeObj, &cake->m_SpongeNamaCreamObj, &cake->m_SpongeChocoCreamObj,
          &cake->m_IchigoOutObj, &cake->m_IchigoInObj, &cake->m_MangoOutObj, &cake->m_MangoInObj,
          &cake->m_MuscatOutObj, &cake->m_MuscatInObj, &cake->m_KiwiOutObj, &cake->m_KiwiInObj,
          &cake->m_BananaOutObj, &cake->m_BananaInObj, &cake->m_BlueberryOutObj, &cake->m_BlueberryInObj,
          &cake->m_HarbObj, &cake->m_FruitsGrpObj})
        EXPECT_TRUE(r->get()) << r->path;
    ic->DispZoomItem(Item::CAKE);
    auto* model = ic->m_ItemObj.get() ? ic->m_ItemObj.get()->getComponent<ItemCake>() : nullptr;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject()->tag(), "ItemCake");
    EXPECT_TRUE(model->m_SpongeUeObj && model->m_FruitsGrpObj && model->m_HarbObj &&
                model->m_NamaCreamUeObj && model->m_ChocoCreamShitaObj && model->m_KiwiInObj &&
                model->m_BlueberryOutObj);

    engine::SceneObject* board = engine::resources().instantiate("Item/ZoomItemCameraBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->tag(), "ZoomItemBoard");
    EXPECT_NE(board->getComponent<ZoomItemCameraBoard>(), nullptr);
    EXPECT_NE(board->find("CloseButton/Image"), nullptr);
    EXPECT_NE(engine::resources().instantiate("Item/ZoomItemBoard"), nullptr);
    // Both board templates and the cake model were created above; anything they could not resolve
    // and logged would fail the test here.
    EXPECT_TRUE(engine::Log::lines().empty()) << InventoryWorld::logText();
}

}  // namespace
}  // namespace kissa::invtest

namespace kissa::invtest {
namespace {

// What kissa-validate says about the inventory's content.
TEST(InventoryContentChecks, NumbersSoundsSheetsAndCellTemplates) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kissa_inv_checks_" + std::to_string(::getpid()));
    fs::create_directories(root / "Item");
    fs::create_directories(root / "Data");
    // The plain cell template exists and the cake's does not, so the error about the missing cell
    // template must name just the latter.
    std::ofstream(root / "Item" / "ItemCell.json") << R"({"name": "ItemCell"})";
    std::ofstream(root / "Data" / "RoomItemSize.json")
        << R"({"sheets": [{"name": "s", "list": [{"sizex": 1, "sizey": 1, "zoomsizex": 1, "zoomsizey": 1}]}]})";
    std::ofstream(root / "Data" / "RoomItemPos.json")
        << R"({"sheets": [{"name": "s", "list": [{"itemno": 70}]}]})";
    // Each area carries mistakes of a different kind. 60, 150 and -2 lie outside their tables. 40
    // fits the table of 0 to 49 but names no item. Event 0 is valid as a number but leaves the
    // put-on area without effect.
    std::ofstream(root / "Item" / "Areas.json") << R"({"name": "Areas", "children": [
        {"name": "Put", "components": [{"type": "SetItemButton", "m_ItemNo": 3, "m_EventNo": 0,
                                        "m_ChangeItem": true, "m_ChangeItemNo": 60}]},
        {"name": "Use", "components": [{"type": "UseItemButton", "m_ItemNo": 40, "m_OnLockSound": true,
                                        "m_SoundName": "PlayNoSuchSound", "m_OnEvent": true, "m_EventNo": 150}]},
        {"name": "Get", "components": [{"type": "GetItemButton", "m_ItemNo": -2}]}]})";

    const fs::path savedClipRoot = engine::clipRoot();
    engine::World w;
    engine::Report report;
    // The result is 1 because errors were found. The clip root is restored right after, since
    // validating points the loader at the temporary folder.
    EXPECT_EQ(engine::validateContent(root.string(), report), 1);
    engine::setClipRoot(savedClipRoot);
    // Looks for a fragment and not a whole line, so the checks don't depend on the file and object
    // names that a message may put in front.
    auto has = [&](const std::vector<std::string>& lines, const std::string& fragment) {
        for (auto& l : lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    };
    const auto& errors = report.errors();
    const auto& warnings = report.warnings();
    EXPECT_TRUE(has(errors, "m_ChangeItemNo: item number 60 is out of range 0-49"));
    EXPECT_TRUE(has(errors, "m_ItemNo: item number -2 is out of range 0-49"));
    EXPECT_TRUE(has(errors, "m_EventNo: event number 150 is out of range 0-149"));
    // A warning and not an error: the number can index the table, so nothing breaks, but no item
    // will ever match it.
    EXPECT_TRUE(has(warnings, "m_ItemNo: item number 40 names no item"));
    EXPECT_TRUE(has(warnings, "no component answers \"PlayNoSuchSound\""));
    EXPECT_TRUE(has(warnings, "a put-on area with event 0 never acts"));
    // Sizes are found by row position, so a sheet with one row serves item 0 and leaves the others
    // without a size.
    EXPECT_TRUE(has(errors, "1 rows; items up to 37 need one each, in item order"));
    EXPECT_TRUE(has(errors, "/itemno: a pose row needs an item number 0-49"));
    EXPECT_TRUE(has(errors, "no bar cell template \"Original/ItemCellCake\""));
    EXPECT_TRUE(has(errors, "no logo picture \"Item/tamselworks_logomark\""));
    // A missing item picture is a warning because the logo replaces it. The logo itself has no
    // replacement, so its absence above is an error.
    EXPECT_TRUE(has(warnings, "item 7 has no picture \"Item/Images/item7\"; the logo stands in"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace kissa::invtest
