// What kissa-validate proves of a whole game, on small content folders written here: screens the
// story never opens, moves that lead to no screen, messages nobody answers; and that a folder with
// the partial-content marker is left out.
#include "rooms/story_content_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/validator.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds the smallest screen document: one controller with the case's settings and optional
// children. `controller` is a copy, so adding its type leaves the caller's value alone.
json screen(int n, json controller, json children = json::array()) {
    controller["type"] = "ScreenController";
    return {{"name", "Screen" + std::to_string(n)}, {"components", {controller}}, {"children", children}};
}

// A tap area to `to`, with extra ScreenButton settings.
json area(int to, json settings = json::object()) {
    // The type and target are written last and so override the same keys in `settings`. An area
    // back to its own screen adds no way out by itself, which lets a case test only its
    // conditional target.
    settings["type"] = "ScreenButton";
    settings["m_ScreenNo"] = to;
    return {{"name", "Area" + std::to_string(to)},
            {"components", {{{"type", "Image"}}, settings, {{"type", "Button"}}}}};
}

// One small game and the findings expected of it. The screens become numbered templates, and the
// texts in both lists are looked up in the validator's errors.
struct Case {
    const char* name;
    std::vector<std::pair<int, json>> screens;
    // An empty object adds nothing. A key equal to the validator's partial-content marker is
    // written as a marker file, and its value is ignored.
    json extra;  // more templates: resource -> document
    std::vector<std::string> errors;
    // Findings that must be absent, so a case also fails when the validator rejects a screen the
    // player can reach.
    std::vector<std::string> notErrors;
};

// GoogleTest finds this by the argument's type and uses it to show a case by name; without it the
// parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a fresh folder, which `validate` fills and hands to the validator; the test then
// looks only at the returned report.
class StoryProofs : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Removing it first clears what an interrupted run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("kissa-story-proofs-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A resource name may contain folders: "Screen/Screen100" becomes Screen/Screen100.json with
    // its parent made first. The temporary stream closes at the end of its statement, so the
    // document is complete before validation starts.
    void write(const std::string& resource, const json& doc) {
        const fs::path p = dir_ / (resource + ".json");
        fs::create_directories(p.parent_path());
        std::ofstream(p) << doc.dump(1);
    }
    // Writes the screens, the camera table and then the extras, and validates only when all are on
    // disk. The marker file is opened without creating a folder, so it relies on the earlier
    // writes having made `dir_`.
    engine::Report validate(const Case& c) {
        json rows = json::array();
        for (const auto& [n, doc] : c.screens) {
            write("Screen/Screen" + std::to_string(n), doc);
            // Each screen gets a camera row of its own, so the table and the templates agree on
            // the numbers.
            rows.push_back({{"screen", n}, {"fov", 60}, {"fov919", 60}, {"fov12", 60}});
        }
        // These two numbers get camera rows although the cases give them no template.
        for (int special : {1, 9})
            rows.push_back({{"screen", special}, {"fov", 60}, {"fov919", 60}, {"fov12", 60}});
        write("Data/RoomCameraPos", {{"sheets", {{{"name", "RoomCameraPos"}, {"list", rows}}}}});
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it)
            if (it.key() == engine::kPartialContentMarker)
                std::ofstream(dir_ / it.key()) << "test content\n";
            else
                write(it.key(), *it);
        engine::Report r;
        engine::validateContent(dir_.string(), r);
        return r;
    }
    // Joins errors and warnings for the failure text, so a missing finding can be compared with
    // what was reported instead.
    static std::string all(const engine::Report& r) {
        std::string s;
        for (const auto& e : r.errors()) s += "error: " + e + "\n";
        for (const auto& w : r.warnings()) s += "warning: " + w + "\n";
        return s;
    }

    fs::path dir_;
};

// Two tagged objects for the message case. Sending DispHintBoard to the hub is accepted, while the
// same message to the wall must be reported because no component there answers it.
const json kScene = {
    {"roots",
     {{{"name", "Hub"}, {"tag", "UIController"}, {"components", {{{"type", "UIController"}}}}},
      {{"name", "Wall"}, {"tag", "PanelWall"}, {"components", {{{"type", "PanelWall"}}}}}}}};

TEST_P(StoryProofs, ReportWhatThePlayerCouldNeverReach) {
    const Case& c = GetParam();
    const engine::Report r = validate(c);
    // A case may expect several errors; each is checked on its own and prints the whole report
    // when missing.
    for (const std::string& e : c.errors) EXPECT_TRUE(r.hasError(e)) << e << "\n" << all(r);
    // For the partial-content case this is the only check: screen 103 has no way in, yet the
    // marker must keep that from being reported.
    for (const std::string& e : c.notErrors) EXPECT_FALSE(r.hasError(e)) << e << "\n" << all(r);
}

// The unreachable screens have a way back to a known screen but no usable way in. In the first
// case 100 leads to 101 by an arrow and to 102 by a tap area, while 103 only leads back, so 103
// alone is reported. In the item case, item 49 closes three kinds of way: an area that needs it,
// an area that changes its target for it, and a key lock. Item 5 is the counterexample that keeps
// 101 open.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryProofs,
    ::testing::Values(
        Case{"arrows and tap areas",
             {{100, screen(100, {{"m_RightScreenNo", 101}}, {area(102)})},
              {101, screen(101, {{"m_BackScreenNo", 100}})},
              {102, screen(102, {{"m_BackScreenNo", 100}})},
              {103, screen(103, {{"m_BackScreenNo", 100}})}},
             json::object(),
             {"Screen103.json: screen 103 cannot be reached from screen 100"},
             {"screen 101 cannot", "screen 102 cannot"}},
        // Flag 1 is set in stage 1; flag 120 in no stage.
        Case{"a tap area that changes with a flag",
             {{100, screen(100, json::object(),
                           {area(101, {{"m_OnChangeScreenForEvent", true},
                                       {"m_ChangeScreenEventNo", 1},
                                       {"m_ChangeScreenNo", 102}}),
                            area(100, {{"m_OnChangeScreenForEvent", true},
                                       {"m_ChangeScreenEventNo", 120},
                                       {"m_ChangeScreenNo", 103}})})},
              {101, screen(101, {{"m_BackScreenNo", 100}})},
              {102, screen(102, {{"m_BackScreenNo", 100}})},
              {103, screen(103, {{"m_BackScreenNo", 100}})}},
             json::object(),
             {"screen 103 cannot be reached"},
             {"screen 101 cannot", "screen 102 cannot"}},
        // 101 sends the player on once flag 1 is set, so 102 behind it opens only before stage 1,
        // while 103 behind it would need flag 1 unset and flag 4 (stage 2) set at once.
        Case{"a switch rule closes a screen for the rest of the story",
             {{100, screen(100, {{"m_RightScreenNo", 101}})},
              {101,
               screen(101,
                      {{"m_OnSwitchScreen", true}, {"m_OnSwitchEventNo", {1}}, {"m_OnSwitchScreenNo", 100}},
                      {area(102), area(100, {{"m_OnEnableEvent", true},
                                             {"m_EnableEventNo", 4},
                                             {"m_OnChangeScreenForEvent", true},
                                             {"m_ChangeScreenEventNo", 4},
                                             {"m_ChangeScreenNo", 103}})})},
              {102, screen(102, {{"m_BackScreenNo", 101}})},
              {103, screen(103, {{"m_BackScreenNo", 101}})}},
             json::object(),
             {"screen 103 cannot be reached"},
             {"screen 101 cannot", "screen 102 cannot"}},
        // Item 5 (the card key) is given in stage 5; item 49 in no stage.
        Case{"ways that need an item in hand",
             {{100, screen(100, json::object(),
                           {area(101, {{"m_OnUseItem", true}, {"m_UseItemNo", 5}}),
                            area(102, {{"m_OnUseItem", true}, {"m_UseItemNo", 49}}),
                            area(100, {{"m_OnChangeScreenForItem", true}, {"m_ItemNo", 49},
                                       {"m_UseItemScreenNo", 103}}),
                            {{"name", "Lock"},
                             {"components",
                              {{{"type", "Image"}},
                               {{"type", "UseKeyButton"}, {"m_ItemKeyNo", 49}, {"m_UnlockScreenNo", 104}},
                               {{"type", "Button"}}}}}})},
              {101, screen(101, {{"m_BackScreenNo", 100}})},
              {102, screen(102, {{"m_BackScreenNo", 100}})},
              {103, screen(103, {{"m_BackScreenNo", 100}})},
              {104, screen(104, {{"m_BackScreenNo", 100}})}},
             json::object(),
             {"screen 102 cannot be reached", "screen 103 cannot be reached", "screen 104 cannot be reached"},
             {"screen 101 cannot"}},
        Case{"a lock that moves on to a screen that is not there",
             {{100, screen(100, json::object(),
                           {{{"name", "Lock"},
                             {"tag", "UnitShikake"},
                             {"components",
                              {{{"type", "UnitShikakeSuji4"},
                                {"m_OnMoveScreenAfterUnlock", true},
                                {"m_MoveScreenNo", 105},
                                {"m_EventNo", 5}}}}}})}},
             json::object(),
             {"UnitShikakeSuji4: m_MoveScreenNo: screen 105 has no template"},
             {}},
        Case{
            "messages sent to tags and classes",
            {{100, screen(100,
                          {{"m_OnMoveEndSendMessageObj", true},
                           {"m_OnMoveEndSendTag", "UIController"},
                           {"m_OnMoveEndSendMessage", "DispHintBoard"},
                           {"m_OnMoveStartSendMessageObj", true},
                           {"m_OnMoveStartSendTag", "PanelWall"},
                           {"m_OnMoveStartSendMessage", "DispHintBoard"},
                           {"m_OnDestroySendMessageObj", true},
                           {"m_OnDestroySendTag", "Nobody"},
                           {"m_OnDestroySendMessage", "DispHintBoard"}},
                          {area(100, {{"m_OnSendMessage", true},
                                      {"m_SendTag", "UIController"},
                                      {"m_SendMessage", "NoSuchMessageAnywhere"}})})}},
            {{"Scenes/title", kScene}},
            {"m_OnMoveStartSendMessage: message \"DispHintBoard\" is answered by no component on the objects "
             "tagged \"PanelWall\"",
             "m_OnDestroySendTag: message \"DispHintBoard\" goes to tag \"Nobody\", which no object carries",
             "m_SendMessage: no component class answers message \"NoSuchMessageAnywhere\""},
            {"m_OnMoveEndSendMessage"}},
        Case{"a folder that holds part of a game",
             {{100, screen(100, json::object())}, {103, screen(103, json::object())}},
             {{"partial-content", json::object()}},
             {},
             {"cannot be reached"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "arrows and tap areas"
        // becomes arrows_and_tap_areas. Case names must still differ after this change, as
        // GoogleTest refuses duplicates.
        std::string s;
        // The cast below matters because isalnum is undefined for negative values, which a plain
        // char may hold.
        for (char ch : std::string(info.param.name))
            s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });

}  // namespace
}  // namespace kissa
