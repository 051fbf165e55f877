// Checks of the inventory's content that kissa-validate runs: item and event numbers of the
// item areas in range, the sounds and messages they name answered by some component, the
// screens they lead to made, and the item sheets and pictures complete for the 38 items.
#include <set>
#include <string>

#include "core/inventory/anime_item_key.h"
#include "core/inventory/get_item_button.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/item_image.h"
#include "core/inventory/item_records.h"
#include "core/inventory/set_item_button.h"
#include "core/inventory/use_item_button.h"
#include "core/inventory/use_key_button.h"
#include "core/navigation/panel_wall.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"

namespace kissa {

namespace {

using engine::Json;

// The items the game names: 0 to BLUE_BERRY.
constexpr int kItemsNamed = Const::Item::BLUE_BERRY + 1;

bool isA(const Json& comp, const engine::ClassInfo& cls) {
    if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) return false;
    const engine::ClassInfo* c = engine::ClassRegistry::instance().find(comp["type"].get<std::string>());
    return c && c->isA(cls);
}

int intOf(const Json& comp, const char* key, int dflt = 0) {
    auto it = comp.find(key);
    return it != comp.end() && it->is_number_integer() ? it->get<int>() : dflt;
}

bool boolOf(const Json& comp, const char* key, bool dflt = false) {
    auto it = comp.find(key);
    return it != comp.end() && it->is_boolean() ? it->get<bool>() : dflt;
}

std::string stringOf(const Json& comp, const char* key, const std::string& dflt = "") {
    auto it = comp.find(key);
    return it != comp.end() && it->is_string() ? it->get<std::string>() : dflt;
}

struct Checker {
    const engine::ContentFile& file;
    engine::Report& report;
    const std::set<int>& screens;
    std::set<int>& models;  // items with a 3D model

    void item(const Json& c, const std::string& w, const char* key, bool used = true) {
        if (!used) return;
        const int i = intOf(c, key);
        if (i < 0 || i >= ApplicationController::ITEM_COUNT)
            report.error(file.file, w + "." + key,
                         "item number " + std::to_string(i) + " is out of range 0-49");
        else if (i >= kItemsNamed)
            report.warning(file.file, w + "." + key, "item number " + std::to_string(i) + " names no item");
    }
    void event(const Json& c, const std::string& w, const char* key, bool used = true) {
        if (!used) return;
        const int e = intOf(c, key);
        if (e < 0 || e >= ApplicationController::EVENT_COUNT)
            report.error(file.file, w + "." + key,
                         "event number " + std::to_string(e) + " is out of range 0-149");
    }
    void screen(const Json& c, const std::string& w, const char* key, bool used = true) {
        if (!used || screens.empty()) return;
        const int s = intOf(c, key);
        if (!screens.contains(s))
            report.warning(file.file, w + "." + key,
                           "screen " + std::to_string(s) + " has no template \"" +
                               PanelWall::kScreenTemplatePrefix + std::to_string(s) + "\"");
    }
    void answered(const Json& c, const std::string& w, const char* key, const std::string& dflt,
                  bool used = true) {
        if (!used) return;
        const std::string msg = stringOf(c, key, dflt);
        if (msg.empty())
            report.error(file.file, w + "." + key, "no message named");
        else if (!engine::someClassAnswers(msg))
            report.warning(file.file, w + "." + key, "no component answers \"" + msg + "\"");
    }

    void getItemButton(const Json& c, const std::string& w) {
        item(c, w, "m_ItemNo");
        event(c, w, "m_EventNo", boolOf(c, "m_OnEvent"));
        item(c, w, "m_UseItemNo", boolOf(c, "m_OnUseItem"));
        event(c, w, "m_EndEventNo", boolOf(c, "m_OnEndEvent"));
        event(c, w, "m_NotGetEventNo", boolOf(c, "m_OnNotGetEvent"));
        event(c, w, "m_DisableEventNo", boolOf(c, "m_OnDisableRaycast"));
        event(c, w, "m_EnableEventNo", boolOf(c, "m_OnEnableEvent"));
        answered(c, w, "m_SendMessage", "", boolOf(c, "m_OnSendMessage"));
        screen(c, w, "m_MoveScreenNo", boolOf(c, "m_OnMoveScreen"));
    }
    void setItemButton(const Json& c, const std::string& w) {
        item(c, w, "m_ItemNo");
        event(c, w, "m_EventNo");
        if (intOf(c, "m_EventNo") == 0)
            report.warning(file.file, w + ".m_EventNo", "a put-on area with event 0 never acts");
        item(c, w, "m_ChangeItemNo", boolOf(c, "m_ChangeItem"));
        answered(c, w, "m_PlaySoundName", "", boolOf(c, "m_OnPlaySound"));
        screen(c, w, "m_MoveScreenNo", boolOf(c, "m_OnMoveScreen"));
    }
    void useItemButton(const Json& c, const std::string& w) {
        item(c, w, "m_ItemNo");
        event(c, w, "m_DeleteCheckEventNo", boolOf(c, "m_OnDeleteCheckEvent"));
        event(c, w, "m_EventNo", boolOf(c, "m_OnEvent"));
        event(c, w, "m_SkipEventNo", boolOf(c, "m_OnSkipEvent"));
        answered(c, w, "m_SendMessage", "", boolOf(c, "m_OnSendMessage"));
        answered(c, w, "m_SoundName", "PlayLockKeySound", boolOf(c, "m_OnLockSound"));
        answered(c, w, "m_UseItemSoundName", "", boolOf(c, "m_OnUseItemSound"));
        screen(c, w, "m_MoveScreenNo", boolOf(c, "m_OnMoveScreen"));
    }
    void useKeyButton(const Json& c, const std::string& w) {
        item(c, w, "m_ItemKeyNo");
        event(c, w, "m_UnlockEventNo");
        answered(c, w, "m_SendMessage", "", boolOf(c, "m_OnSendMessage"));
        screen(c, w, "m_UnlockScreenNo");
    }

    void node(const Json& n, const std::string& w) {
        if (!n.is_object()) return;
        if (auto comps = n.find("components"); comps != n.end() && comps->is_array())
            for (size_t i = 0; i < comps->size(); ++i) {
                const Json& c = (*comps)[i];
                const std::string cw = w + "/components/" + std::to_string(i);
                if (isA(c, GetItemButton::staticClass())) getItemButton(c, cw);
                if (isA(c, SetItemButton::staticClass())) setItemButton(c, cw);
                if (isA(c, UseItemButton::staticClass())) useItemButton(c, cw);
                if (isA(c, UseKeyButton::staticClass())) useKeyButton(c, cw);
                if (isA(c, AnimeItemKey::staticClass())) screen(c, cw, "m_ScreenNo");
                if (isA(c, ItemImage::staticClass()) || isA(c, AutoDispItemImage::staticClass()))
                    item(c, cw, "m_ItemNo");
                if (isA(c, ItemController::staticClass())) {
                    auto it = c.find("m_ItemPrefab");
                    if (it == c.end() || !it->is_array()) continue;
                    if (it->size() > size_t(ApplicationController::ITEM_COUNT))
                        report.warning(
                            file.file, cw + ".m_ItemPrefab",
                            "entries beyond item 49 are never used (" + std::to_string(it->size()) + ")");
                    for (size_t k = 0; k < it->size(); ++k)
                        if ((*it)[k].is_string() && !(*it)[k].get<std::string>().empty())
                            models.insert(int(k));
                }
            }
        if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
            for (size_t i = 0; i < kids->size(); ++i) node((*kids)[i], w + "/children/" + std::to_string(i));
    }
};

int screenNumberOf(const std::string& resource) {
    const std::string& prefix = PanelWall::kScreenTemplatePrefix;
    if (resource.rfind(prefix, 0) != 0) return -1;
    const std::string digits = resource.substr(prefix.size());
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

const Json* firstList(const engine::ContentFile& f) {
    if (!f.parsed || f.kind != engine::ContentKind::Sheet) return nullptr;
    const Json& sheets = f.doc["sheets"];
    if (!sheets.is_array() || sheets.empty() || !sheets[0].is_object()) return nullptr;
    auto it = sheets[0].find("list");
    return it != sheets[0].end() && it->is_array() ? &*it : nullptr;
}

void checkInventory(const engine::ContentIndex& index, engine::Report& report) {
    std::set<int> screens;
    const auto templates = index.ofKind(engine::ContentKind::Template);
    for (const engine::ContentFile* f : templates)
        if (int n = screenNumberOf(f->resource); n >= 0) screens.insert(n);
    bool usesItems = false;
    std::set<int> models;
    for (const engine::ContentFile* f : templates) {
        if (!f->parsed) continue;
        if (f->resource.rfind("Item/", 0) == 0) usesItems = true;
        Checker{*f, report, screens, models}.node(f->doc, "");
    }
    if (!usesItems) return;  // a content folder without an inventory

    // Bar sizes are read by row number: every item that can reach the bar needs its row.
    if (const engine::ContentFile* sizes = index.find(Entity_ItemSize::kPath)) {
        const Json* list = firstList(*sizes);
        const size_t rows = list ? list->size() : 0;
        if (rows < size_t(kItemsNamed))
            report.error(sizes->file, "/sheets/0/list",
                         std::to_string(rows) + " rows; items up to " + std::to_string(kItemsNamed - 1) +
                             " need one each, in item order");
    } else {
        report.error("no item size sheet \"" + Entity_ItemSize::kPath + "\"");
    }
    std::set<int> posed;
    if (const engine::ContentFile* poses = index.find(Entity_ItemPos::kPath)) {
        if (const Json* list = firstList(*poses))
            for (size_t i = 0; i < list->size(); ++i) {
                const Json& row = (*list)[i];
                const int item = row.is_object() ? intOf(row, "itemno", -1) : -1;
                if (item < 0 || item >= ApplicationController::ITEM_COUNT)
                    report.error(poses->file, "/sheets/0/list/" + std::to_string(i) + ".itemno",
                                 "a pose row needs an item number 0-49");
                posed.insert(item);
            }
    }
    for (int m : models)
        if (!posed.contains(m))
            report.warning("item " + std::to_string(m) + " has a 3D model but no pose row in \"" +
                           Entity_ItemPos::kPath + "\"; the model keeps its own pose");
    if (!index.find(ItemController::kLogoImage) &&
        !index.resources().spriteExists(ItemController::kLogoImage))
        report.error("no logo picture \"" + ItemController::kLogoImage + "\" for items without a picture");
    for (int i = 0; i < kItemsNamed; ++i) {
        const std::string path = ItemController::kItemImagePrefix + std::to_string(i);
        if (!index.resources().spriteExists(path))
            report.warning("item " + std::to_string(i) + " has no picture \"" + path +
                           "\"; the logo stands in");
    }
    for (const std::string& t : {ItemController::kItemCellTemplate, ItemController::kCakeCellTemplate})
        if (!index.find(t)) report.error("no bar cell template \"" + t + "\"");
}

[[maybe_unused]] const int kInventoryCheck = engine::ContentChecks::add(checkInventory);

}  // namespace

}  // namespace kissa
