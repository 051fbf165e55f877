// Checks of the screen content that kissa-validate runs: every screen template has a
// ScreenController and a camera row, the rows have usable fields of view, the screen numbers
// the screens name have templates, and event and item numbers are in range.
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
#include "engine/message/class_info.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {

using engine::Json;

bool isA(const Json& comp, const engine::ClassInfo& cls) {
    if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) return false;
    const engine::ClassInfo* c = engine::ClassRegistry::instance().find(comp["type"].get<std::string>());
    return c && c->isA(cls);
}

int intOf(const Json& comp, const char* key) {
    auto it = comp.find(key);
    return it != comp.end() && it->is_number_integer() ? it->get<int>() : 0;
}

bool boolOf(const Json& comp, const char* key) {
    auto it = comp.find(key);
    return it != comp.end() && it->is_boolean() && it->get<bool>();
}

std::vector<int> intsOf(const Json& comp, const char* key, std::vector<int> dflt) {
    auto it = comp.find(key);
    if (it == comp.end() || !it->is_array()) return dflt;
    std::vector<int> out;
    for (auto& v : *it)
        if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

// A screen number that some content names, and where.
struct Target {
    int screen;
    std::string where;
};

struct Checker {
    const engine::ContentFile& file;
    engine::Report& report;
    std::vector<Target>& targets;

    void event(const Json& comp, const std::string& where, const char* key, bool used = true) {
        if (!used) return;
        int e = intOf(comp, key);
        if (e < 0 || e >= ApplicationController::EVENT_COUNT)
            report.error(file.file, where + "." + key,
                         "event number " + std::to_string(e) + " is out of range 0-149");
    }
    void item(const Json& comp, const std::string& where, const char* key, bool used = true) {
        if (!used) return;
        int i = intOf(comp, key);
        if (i < 0 || i >= ApplicationController::ITEM_COUNT)
            report.error(file.file, where + "." + key,
                         "item number " + std::to_string(i) + " is out of range 0-49");
    }
    void target(const Json& comp, const std::string& where, const char* key, bool used = true) {
        if (used) targets.push_back({intOf(comp, key), file.file + ": " + where + "/" + key});
    }

    void screenController(const Json& c, const std::string& w) {
        for (const char* k : {"m_LeftScreenNo", "m_RightScreenNo", "m_BackScreenNo"})
            if (intOf(c, k) != 0) target(c, w, k);
        target(c, w, "m_EventBackScreenNo", boolOf(c, "m_OnEventBack"));
        target(c, w, "m_OnMoveEndChangeScreenNo", boolOf(c, "m_OnMoveEndChangeScreen"));
        target(c, w, "m_OnSwitchScreenNo", boolOf(c, "m_OnSwitchScreen"));
        target(c, w, "m_OnSwitchBeforeEventScreenNo", boolOf(c, "m_OnSwitchScreenBeforeEvent"));
        event(c, w, "m_SaveEventNo", boolOf(c, "m_OnSaveEvent"));
        event(c, w, "m_SaveEventNo2", boolOf(c, "m_OnSaveEvent2"));
        event(c, w, "m_EventNo", boolOf(c, "m_OnEventBack"));
        auto lists = {std::pair{"m_OnSwitchScreen", "m_OnSwitchEventNo"},
                      std::pair{"m_OnSwitchScreenBeforeEvent", "m_OnSwitchBeforeEventNo"}};
        for (auto [on, key] : lists) {
            if (!boolOf(c, on)) continue;
            for (int e : intsOf(c, key, {0}))
                if (e < 0 || e >= ApplicationController::EVENT_COUNT)
                    report.error(file.file, w + "." + key,
                                 "event number " + std::to_string(e) + " is out of range 0-149");
        }
    }

    void screenButton(const Json& c, const std::string& w) {
        target(c, w, "m_ScreenNo");
        const char* rules[3][3] = {
            {"m_OnChangeScreenForEvent", "m_ChangeScreenEventNo", "m_ChangeScreenNo"},
            {"m_OnChangeScreenForEvent2", "m_ChangeScreenEventNo2", "m_ChangeScreenNo2"},
            {"m_OnChangeScreenForEvent3", "m_ChangeScreenEventNo3", "m_ChangeScreenNo3"}};
        for (auto& r : rules) {
            event(c, w, r[1], boolOf(c, r[0]));
            target(c, w, r[2], boolOf(c, r[0]));
        }
        event(c, w, "m_NoMoveEventNo", boolOf(c, "m_OnNoMoveScreenForEvent"));
        item(c, w, "m_ItemNo", boolOf(c, "m_OnChangeScreenForItem"));
        target(c, w, "m_UseItemScreenNo", boolOf(c, "m_OnChangeScreenForItem"));
        item(c, w, "m_UseItemNo", boolOf(c, "m_OnUseItem"));
        event(c, w, "m_EndEventNo", boolOf(c, "m_OnEndEvent"));
        event(c, w, "m_EnableEventNo", boolOf(c, "m_OnEnableEvent"));
        event(c, w, "m_DisableEventNo", boolOf(c, "m_OnDisableEvent"));
        event(c, w, "m_EnableMultiEventFromNo", boolOf(c, "m_OnEnableMultiEvent"));
        event(c, w, "m_EnableMultiEventToNo", boolOf(c, "m_OnEnableMultiEvent"));
    }

    void backButton(const Json& c, const std::string& w) {
        if (intOf(c, "m_ScreenNo") != 0) target(c, w, "m_ScreenNo");
        event(c, w, "m_EventNo", boolOf(c, "m_UseEvent"));
        if (boolOf(c, "m_UseEvent") && intOf(c, "m_EventScreenNo") != 0) target(c, w, "m_EventScreenNo");
    }

    void sendMessageButton(const Json& c, const std::string& w) {
        event(c, w, "m_NoSendEventNo", boolOf(c, "m_OnNoSendEvent"));
        event(c, w, "m_SendTriggerEventNo", boolOf(c, "m_OnSendTriggerEvent"));
    }

    void node(const Json& n, const std::string& w) {
        if (!n.is_object()) return;
        if (auto comps = n.find("components"); comps != n.end() && comps->is_array())
            for (size_t i = 0; i < comps->size(); ++i) {
                const Json& c = (*comps)[i];
                const std::string cw = w + "/components/" + std::to_string(i);
                if (isA(c, ScreenController::staticClass())) screenController(c, cw);
                if (isA(c, ScreenButton::staticClass())) screenButton(c, cw);
                if (isA(c, BackButton::staticClass())) backButton(c, cw);
                if (isA(c, SendMessageButton::staticClass())) sendMessageButton(c, cw);
            }
        if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
            for (size_t i = 0; i < kids->size(); ++i) node((*kids)[i], w + "/children/" + std::to_string(i));
    }
};

// "Screen/Screen123" -> 123; -1 for any other resource.
int screenNumberOf(const std::string& resource) {
    const std::string& prefix = PanelWall::kScreenTemplatePrefix;
    if (resource.rfind(prefix, 0) != 0 || resource.size() == prefix.size()) return -1;
    const std::string digits = resource.substr(prefix.size());
    if (digits.size() > 3 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

void checkScreens(const engine::ContentIndex& index, engine::Report& report) {
    std::set<int> screens;
    std::vector<Target> targets;
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        if (!f->parsed) continue;
        int n = screenNumberOf(f->resource);
        bool hasController = false;
        if (auto comps = f->doc.find("components"); comps != f->doc.end() && comps->is_array())
            for (auto& c : *comps) hasController = hasController || isA(c, ScreenController::staticClass());
        if (n < 0) {
            if (f->resource.rfind(PanelWall::kScreenTemplatePrefix, 0) == 0)
                report.error(f->file +
                             ": a screen template must be named \"Screen/Screen\" + a number 100-999");
            continue;
        }
        if (n < 100) report.error(f->file + ": screen numbers run from 100 to 999");
        screens.insert(n);
        if (!hasController) report.error(f->file, "/components", "the screen's root has no ScreenController");
        Checker{*f, report, targets}.node(f->doc, "");
    }
    if (screens.empty()) return;

    std::map<int, int> rows;  // screen -> rows
    const engine::ContentFile* table = index.find(SetCameraPos::kCameraTable);
    const Json* list = nullptr;
    if (!table || !table->parsed || table->kind != engine::ContentKind::Sheet) {
        report.error(std::string("no camera table \"") + SetCameraPos::kCameraTable + "\" for the screens");
    } else {
        const Json& sheets = table->doc["sheets"];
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
                continue;
            }
            int screen = row["screen"].get<int>();
            if (++rows[screen] == 2)
                report.warning(table->file, w,
                               "a second row for screen " + std::to_string(screen) + " is never read");
            for (const char* fov : {"fov", "fov919", "fov12"}) {
                auto it = row.find(fov);
                if (it == row.end() || !it->is_number() ||
                    !(it->get<double>() > 0.0 && it->get<double>() < 180.0))
                    report.error(table->file, w + "." + fov,
                                 "a field of view between 0 and 180 degrees is needed");
            }
        }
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
        if (t.screen == 0) {
            report.error(t.where + ": no target screen (0)");
            continue;
        }
        if (screens.contains(t.screen)) continue;
        // The game logs such a move and stays where it is; the zones are made one by one.
        report.warning(t.where + ": screen " + std::to_string(t.screen) + " has no template \"" +
                       PanelWall::kScreenTemplatePrefix + std::to_string(t.screen) + "\" yet");
    }
}

[[maybe_unused]] const int kScreenCheck = engine::ContentChecks::add(checkScreens);

}  // namespace

}  // namespace kissa
