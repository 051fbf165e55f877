// The walkthrough bot: plays the story stage by stage through kissa-headless, tapping what a
// player taps, and checks the saved progress after each stage against the story-stage table.
//
// tests/walkthrough/stageNN.txt holds the runner commands of stage NN. Each starts on screen 100,
// right after the title (play always resumes there), and may leave the game on any screen. Stage
// k is played
//  (a) from the table's progress after stage k-1, written into a fresh store as the stage-skip
//      board writes it, then continued from the title;
//  (b) in one saved game from a new game, the player quitting and continuing between stages, as
//      far as the stage files go without a gap.
// After each stage the flags, the item states, what the bar holds and the two coin counters must
// be the table's. The kitchen cake is left out: it is given again for every guest and belongs to
// no stage. Bar positions are not compared, only what the bar holds: inside a stage the order of
// gives and uses (the mixer's parts go before the mixer comes) decides where the gaps fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/store/sqlite_store.h"
#include "rooms/story_stages.h"
#include "tests/support/run_tools.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kDir = fs::path(KISSA_SOURCE_DIR) / "tests/walkthrough";

fs::path stageFile(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "stage%02d.txt", k);
    return kDir / name;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stage files that exist, in order.
std::vector<int> writtenStages() {
    std::vector<int> ks;
    for (int k = 1; k <= STORY_STAGE_COUNT; ++k)
        if (fs::exists(stageFile(k))) ks.push_back(k);
    return ks;
}

// Writes the saved game the stage-skip board would leave after these stages.
void writeProgress(const fs::path& storePath, const StoryProgress& p) {
    auto s = engine::SqliteStore::open(storePath.string());
    s->setString(Const::SaveKey::EventInfo, ApplicationController::EventInfoString(p.events));
    const auto live = ApplicationController::itemInfo;
    ApplicationController::itemInfo = p.items;
    s->setString(Const::SaveKey::ItemInfo, ApplicationController::ItemInfoString());
    ApplicationController::itemInfo = live;
    for (size_t i = 0; i < p.bar.size(); ++i) s->setInt(Const::SaveKey::Item[i], p.bar[i]);
    if (p.coinCountSet) s->setInt(Const::SaveKey::CoinCount, p.coinCount);
    if (p.tenbinCoinCountSet) s->setInt(Const::SaveKey::TenbinCoinCount, p.tenbinCoinCount);
    s->setInt(Const::SaveKey::SaveGameOn, Const::SaveGame::DATA_ARI);
    s->flush();
}

// One run of the game: the prologue, the stage's commands, then a dump.
kissa_test::ToolRun playStage(const fs::path& storePath, const std::string& prologue, int k) {
    const fs::path script = fs::temp_directory_path() / ("kissa-walk-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << readFile(kDir / prologue) << readFile(stageFile(k)) << "dump\n";
    auto r = kissa_test::runTool("kissa-headless --content " KISSA_SOURCE_DIR "/content --store " +
                                     storePath.string() + " --script " + script.string(),
                                 false);
    fs::remove(script);
    return r;
}

int storeInt(const json& dump, const std::string& key) {
    const auto& s = dump["store"];
    return s.contains(key) ? s[key].get<int>() : 0;
}

std::vector<int> heldInBar(const std::vector<int>& bar) {
    std::vector<int> held;
    for (int v : bar)
        if (v != StoryProgress::EMPTY_SLOT && v != Const::Item::CAKE) held.push_back(v);
    std::sort(held.begin(), held.end());
    return held;
}

// Every difference between the game's saved progress and the table's, one line each.
std::string differences(const json& dump, const StoryProgress& want) {
    std::ostringstream out;
    const std::string events = dump["events"].get<std::string>();
    for (int e = 0; e < StoryProgress::EVENT_COUNT; ++e)
        if ((events.at(size_t(e)) == '1') != want.events[size_t(e)])
            out << "flag " << e << (want.events[size_t(e)] ? " not set\n" : " set, but not by now\n");
    const std::string items = dump["items"].get<std::string>();
    for (int i = 0; i < StoryProgress::ITEM_COUNT; ++i)
        if (i != Const::Item::CAKE && items.at(size_t(i)) - '0' != want.items[size_t(i)])
            out << "item " << i << " is " << items[size_t(i)] << ", want " << want.items[size_t(i)] << "\n";
    const auto bar = heldInBar(dump["bar"].get<std::vector<int>>());
    const auto wantBar = heldInBar({want.bar.begin(), want.bar.end()});
    if (bar != wantBar) out << "the bar holds " << json(bar) << ", want " << json(wantBar) << "\n";
    if (storeInt(dump, Const::SaveKey::CoinCount) != want.coinCount)
        out << "CoinCount " << storeInt(dump, Const::SaveKey::CoinCount) << ", want " << want.coinCount
            << "\n";
    if (storeInt(dump, Const::SaveKey::TenbinCoinCount) != want.tenbinCoinCount)
        out << "TenbinCoinCount " << storeInt(dump, Const::SaveKey::TenbinCoinCount) << ", want "
            << want.tenbinCoinCount << "\n";
    return out.str();
}

void expectStagePlayed(const kissa_test::ToolRun& r, int k) {
    ASSERT_EQ(r.status, 0) << "stage " << k << ":\n" << r.out;
    ASSERT_FALSE(r.dumps.empty()) << "stage " << k << ":\n" << r.out;
    EXPECT_EQ(differences(r.dumps.back(), ProgressAfterStage(k)), "") << "after stage " << k;
}

class WalkthroughStageTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkthroughStageTest, PlaysFromTheTableStateBefore) {
    const int k = GetParam();
    const fs::path store = kissa_test::freshStorePath("walk" + std::to_string(k));
    writeProgress(store, ProgressAfterStage(k - 1));
    const auto r = playStage(store, "continue.txt", k);
    fs::remove(store);
    expectStagePlayed(r, k);
}

INSTANTIATE_TEST_SUITE_P(Stages, WalkthroughStageTest, ::testing::ValuesIn(writtenStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(WalkthroughTest, PlaysFromANewGameAsFarAsTheStagesGo) {
    const fs::path store = kissa_test::freshStorePath("walk-new");
    ASSERT_TRUE(fs::exists(stageFile(1))) << "no first stage under " << kDir;
    for (int k = 1; fs::exists(stageFile(k)) && !HasFailure(); ++k)
        expectStagePlayed(playStage(store, k == 1 ? "new-game.txt" : "continue.txt", k), k);
    fs::remove(store);
}

}  // namespace
}  // namespace kissa
