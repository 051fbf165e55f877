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
#include "core/state/number_checks.h"
#include "engine/resources/content_tree.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {

using engine::Json;

// The items the game names: 0 to BLUE_BERRY.
constexpr int kItemsNamed = Const::Item::BLUE_BERRY + 1;

// The components as the game makes them from their settings (decodeComponent), so a setting left
// out is checked at the value the game uses.
struct Checker {
    const engine::ContentIndex& index;
    const engine::ContentFile& file;
    engine::Report& report;
    const std::set<int>& screens;
    // Filled by itemController across all components and read once the walk is over, when the pose
    // rows are compared.
    std::set<int>& models;  // items with a 3D model

    // A setting whose switch is off is not checked, since `used` carries that switch. A number
    // that CheckItemNumber refuses stops there; one it accepts is still warned about when it is
    // kItemsNamed or more, a slot with no named item behind it.
    void item(const std::string& w, const char* key, int i, bool used = true) {
        if (used && CheckItemNumber(report, file.file, engine::settingPath(w, key), i) && i >= kItemsNamed)
            report.warning(file.file, engine::settingPath(w, key),
                           "item number " + std::to_string(i) + " names no item");
    }
    void event(const std::string& w, const char* key, int e, bool used = true) {
        if (used) CheckEventNumber(report, file.file, engine::settingPath(w, key), e);
    }
    // An empty set means no numbered screen template was found, so there is nothing to compare
    // with and the check is skipped. With screens 1 and 2 known, a move to 7 is reported.
    void screen(const std::string& w, const char* key, int s, bool used = true) {
        if (!used || screens.empty() || screens.contains(s)) return;
        const std::string line = "screen " + std::to_string(s) + " has no template \"" +
                                 PanelWall::kScreenTemplatePrefix + std::to_string(s) + "\"";
        // In a whole game a move that leads nowhere is a dead end.
        if (engine::holdsWholeGame(index))
            report.error(file.file, engine::settingPath(w, key), line);
        else
            report.warning(file.file, engine::settingPath(w, key), line);
    }
    // An empty name is an error because a switched-on send would have nothing to send; an unknown
    // name only draws a warning.
    void answered(const std::string& w, const char* key, const std::string& msg, bool used = true) {
        if (!used) return;
        if (msg.empty())
            report.error(file.file, engine::settingPath(w, key), "no message named");
        else if (!engine::someClassAnswers(msg))
            report.warning(file.file, engine::settingPath(w, key), "no component answers \"" + msg + "\"");
    }

    void getItemButton(const GetItemButton& c, const std::string& w) {
        item(w, "m_ItemNo", c.m_ItemNo);
        event(w, "m_EventNo", c.m_EventNo, c.m_OnEvent);
        item(w, "m_UseItemNo", c.m_UseItemNo, c.m_OnUseItem);
        event(w, "m_EndEventNo", c.m_EndEventNo, c.m_OnEndEvent);
        event(w, "m_NotGetEventNo", c.m_NotGetEventNo, c.m_OnNotGetEvent);
        event(w, "m_DisableEventNo", c.m_DisableEventNo, c.m_OnDisableRaycast);
        event(w, "m_EnableEventNo", c.m_EnableEventNo, c.m_OnEnableEvent);
        answered(w, "m_SendMessage", c.m_SendMessage, c.m_OnSendMessage);
        screen(w, "m_MoveScreenNo", c.m_MoveScreenNo, c.m_OnMoveScreen);
    }
    void setItemButton(const SetItemButton& c, const std::string& w) {
        item(w, "m_ItemNo", c.m_ItemNo);
        event(w, "m_EventNo", c.m_EventNo);
        if (c.m_EventNo == 0)
            report.warning(file.file, engine::settingPath(w, "m_EventNo"),
                           "a put-on area with event 0 never acts");
        item(w, "m_ChangeItemNo", c.m_ChangeItemNo, c.m_ChangeItem);
        answered(w, "m_PlaySoundName", c.m_PlaySoundName, c.m_OnPlaySound);
        screen(w, "m_MoveScreenNo", c.m_MoveScreenNo, c.m_OnMoveScreen);
    }
    void useItemButton(const UseItemButton& c, const std::string& w) {
        item(w, "m_ItemNo", c.m_ItemNo);
        event(w, "m_DeleteCheckEventNo", c.m_DeleteCheckEventNo, c.m_OnDeleteCheckEvent);
        event(w, "m_EventNo", c.m_EventNo, c.m_OnEvent);
        event(w, "m_SkipEventNo", c.m_SkipEventNo, c.m_OnSkipEvent);
        answered(w, "m_SendMessage", c.m_SendMessage, c.m_OnSendMessage);
        answered(w, "m_SoundName", c.m_SoundName, c.m_OnLockSound);
        answered(w, "m_UseItemSoundName", c.m_UseItemSoundName, c.m_OnUseItemSound);
        screen(w, "m_MoveScreenNo", c.m_MoveScreenNo, c.m_OnMoveScreen);
    }
    // The key, the event and the screen have no switch, so their defaults are checked too when a
    // component leaves them out; only the message is optional.
    void useKeyButton(const UseKeyButton& c, const std::string& w) {
        item(w, "m_ItemKeyNo", c.m_ItemKeyNo);
        event(w, "m_UnlockEventNo", c.m_UnlockEventNo);
        answered(w, "m_SendMessage", c.m_SendMessage, c.m_OnSendMessage);
        screen(w, "m_UnlockScreenNo", c.m_UnlockScreenNo);
    }
    // Collects the item numbers that have a model, `written` being whether the content itself
    // holds the list.
    void itemController(const ItemController& c, const std::string& w, bool written) {
        if (!written) return;  // the default list names no model
        if (c.m_ItemPrefab.size() > size_t(ApplicationController::ITEM_COUNT))
            report.warning(
                file.file, engine::settingPath(w, "m_ItemPrefab"),
                "entries beyond item 49 are never used (" + std::to_string(c.m_ItemPrefab.size()) + ")");
        // The position in the list is the item number and an empty entry means no model: with
        // three entries of which just the middle one is filled, only 1 is added.
        for (size_t k = 0; k < c.m_ItemPrefab.size(); ++k)
            if (!c.m_ItemPrefab[k].empty()) models.insert(int(k));
    }

    // Tries the component as each type in turn and runs the checks of those that decode; `w` is
    // its place in the file and prefixes the reported settings.
    void component(const Json& c, const std::string& w) {
        if (auto x = engine::decodeComponent<GetItemButton>(c)) getItemButton(*x, w);
        if (auto x = engine::decodeComponent<SetItemButton>(c)) setItemButton(*x, w);
        if (auto x = engine::decodeComponent<UseItemButton>(c)) useItemButton(*x, w);
        if (auto x = engine::decodeComponent<UseKeyButton>(c)) useKeyButton(*x, w);
        if (auto x = engine::decodeComponent<AnimeItemKey>(c)) screen(w, "m_ScreenNo", x->m_ScreenNo);
        if (auto x = engine::decodeComponent<ItemImage>(c)) item(w, "m_ItemNo", x->m_ItemNo);
        if (auto x = engine::decodeComponent<AutoDispItemImage>(c)) item(w, "m_ItemNo", x->m_ItemNo);
        // Whether the list was written is asked of the raw JSON, because the decoded object cannot
        // tell a written list from the default one.
        if (auto x = engine::decodeComponent<ItemController>(c))
            itemController(*x, w, c.contains("m_ItemPrefab"));
    }
};

// The number after the screen prefix, or -1 when the name is not a screen's: a tail of 12 gives 12
// and 007 gives 7, while 12b, 1234 or an empty tail give -1.
int screenNumberOf(const std::string& resource) {
    const std::string& prefix = PanelWall::kScreenTemplatePrefix;
    if (resource.rfind(prefix, 0) != 0) return -1;
    const std::string digits = resource.substr(prefix.size());
    // At most three digits and nothing else, so std::stoi below can neither throw nor overflow.
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

// Runs in passes that depend on each other: screen numbers are gathered from all templates first,
// because a component may lead to a screen whose template comes later; the component walk then
// fills `models`; the sheets, pictures and cell templates come last.
void checkInventory(const engine::ContentIndex& index, engine::Report& report) {
    std::set<int> screens;
    const auto templates = index.ofKind(engine::ContentKind::Template);
    // The name alone makes a screen; a template that did not parse still counts.
    for (const engine::ContentFile* f : templates)
        if (int n = screenNumberOf(f->resource); n >= 0) screens.insert(n);
    bool usesItems = false;
    std::set<int> models;
    // One parsed template under Item/ is enough to demand the sheets and pictures below; the
    // component checks run either way.
    for (const engine::ContentFile* f : templates)
        if (f->parsed && f->resource.rfind("Item/", 0) == 0) usesItems = true;
    engine::forEachComponent(
        index, [&](const engine::ContentFile& f, const Json&, const Json& c, const std::string& w) {
            if (f.kind == engine::ContentKind::Template) Checker{index, f, report, screens, models}.component(c, w);
        });
    if (!usesItems) return;  // a content folder without an inventory

    // Bar sizes are read by row number: every item that can reach the bar needs its row.
    if (const engine::ContentFile* sizes = index.find(Entity_ItemSize::kPath)) {
        // A file of another kind under this path leaves the list null and counts as 0 rows, so it
        // is reported as too short and not as missing.
        const Json* list = sizes->kind == engine::ContentKind::Sheet
                               ? index.resources().sheetList(Entity_ItemSize::kPath)
                               : nullptr;
        const size_t rows = list ? list->size() : 0;
        // Row numbers start at 0, so the last item's number plus one rows are needed: for 38
        // items, 37 rows fail and 38 pass.
        if (rows < size_t(kItemsNamed))
            report.error(sizes->file, "/sheets/0/list",
                         std::to_string(rows) + " rows; items up to " + std::to_string(kItemsNamed - 1) +
                             " need one each, in item order");
    } else {
        report.error("no item size sheet \"" + Entity_ItemSize::kPath + "\"");
    }
    // A missing pose sheet is no error by itself; the set then stays empty and each model gets its
    // own warning below.
    std::set<int> posed;
    if (const engine::ContentFile* poses = index.find(Entity_ItemPos::kPath);
        poses && poses->kind == engine::ContentKind::Sheet) {
        // The rows as the game reads them.
        const auto rows = index.resources().sheetRows<Entity_ItemPos::Param>(Entity_ItemPos::kPath);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int item = rows[i].itemno;
            if (item < 0 || item >= ApplicationController::ITEM_COUNT)
                report.error(poses->file,
                             engine::settingPath("/sheets/0/list/" + std::to_string(i), "itemno"),
                             "a pose row needs an item number 0-49");
            posed.insert(item);
        }
    }
    // A set, so an item is reported once even when several controllers list a model for it.
    for (int m : models)
        if (!posed.contains(m))
            report.warning("item " + std::to_string(m) + " has a 3D model but no pose row in \"" +
                           Entity_ItemPos::kPath + "\"; the model keeps its own pose");
    // An error only when both lookups fail. It weighs more than a missing item picture, which is a
    // warning because this logo replaces it.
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

// Initialised for its effect: the call adds checkInventory to the content checks.
[[maybe_unused]] const int kInventoryCheck = engine::ContentChecks::add(checkInventory);

}  // namespace

}  // namespace kissa
