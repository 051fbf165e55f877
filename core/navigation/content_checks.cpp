// Checks of the screen content that kissa-validate runs: every screen template has a
// ScreenController and a camera row, the rows have usable fields of view, the screen numbers
// the screens name have templates, and event and item numbers are in range. The components are
// read as the game makes them (decodeComponent).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/navigation/back_button.h"
#include "core/navigation/panel_wall.h"
#include "core/navigation/screen_button.h"
#include "core/navigation/screen_controller.h"
#include "core/navigation/send_message_button.h"
#include "core/navigation/set_camera_pos.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/state/number_checks.h"
#include "engine/resources/content_tree.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {

using engine::Json;

// A screen number that some content names, and where.
struct Target {
    // May be 0: a rule that is on but names no screen is kept, so that the last loop of
    // checkScreens can report it.
    int screen;
    std::string where;
};

// The components as the game makes them from their settings (decodeComponent), so a setting left
// out is checked at the value the game uses.
struct Checker {
    // A Checker lives for one component's check; the targets it gathers go to a list that outlives
    // it in checkScreens.
    const engine::ContentFile& file;
    engine::Report& report;
    std::vector<Target>& targets;

    void event(const std::string& where, const char* key, int e, bool used = true) {
        // used carries the rule's own switch, so a leftover number under a rule that is off is not
        // reported.
        if (used) CheckEventNumber(report, file.file, engine::settingPath(where, key), e);
    }
    void item(const std::string& where, const char* key, int i, bool used = true) {
        if (used) CheckItemNumber(report, file.file, engine::settingPath(where, key), i);
    }
    void target(const std::string& where, const char* key, int screen, bool used = true) {
        // Only collected here; checkScreens compares the targets with the set of screen templates
        // after the camera rows.
        if (used) targets.push_back({screen, file.file + ": " + engine::settingPath(where, key)});
    }

    void screenController(const ScreenController& c, const std::string& w) {
        // For these three, 0 means no arrow and is dropped before it becomes a target. The
        // switched rules below let 0 through, because a rule that is on needs a screen.
        for (auto [k, v] :
             {std::pair{"m_LeftScreenNo", c.m_LeftScreenNo}, std::pair{"m_RightScreenNo", c.m_RightScreenNo},
              std::pair{"m_BackScreenNo", c.m_BackScreenNo}})
            if (v != 0) target(w, k, v);
        target(w, "m_EventBackScreenNo", c.m_EventBackScreenNo, c.m_OnEventBack);
        target(w, "m_OnMoveEndChangeScreenNo", c.m_OnMoveEndChangeScreenNo, c.m_OnMoveEndChangeScreen);
        target(w, "m_OnSwitchScreenNo", c.m_OnSwitchScreenNo, c.m_OnSwitchScreen);
        target(w, "m_OnSwitchBeforeEventScreenNo", c.m_OnSwitchBeforeEventScreenNo,
               c.m_OnSwitchScreenBeforeEvent);
        event(w, "m_SaveEventNo", c.m_SaveEventNo, c.m_OnSaveEvent);
        event(w, "m_SaveEventNo2", c.m_SaveEventNo2, c.m_OnSaveEvent2);
        event(w, "m_EventNo", c.m_EventNo, c.m_OnEventBack);
        // Each list is checked entry by entry under its switch; an empty list passes without a
        // report.
        const std::pair<bool, std::pair<const char*, const std::vector<int>*>> lists[] = {
            {c.m_OnSwitchScreen, {"m_OnSwitchEventNo", &c.m_OnSwitchEventNo}},
            {c.m_OnSwitchScreenBeforeEvent, {"m_OnSwitchBeforeEventNo", &c.m_OnSwitchBeforeEventNo}}};
        for (const auto& [on, list] : lists)
            if (on)
                for (int e : *list.second) event(w, list.first, e);
    }

    void screenButton(const ScreenButton& c, const std::string& w) {
        // There is no switch and no test for 0 here: a ScreenButton whose m_ScreenNo is 0 is
        // reported as having no target.
        target(w, "m_ScreenNo", c.m_ScreenNo);
        const struct {
            bool on;
            const char* eventKey;
            int event;
            const char* screenKey;
            int screen;
        } rules[] = {{c.m_OnChangeScreenForEvent, "m_ChangeScreenEventNo", c.m_ChangeScreenEventNo,
                      "m_ChangeScreenNo", c.m_ChangeScreenNo},
                     {c.m_OnChangeScreenForEvent2, "m_ChangeScreenEventNo2", c.m_ChangeScreenEventNo2,
                      "m_ChangeScreenNo2", c.m_ChangeScreenNo2},
                     {c.m_OnChangeScreenForEvent3, "m_ChangeScreenEventNo3", c.m_ChangeScreenEventNo3,
                      "m_ChangeScreenNo3", c.m_ChangeScreenNo3}};
        // A rule that is on needs both halves, an event number in range and a target screen. With
        // m_OnChangeScreenForEvent2 on and m_ChangeScreenNo2 at 0, the event is checked as usual
        // and the 0 becomes a "no target screen (0)" error.
        for (const auto& r : rules) {
            event(w, r.eventKey, r.event, r.on);
            target(w, r.screenKey, r.screen, r.on);
        }
        event(w, "m_NoMoveEventNo", c.m_NoMoveEventNo, c.m_OnNoMoveScreenForEvent);
        item(w, "m_ItemNo", c.m_ItemNo, c.m_OnChangeScreenForItem);
        target(w, "m_UseItemScreenNo", c.m_UseItemScreenNo, c.m_OnChangeScreenForItem);
        item(w, "m_UseItemNo", c.m_UseItemNo, c.m_OnUseItem);
        event(w, "m_EndEventNo", c.m_EndEventNo, c.m_OnEndEvent);
        event(w, "m_EnableEventNo", c.m_EnableEventNo, c.m_OnEnableEvent);
        event(w, "m_DisableEventNo", c.m_DisableEventNo, c.m_OnDisableEvent);
        event(w, "m_EnableMultiEventFromNo", c.m_EnableMultiEventFromNo, c.m_OnEnableMultiEvent);
        event(w, "m_EnableMultiEventToNo", c.m_EnableMultiEventToNo, c.m_OnEnableMultiEvent);
    }

    void backButton(const BackButton& c, const std::string& w) {
        // Unlike for ScreenButton, 0 is a valid setting here: BackButton then makes no move, so
        // neither target is reported for it, even with the event rule on.
        if (c.m_ScreenNo != 0) target(w, "m_ScreenNo", c.m_ScreenNo);
        event(w, "m_EventNo", c.m_EventNo, c.m_UseEvent);
        if (c.m_UseEvent && c.m_EventScreenNo != 0) target(w, "m_EventScreenNo", c.m_EventScreenNo);
    }

    void sendMessageButton(const SendMessageButton& c, const std::string& w) {
        event(w, "m_NoSendEventNo", c.m_NoSendEventNo, c.m_OnNoSendEvent);
        event(w, "m_SendTriggerEventNo", c.m_SendTriggerEventNo, c.m_OnSendTriggerEvent);
    }

    void component(const Json& c, const std::string& w) {
        // These are separate tests and not a chain, so a component that decodes as more than one
        // of the types is checked as each of them.
        if (auto sc = engine::decodeComponent<ScreenController>(c)) screenController(*sc, w);
        if (auto sb = engine::decodeComponent<ScreenButton>(c)) screenButton(*sb, w);
        if (auto bb = engine::decodeComponent<BackButton>(c)) backButton(*bb, w);
        if (auto mb = engine::decodeComponent<SendMessageButton>(c)) sendMessageButton(*mb, w);
    }
};

// "Screen/Screen123" -> 123; -1 for any other resource.
int screenNumberOf(const std::string& resource) {
    const std::string& prefix = PanelWall::kScreenTemplatePrefix;
    // The bare prefix is refused here because digits[0] below needs at least one character.
    if (resource.rfind(prefix, 0) != 0 || resource.size() == prefix.size()) return -1;
    const std::string digits = resource.substr(prefix.size());
    // The limit of three digits keeps stoi far from overflow, and refusing a leading zero gives
    // each number a single spelling. "Screen/Screen42" gives 42, while "Screen/Screen042",
    // "Screen/Screen1000" and "Screen/Screen12b" give -1.
    if (digits.size() > 3 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

// The passes depend on their order: the templates give the set of screens, their components give
// the targets, and the camera rows and targets are then held against that set.
void checkScreens(const engine::ContentIndex& index, engine::Report& report) {
    std::set<int> screens;
    std::vector<Target> targets;
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        // An unparsed screen stays out of the set, so targets that name it are reported as well.
        if (!f->parsed) continue;
        int n = screenNumberOf(f->resource);
        bool hasController = false;
        if (auto comps = f->doc.find("components"); comps != f->doc.end() && comps->is_array())
            for (auto& c : *comps)
                hasController = hasController || engine::componentIs(c, ScreenController::staticClass());
        // A result of -1 covers ordinary templates as well as misnamed screens, and the prefix
        // tells them apart: "Screen/Screen12b" is an error, while a template without the prefix is
        // passed over.
        if (n < 0) {
            if (f->resource.rfind(PanelWall::kScreenTemplatePrefix, 0) == 0)
                report.error(f->file +
                             ": a screen template must be named \"Screen/Screen\" + a number 100-999");
            continue;
        }
        if (n < 100) report.error(f->file + ": screen numbers run from 100 to 999");
        // A number below 100 is still added after its error, so that targets naming it are not
        // reported a second time as having no template.
        screens.insert(n);
        if (!hasController) report.error(f->file, "/components", "the screen's root has no ScreenController");
    }
    // The filter is the same number test as above, so components in scenes and in templates that
    // are not screens add no targets.
    engine::forEachComponent(
        index, [&](const engine::ContentFile& f, const Json&, const Json& c, const std::string& w) {
            if (f.kind == engine::ContentKind::Template && screenNumberOf(f.resource) >= 0)
                Checker{f, report, targets}.component(c, w);
        });
    // Content without any screen may do without the camera table, so its absence is not an error
    // then.
    if (screens.empty()) return;

    std::map<int, int> rows;  // screen -> rows
    const engine::ContentFile* table = index.find(SetCameraPos::kCameraTable);
    // Stays null when the table cannot be read: the one error about the table then stands alone,
    // without a missing-row error for each screen.
    const Json* list = nullptr;
    if (!table || !table->parsed || table->kind != engine::ContentKind::Sheet) {
        report.error(std::string("no camera table \"") + SetCameraPos::kCameraTable + "\" for the screens");
    } else {
        const Json& sheets = table->doc["sheets"];
        // The tests run from the outside in, since sheets[0] may only be read once sheets is known
        // to be a non-empty array. An empty list passes here and shows up below as missing rows.
        if (sheets.is_array() && !sheets.empty() && sheets[0].is_object() && sheets[0].contains("list") &&
            sheets[0]["list"].is_array())
            list = &sheets[0]["list"];
        else
            report.error(table->file, "/sheets/0/list", "the camera table has no rows");
    }
    if (list) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& row = (*list)[i];
            const std::string w = "/sheets/0/list/" + std::to_string(i);
            if (!row.is_object() || !row.contains("screen") || !row["screen"].is_number_integer()) {
                report.error(table->file, w + ".screen", "a camera row needs an int screen number");
                // Without a screen number the row cannot be counted for any screen, so its fields
                // of view are left unchecked too.
                continue;
            }
            int screen = row["screen"].get<int>();
            // Comparing with exactly 2 gives one warning for each repeated number: of three rows
            // for screen 120, the second warns and the third raises the count to 3 in silence. The
            // counts also serve below as the set of screens that have a row.
            if (++rows[screen] == 2)
                report.warning(table->file, w,
                               "a second row for screen " + std::to_string(screen) + " is never read");
            // All three fields are required in each row. The limits themselves are refused,
            // because a perspective view depends on the tangent of half the angle, which is 0 at 0
            // degrees and has no finite value at 180.
            for (const char* fov : {"fov", "fov919", "fov12"}) {
                auto it = row.find(fov);
                if (it == row.end() || !it->is_number() ||
                    !(it->get<double>() > 0.0 && it->get<double>() < 180.0))
                    report.error(table->file, w + "." + fov,
                                 "a field of view between 0 and 180 degrees is needed");
            }
        }
        // These two rows are asked for whatever screens exist, since the next loop covers only
        // numbers that have a template.
        for (int special : {Const::CameraPos::TITLE, Const::CameraPos::CLEAR})
            if (!rows.contains(special))
                report.error(table->file + ": no camera row " + std::to_string(special) +
                             (special == Const::CameraPos::TITLE ? " (title view)" : " (clear view)"));
        for (int s : screens)
            if (!rows.contains(s))
                report.error(table->file + ": no camera row for screen " + std::to_string(s) + " (\"" +
                             PanelWall::kScreenTemplatePrefix + std::to_string(s) + "\")");
    }
    for (const Target& t : targets) {
        // screenNumberOf never yields 0, so without this branch a 0 would be reported as a missing
        // "Screen/Screen0", and in part of a game only as a warning. Here it is an error in both
        // cases.
        if (t.screen == 0) {
            report.error(t.where + ": no target screen (0)");
            continue;
        }
        if (screens.contains(t.screen)) continue;
        // The game logs such a move and stays where it is: a dead end in a whole game; in a
        // part of one the zones are made one by one.
        const std::string line = t.where + ": screen " + std::to_string(t.screen) + " has no template \"" +
                                 PanelWall::kScreenTemplatePrefix + std::to_string(t.screen) + "\"";
        if (engine::holdsWholeGame(index))
            report.error(line);
        else
            report.warning(line + " yet");
    }
}

// Registers the check during static initialization; the variable exists only for that side effect,
// so removing it as unused would drop the check.
[[maybe_unused]] const int kScreenCheck = engine::ContentChecks::add(checkScreens);

}  // namespace

}  // namespace kissa
