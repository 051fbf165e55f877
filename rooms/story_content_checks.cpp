/*
 * Models the game's screens from the parsed content and searches for screens that no step of the
 * story opens. loadScreens builds each screen's components, exits turns their settings, the flags
 * and the held items into target screens, and reachable walks from screen 100 again after each
 * flag of each stage. checkStory registers itself at start-up and reports missing script targets
 * first, unreachable screens second. StoryReachableScreens gives the walk's result without
 * reporting anything.
 */
#include "rooms/story_content_checks.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "core/inventory/get_item_button.h"
#include "core/inventory/set_item_button.h"
#include "core/inventory/use_item_button.h"
#include "core/inventory/use_key_button.h"
#include "core/navigation/back_button.h"
#include "core/navigation/panel_wall.h"
#include "core/navigation/screen_button.h"
#include "core/navigation/screen_controller.h"
#include "core/state/application_controller.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "puzzles/frame/shikake_frame.h"
#include "rooms/story_stages.h"

namespace kissa {

namespace {

constexpr int kStartScreen = 100;
using Flags = std::array<bool, ApplicationController::EVENT_COUNT>;

// A number outside the flag array reads as not set. A rule that waits for such a flag therefore
// stays closed, and one that is ended by it stays open.
bool isSet(const Flags& f, int e) {
    return e >= 0 && e < int(f.size()) && f[size_t(e)];
}

// Items in hand during a stage: given up to it and not used up before it. An item given and used
// within one stage counts as held for the whole stage, which is generous but never closes a way.
using Held = std::set<int>;

// "Screen/Screen123" -> 123; -1 for any other resource.
int screenOf(const std::string& resource) {
    const std::string& prefix = PanelWall::kScreenTemplatePrefix;
    // One to three characters must follow the prefix, which also keeps the number small enough for
    // stoi.
    if (resource.rfind(prefix, 0) != 0 || resource.size() == prefix.size() ||
        resource.size() > prefix.size() + 3)
        return -1;
    const std::string digits = resource.substr(prefix.size());
    // A leading zero is refused, so each screen has one spelling: "Screen/Screen012" gives -1.
    // Screen 0 is refused too, as 0 stands for no target in the walk.
    if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

// One screen's components as the game makes them from its compiled template (embedded lock
// templates included).
struct Screen {
    std::string file;
    // Owns the components. The controller below and the pointers from all() point into it, so they
    // are good only as long as this Screen lives.
    std::vector<std::unique_ptr<engine::Component>> parts;
    const ScreenController* controller = nullptr;

    // Also finds classes derived from T, since isA is asked and not the exact class; that test is
    // what makes the static_cast valid.
    template <class T>
    std::vector<const T*> all() const {
        std::vector<const T*> out;
        for (auto& p : parts)
            if (p->classInfo().isA(T::staticClass())) out.push_back(static_cast<const T*>(p.get()));
        return out;
    }
};

// Adds a node's own components before those of its children, an order that loadScreens relies on
// to find the controller. Each component is created on its own and given its settings by the
// appliers; classes that cannot be created are left out.
void collect(const engine::ProtoNode& node, Screen& s) {
    for (const engine::ProtoComponent& pc : node.components) {
        if (!pc.cls || !pc.cls->create) continue;
        std::unique_ptr<engine::Component> c = pc.cls->create();
        for (const engine::Applier& apply : pc.appliers) apply(c.get(), engine::InstCtx{});
        s.parts.push_back(std::move(c));
    }
    for (const engine::ProtoNode& child : node.children) collect(child, s);
}

std::map<int, Screen> loadScreens(const engine::ContentIndex& index) {
    std::map<int, Screen> screens;
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        const int n = screenOf(f->resource);
        if (n < 0 || !f->parsed) continue;
        auto proto = index.resources().loadTemplate(f->resource);
        if (!proto) continue;  // its errors are reported already
        Screen& s = screens[n];
        s.file = f->file;
        collect(proto->root, s);
        for (const engine::ProtoComponent& pc : proto->root.components)
            if (pc.cls && pc.cls->isA(ScreenController::staticClass())) {
                // The exact class is compared, and the root's components were collected first, so
                // the first match is the root's own even when a child has the same class. Only the
                // first controller on the root counts.
                for (auto& p : s.parts)
                    if (&p->classInfo() == pc.cls) {
                        s.controller = static_cast<const ScreenController*>(p.get());
                        break;
                    }
                break;
            }
    }
    return screens;
}

// Where the player can go from a screen with these flags set and these items in hand.
std::vector<int> exits(int here, const Screen& s, const Flags& f, const Held& held) {
    std::vector<int> out;
    if (const ScreenController* c = s.controller) {
        // A screen that moves on by itself, here or by the two switch rules below, offers nothing
        // else, so its arrows and buttons are not looked at. With an empty event list both all_of
        // and none_of are true, and the switch applies at once.
        if (c->m_OnMoveEndChangeScreen) return {c->m_OnMoveEndChangeScreenNo};
        if (c->m_OnSwitchScreen && std::all_of(c->m_OnSwitchEventNo.begin(), c->m_OnSwitchEventNo.end(),
                                               [&](int e) { return isSet(f, e); }))
            return {c->m_OnSwitchScreenNo};
        if (c->m_OnSwitchScreenBeforeEvent &&
            std::none_of(c->m_OnSwitchBeforeEventNo.begin(), c->m_OnSwitchBeforeEventNo.end(),
                         [&](int e) { return isSet(f, e); }))
            return {c->m_OnSwitchBeforeEventScreenNo};
        out.push_back(c->m_LeftScreenNo);
        out.push_back(c->m_RightScreenNo);
        out.push_back(c->m_OnEventBack && isSet(f, c->m_EventNo) ? c->m_EventBackScreenNo
                                                                 : c->m_BackScreenNo);
    }
    for (const ScreenButton* b : s.all<ScreenButton>()) {
        if (b->m_OnEnableEvent && !isSet(f, b->m_EnableEventNo)) continue;
        if (b->m_OnDisableEvent && isSet(f, b->m_DisableEventNo)) continue;
        // Open only between two flags: the first is set and the second is not yet.
        if (b->m_OnEnableMultiEvent &&
            !(isSet(f, b->m_EnableMultiEventFromNo) && !isSet(f, b->m_EnableMultiEventToNo)))
            continue;
        if (b->m_OnNoMoveScreenForEvent && isSet(f, b->m_NoMoveEventNo)) continue;
        if (b->m_OnEndEvent && !isSet(f, b->m_EndEventNo)) continue;
        if (b->m_OnUseItem && !held.contains(b->m_UseItemNo)) continue;
        // Added beside the ordinary target below and not instead of it, because held is generous
        // and the player may be without the item.
        if (b->m_OnChangeScreenForItem && held.contains(b->m_ItemNo)) out.push_back(b->m_UseItemScreenNo);
        // The highest numbered rule wins. With the flags of rules 1 and 2 both set, the button
        // leads to m_ChangeScreenNo2 only.
        if (b->m_OnChangeScreenForEvent3 && isSet(f, b->m_ChangeScreenEventNo3))
            out.push_back(b->m_ChangeScreenNo3);
        else if (b->m_OnChangeScreenForEvent2 && isSet(f, b->m_ChangeScreenEventNo2))
            out.push_back(b->m_ChangeScreenNo2);
        else if (b->m_OnChangeScreenForEvent && isSet(f, b->m_ChangeScreenEventNo))
            out.push_back(b->m_ChangeScreenNo);
        else
            out.push_back(b->m_ScreenNo);
    }
    for (const BackButton* b : s.all<BackButton>())
        out.push_back(b->m_UseEvent && isSet(f, b->m_EventNo) ? b->m_EventScreenNo : b->m_ScreenNo);
    // A lock counts as solved whenever its screen is reached; no flag or item is asked for.
    for (const ShikakeFrame* l : s.all<ShikakeFrame>())
        if (l->m_OnMoveScreenAfterUnlock) out.push_back(l->m_MoveScreenNo);
    for (const UseItemButton* u : s.all<UseItemButton>())
        if (u->m_OnMoveScreen && held.contains(u->m_ItemNo) && !(u->m_OnEvent && isSet(f, u->m_EventNo)))
            out.push_back(u->m_MoveScreenNo);
    for (const GetItemButton* g : s.all<GetItemButton>())
        if (g->m_OnMoveScreen) out.push_back(g->m_MoveScreenNo);
    for (const SetItemButton* g : s.all<SetItemButton>())
        if (g->m_OnMoveScreen) out.push_back(g->m_MoveScreenNo);
    for (const UseKeyButton* k : s.all<UseKeyButton>())
        if (held.contains(k->m_ItemKeyNo)) out.push_back(k->m_UnlockScreenNo);
    // Scripted moves are tied to the screen's number and not to a component, which is why the
    // number is passed in. A needs of 0 means no condition.
    for (const ScriptedMove& m : ScriptedScreenMoves())
        if (m.from == here && (m.needs == 0 || isSet(f, m.needs)))
            out.insert(out.end(), m.to.begin(), m.to.end());
    return out;
}

std::map<int, int> reachable(const std::map<int, Screen>& screens) {
    std::map<int, int> firstStage;
    if (!screens.contains(kStartScreen)) return firstStage;
    // Each walk starts afresh from 100, since a new flag can close ways as well as open them.
    auto walk = [&](const Flags& f, const Held& held, int stage) {
        std::set<int> seen{kStartScreen};
        std::deque<int> todo{kStartScreen};
        while (!todo.empty()) {
            const int here = todo.front();
            todo.pop_front();
            // emplace keeps an existing entry, and stages are walked in rising order, so the first
            // stage stays on record.
            firstStage.emplace(here, stage);
            // Marking a screen as seen when it is queued ends loops, such as a way in and back.
            // The contains test also keeps screens.at from throwing.
            for (int to : exits(here, screens.at(here), f, held))
                if (to != 0 && screens.contains(to) && seen.insert(to).second) todo.push_back(to);
        }
    };
    Flags f{};
    Held held;
    walk(f, held, 0);
    const StoryStage* before = nullptr;
    for (const StoryStage& stage : StoryStages()) {
        // Used items go only when the next stage begins. CARD_KEY, given in stage 5 and used in 6,
        // is held all through 6 and gone in 7.
        if (before)
            for (int item : before->used) held.erase(item);
        held.insert(stage.given.begin(), stage.given.end());
        walk(f, held, stage.number);
        // One walk per flag, because a screen may be open only between two flags of a stage. Stage
        // 8 with its six flags is walked seven times, once before the first.
        for (int e : stage.flags) {
            if (e >= 0 && e < int(f.size())) f[size_t(e)] = true;
            walk(f, held, stage.number);
        }
        before = &stage;
    }
    return firstStage;
}

// Every screen a room script leads to (the screens' and locks' own settings are checked where
// those are).
void checkTargets(const std::map<int, Screen>& screens, engine::Report& report) {
    for (const auto& [n, s] : screens) {
        auto need = [&](int to, const std::string& what) {
            if (to != 0 && !screens.contains(to))
                report.error(s.file + ": " + what + " " + std::to_string(to) + ", which has no template \"" +
                             PanelWall::kScreenTemplatePrefix + std::to_string(to) + "\"");
        };
        for (const ScriptedMove& m : ScriptedScreenMoves())
            if (m.from == n)
                for (int to : m.to) need(to, "the room scripts move from this screen to screen");
    }
}

void checkStory(const engine::ContentIndex& index, engine::Report& report) {
    // Content that holds only part of the game would lack screens by design, so it is not judged.
    if (!engine::holdsWholeGame(index)) return;
    const std::map<int, Screen> screens = loadScreens(index);
    if (screens.empty()) return;
    // Without the start screen the walk would be empty and every screen would be reported; one
    // error says it instead.
    if (!screens.contains(kStartScreen)) {
        report.error(index.root() + ": no start screen \"" + PanelWall::kScreenTemplatePrefix +
                     std::to_string(kStartScreen) + "\"");
        return;
    }
    checkTargets(screens, report);
    const std::map<int, int> open = reachable(screens);
    for (const auto& [n, s] : screens)
        if (!open.contains(n))
            report.error(s.file + ": screen " + std::to_string(n) +
                         " cannot be reached from screen 100 at any step of the story (stages 1 to " +
                         std::to_string(STORY_STAGE_COUNT) + " solved in order)");
}

// The constant exists for its initialiser, which adds the check during static initialisation
// without a call from elsewhere.
[[maybe_unused]] const int kStoryCheck = engine::ContentChecks::add(checkStory);

}  // namespace

std::map<int, int> StoryReachableScreens(const engine::ContentIndex& index) {
    return reachable(loadScreens(index));
}

}  // namespace kissa
