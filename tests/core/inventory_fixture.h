#pragma once
// Shared by the inventory, item area and zoom board tests: recording stand-ins for the
// managers the inventory talks to (sound manager, navigator, room builder, a receiver of
// configured messages), a UI hub stand-in that opens the zoom board the way the hub does,
// and a world loaded with the small scene of tests/fixtures/inventory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"

namespace kissa::invtest {

// What the stand-ins heard, "Tag:Message(arg)", with the virtual time.
struct Heard {
    std::string what;
    double time;
};
std::vector<Heard>& heard();
std::vector<std::string> heardWhat();
int countHeard(const std::string& what);
// The time of the first message heard with that text, or -1.
double heardAt(const std::string& what);

// The messages the sound manager, navigator, room builder and receiver stand-in answer.
#define KISSA_INV_RECORDED(X)                                                                             \
    X(PlaySystemButtonTapSound)                                                                           \
    X(PlayLockKeySound)                                                                                   \
    X(PlayUnlockKeySound) X(PlaySetItemSound) X(PlayButtonTapSound) X(UnDispGetItemObj) X(DispSetItemObj) \
        X(OnScreenButton) X(UnDispMoveButton) X(Poke)

class InvRecorder : public engine::Component {
    KISSA_COMPONENT(InvRecorder, engine::Component)
public:
    static void bind(engine::Binder<InvRecorder>& b) {
#define KISSA_INV_BIND(N) b.message(#N, &InvRecorder::N);
        KISSA_INV_RECORDED(KISSA_INV_BIND)
#undef KISSA_INV_BIND
    }
#define KISSA_INV_HANDLER(N)       \
    void N(const engine::Arg& a) { \
        record(#N, a);             \
    }
    KISSA_INV_RECORDED(KISSA_INV_HANDLER)
#undef KISSA_INV_HANDLER
    void record(const char* msg, const engine::Arg& a);
};

// The UI hub: records what it is sent and opens the zoom board as the hub does (the 3D view
// hidden and an open board destroyed first, the new board under "ItemCanvas", then "DispItem").
class InvHub : public engine::Component {
    KISSA_COMPONENT(InvHub, engine::Component)
public:
    engine::TemplateRef m_Board;
    static void bind(engine::Binder<InvHub>& b) {
        b.setting("m_Board", &InvHub::m_Board);
        b.message("DispZoomItemBoard", &InvHub::DispZoomItemBoard);
        b.message("UnDispMenuButtonForZoomBoard", &InvHub::UnDispMenuButtonForZoomBoard);
        b.message("DispMenuButtonForZoomBoard", &InvHub::DispMenuButtonForZoomBoard);
        b.message("StartCinema", &InvHub::StartCinema);
    }
    void DispZoomItemBoard(const engine::Arg& info);
    void UnDispMenuButtonForZoomBoard() { record("UnDispMenuButtonForZoomBoard", {}); }
    void DispMenuButtonForZoomBoard() { record("DispMenuButtonForZoomBoard", {}); }
    void StartCinema() { record("StartCinema", {}); }
    void record(const char* msg, const engine::Arg& a);
};

class InventoryWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    static std::string logText();
    bool logHas(const std::string& fragment) const;

    ItemController* items() const;
    engine::SceneObject* content() const;  // the bar's cell parent
    // The live cells in bar order (cells waiting for destruction left out).
    std::vector<ItemCellBase*> cells() const;
    std::vector<int> cellItems() const;
    ItemCellBase* cellOf(int itemNo) const;
    // The picture a plain cell shows ("" when none).
    std::string cellPicture(int itemNo) const;
    engine::SceneObject* board() const;  // the open zoom board, or null
    // A bar of these items in slots 0.., the rest empty.
    static void setBar(const std::vector<int>& items);
    static std::vector<int> bar();
    // Item i of the list held (GET_ITEM) and in the bar, then the bar rebuilt.
    void hold(const std::vector<int>& items);
    // Taps through hit-testing, then runs a frame.
    engine::SceneObject* tap(engine::SceneObject* obj);
    void tapCell(int itemNo);
    int keyWrites(const std::string& key) const { return store.writes(key); }
    // The "Item1".."Item20" keys written since the journal was cleared.
    std::vector<std::string> barKeysWritten() const;

    engine::World world;
    engine::MemoryStore store;

private:
    glm::ivec2 savedScreen_{0};
    std::filesystem::path savedClipRoot_;
};

}  // namespace kissa::invtest
