#pragma once
// The walkthrough bot's helpers, shared by the walkthrough test and the stage-skip test: the
// stage files, a run of kissa-headless on the built-in content, a saved game rebuilt at a stage
// as the stage-skip board rebuilds it, and the comparison of a dump with the story-stage table.
//
// tests/walkthrough/stageNN.txt holds the runner commands of stage NN. Each starts on screen 100,
// right after the title (play always resumes there), and may leave the game on any screen.
// At the start of every stage the bot also opens the hint, as a player stuck there would, and
// checks that it names the next unset flag of the story table; then it closes the hint and plays on.
// The comparison covers the flags, the item states, what the bar holds and the two coin
// counters. The kitchen cake is left out: it is given again for every guest and belongs to no
// stage. Bar positions are not compared, only what the bar holds: inside a stage the order of
// gives and uses (the mixer's parts go before the mixer comes) decides where the gaps fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "debug/stage_skip.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"
#include "rooms/story_stages.h"
#include "services/hints/hint_choice.h"
#include "tests/support/run_tools.h"

namespace kissa::walkthrough {

namespace fs = std::filesystem;
using nlohmann::json;

inline const fs::path kDir = fs::path(KISSA_SOURCE_DIR) / "tests/walkthrough";

inline fs::path stageFile(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "stage%02d.txt", k);
    return kDir / name;
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The screens a stage file taps on ("PanelWall/PanelWallCanvas/Screen521/...") that have no template
// in the built-in content yet: the zones are made one by one, and such a stage cannot be played.
inline std::vector<int> missingScreens(int k) {
    std::vector<int> missing;
    const std::string text = readFile(stageFile(k));
    const std::regex screen("/Screen([0-9]{3})/");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), screen); it != std::sregex_iterator();
         ++it) {
        const int n = std::stoi((*it)[1].str());
        const fs::path file =
            fs::path(KISSA_SOURCE_DIR) / "content/Screen" / ("Screen" + std::to_string(n) + ".json");
        if (!fs::exists(file) && std::find(missing.begin(), missing.end(), n) == missing.end())
            missing.push_back(n);
    }
    return missing;
}

// Whether stage k has a file and every screen it taps on exists.
inline bool playable(int k) {
    return fs::exists(stageFile(k)) && missingScreens(k).empty();
}

// The walk from screen 100 up to the upstairs landing (tests/walkthrough/way-up.txt), word for word as
// the upstairs stages begin.
inline std::string wayUp() {
    return readFile(kDir / "way-up.txt");
}

// Stage k's file with its walk up replaced by a move straight to the landing (707, the gate being
// open), so that the upstairs part plays whatever the shop's screens; empty for a stage that does
// not begin with the walk up.
inline std::string fromTheLanding(int k) {
    std::string text = readFile(stageFile(k));
    const std::string up = wayUp();
    const size_t at = text.find(up);
    if (up.empty() || at == std::string::npos) return "";
    return text.replace(at, up.size(), "send PanelWall OnScreenButton 707\nwait 1\n");
}

// The stage files that exist, in order.
inline std::vector<int> writtenStages() {
    std::vector<int> ks;
    for (int k = 1; k <= STORY_STAGE_COUNT; ++k)
        if (fs::exists(stageFile(k))) ks.push_back(k);
    return ks;
}

// The store file holds the saved game the stage-skip board leaves after stages 1..k.
inline void writeProgressAtStage(const fs::path& storePath, int k) {
    auto s = engine::SqliteStore::open(storePath.string());
    engine::setStore(s.get());
    RebuildGameAtStage(k);
    engine::setStore(nullptr);
    ApplicationController::resetState();
}

// One run of the game on the built-in content, without adverts: the script text, then a dump.
inline kissa_test::ToolRun playScript(const fs::path& storePath, const std::string& script) {
    const fs::path file = fs::temp_directory_path() / ("kissa-walk-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script << "dump\n";
    auto r = kissa_test::runTool("kissa-headless --no-ads --content " KISSA_SOURCE_DIR "/content --store " +
                                     storePath.string() + " --script " + file.string(),
                                 false);
    fs::remove(file);
    return r;
}

// The prologue (a file under tests/walkthrough), then stage k.
inline kissa_test::ToolRun playStage(const fs::path& storePath, const std::string& prologue, int k) {
    return playScript(storePath, readFile(kDir / prologue) + readFile(stageFile(k)));
}

// The hint a player gets on screen 100 at the start of stage k: the stage's first flag that a hint
// leads to (the order list holds it; the flags that code sets on its own have no hint).
inline int storyHintAtStage(int k) {
    const auto& order = HintJunbanTable();
    for (int e : StoryStages()[size_t(k - 1)].flags)
        if (std::find(order.begin(), order.end(), e) != order.end()) return e;
    return 0;
}

// The prologue, the hint opened on screen 100 and closed again (with a dump while it shows), then
// stage k.
inline kissa_test::ToolRun playStageAfterHint(const fs::path& storePath, const std::string& prologue, int k,
                                              const std::string& epilogue = "") {
    const std::string hint = "CanvasUI/PanelCanvas/HintBoard/Hint" + std::to_string(storyHintAtStage(k));
    return playScript(storePath,
                      readFile(kDir / prologue) +
                          "tap CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton\nwait 0.5\ndump\n"
                          "tap " +
                          hint + "/HintCloseButton\nwait 0.5\n" + readFile(stageFile(k)) + epilogue);
}

// The first dump of the run shows the hint the story table names for stage k, and nothing else.
inline void expectStoryHint(const kissa_test::ToolRun& r, int k) {
    ASSERT_FALSE(r.dumps.empty()) << "stage " << k << ":\n" << r.out;
    const json& views = r.dumps.front()["analytics"];
    const json want = {{"event", "hint_watch"}, {"hint_no", storyHintAtStage(k)}};
    EXPECT_TRUE(std::find(views.begin(), views.end(), want) != views.end())
        << "stage " << k << ": the hint shown: " << views;
}

inline int storeInt(const json& dump, const std::string& key) {
    const auto& s = dump["store"];
    return s.contains(key) ? s[key].get<int>() : 0;
}

inline std::vector<int> heldInBar(const std::vector<int>& bar) {
    std::vector<int> held;
    for (int v : bar)
        if (v != StoryProgress::EMPTY_SLOT && v != Const::Item::CAKE) held.push_back(v);
    std::sort(held.begin(), held.end());
    return held;
}

// Every difference between the game's saved progress and the table's, one line each.
inline std::string differences(const json& dump, const StoryProgress& want) {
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

// The run ended cleanly and its last dump holds the table's progress after stage k.
inline void expectStagePlayed(const kissa_test::ToolRun& r, int k) {
    ASSERT_EQ(r.status, 0) << "stage " << k << ":\n" << r.out;
    ASSERT_FALSE(r.dumps.empty()) << "stage " << k << ":\n" << r.out;
    EXPECT_EQ(differences(r.dumps.back(), ProgressAfterStage(k)), "") << "after stage " << k;
}

}  // namespace kissa::walkthrough
