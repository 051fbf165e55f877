// Coins on the balance: a stored count outside 0 to 6 (never written by play: a damaged save) loads
// as the nearest count the balance can hold, with a warning, and the store keeps what it held.
#include <gtest/gtest.h>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"

namespace kissa {
namespace {

using AC = ApplicationController;

TEST(TenbinCoinCountTest, LoadsClampedToTheBalance) {
    struct Case {
        int stored, loaded;
        bool warned;
    };
    const Case cases[] = {{0, 0, false},      {3, 3, false}, {6, 6, false},         {7, 6, true},
                          {1000000, 6, true}, {-1, 0, true}, {-2147483647, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AC::resetState();
        engine::MemoryStore store;
        engine::setStore(&store);
        store.setInt("TenbinCoinCount", c.stored);
        store.flush();
        engine::Log::clear();
        AC::LoadSavedState(100, 1);
        EXPECT_EQ(AC::tenbinCoinCount, c.loaded);
        EXPECT_EQ(engine::Log::contains("saved \"TenbinCoinCount\" holds"), c.warned);
        EXPECT_EQ(store.getInt("TenbinCoinCount"), c.stored) << "the save is not rewritten";
        engine::setStore(nullptr);
    }
    AC::resetState();
}

}  // namespace
}  // namespace kissa
