/*
 * Checks the hint and answer templates of the content and registers itself to run with the other
 * content checks. checkWalkthroughs makes three passes: it builds and inspects each walkthrough
 * template by itself, then works out which hint numbers need a walkthrough and looks for their
 * templates, and last compares the solved states that some answers show with the settings of the
 * matching locks. The passes share nothing but the content index and the report. A missing
 * walkthrough is an error or only a warning depending on whether the screens of its story stage
 * exist, which the stage table at the top decides.
 */
#include "services/hints/hint_content_checks.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/navigation/set_camera_pos.h"
#include "engine/scene/class_info.h"
#include "engine/resources/content_tree.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "rooms/story_stages.h"
#include "services/hints/answer_base.h"
#include "services/hints/answer_demonstrations.h"
#include "services/hints/hint_base.h"
#include "services/hints/hint_board.h"
#include "services/hints/hint_choice.h"
#include "services/hints/hint_subclasses.h"

namespace kissa {

// The result refers to static storage, so callers may keep the reference. Row k - 1 holds stage k:
// stage 4 reads the fourth row, {101, 105}. A stage count raised without a new row would still
// compile and leave that stage an empty list, which checkNeeded takes as a stage whose screens all
// exist.
const std::vector<int>& WalkthroughStageScreens(int stage) {
    // The screens of the story's hint pages, stage by stage.
    static const std::array<std::vector<int>, STORY_STAGE_COUNT> screens{{
        {100, 110, 111, 112},
        {120, 125, 130, 131},
        {110, 119, 601, 185, 186},
        {101, 105},
        {186, 187, 600, 610, 612},
        {102, 510},
        {521, 525},
        {602, 680, 681},
        {602, 685, 687, 705},
        {710, 740, 741, 742, 743},
        {710, 730},
        {710, 716, 901, 902, 721, 722},
        {710},
        {730, 736, 711, 750},
        {711, 760},
        {523, 535, 102, 415, 416},
        {711, 764, 420, 520, 422, 763, 765},
        {710, 713, 901, 935, 702, 703, 800, 804, 825, 826},
        {711, 767},
        {714, 828},
        {800, 815, 810, 811},
        {800, 810, 850, 851},
        {714, 840},
        {851, 800, 120, 150, 151},
        {830, 840, 902, 970},
        {830, 840, 901, 920},
        {830, 840, 902, 960},
        {830, 840, 901, 910},
        {902, 973, 901, 923, 963, 913},
        {741, 744, 521, 560, 564},
        {560},
        {600, 620},
        {600, 625, 626},
    }};
    static const std::vector<int> none;
    // Stage 0, which WalkthroughStage can give for a number outside the story, lands here on the
    // empty list instead of indexing at -1.
    return stage >= 1 && stage <= STORY_STAGE_COUNT ? screens[size_t(stage - 1)] : none;
}

// Number 0 is no flag, so it is mapped by hand to the last stage and never reaches StageOfFlag.
int WalkthroughStage(int hintNo) {
    return hintNo == 0 ? STORY_STAGE_COUNT : StageOfFlag(hintNo);
}

namespace {

using engine::Json;

constexpr const char* kHintPrefix = "Hint/Hint";
constexpr const char* kAnswerPrefix = "Answer/Answer";

// "Hint/Hint12" -> 12; -1 for a resource of another shape.
int numberOf(const std::string& resource, const std::string& prefix) {
    // Two failures are kept apart. -2 means the resource is no numbered walkthrough, and the
    // caller skips it; -1 means prefix and digits are there but the number is not allowed, which
    // gets reported. "Hint/Hint12" gives 12, "Hint/HintBoard" gives -2, "Hint/Hint012" and
    // "Hint/Hint150" give -1.
    if (resource.rfind(prefix, 0) != 0 || resource.size() == prefix.size()) return -2;
    const std::string digits = resource.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return -2;
    // The length is tested before std::stoi, so a long run of digits cannot overflow and throw. A
    // single "0" passes, because it is the number of the cleared game's hint.
    if (digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return -1;
    const int n = std::stoi(digits);
    return n < 150 ? n : -1;
}

// The class a walkthrough of this number must have, when it is not the plain one.
const engine::ClassInfo* ownClass(bool hint, int n) {
    // Both tables are built on the first call, not during static initialisation. A new subclass
    // for one number needs an entry here, or checkWalkthrough reports its template for not having
    // the plain root class.
    static const std::map<int, const engine::ClassInfo*> hints{{23, &Hint23::staticClass()},
                                                               {54, &Hint54::staticClass()}};
    static const std::map<int, const engine::ClassInfo*> answers{
        {8, &Answer8::staticClass()},   {12, &Answer12::staticClass()}, {23, &Answer23::staticClass()},
        {42, &Answer42::staticClass()}, {47, &Answer47::staticClass()}, {58, &Answer58::staticClass()},
        {61, &Answer61::staticClass()}};
    const auto& table = hint ? hints : answers;
    auto it = table.find(n);
    return it == table.end() ? nullptr : it->second;
}

// Collects the screen numbers of the first sheet in the camera table. A table that is missing,
// unparsed or of another shape gives an empty set instead of its own error; each page of each
// walkthrough is then reported as having no camera row.
std::set<int> cameraRows(const engine::ContentIndex& index) {
    std::set<int> rows;
    const engine::ContentFile* table = index.find(SetCameraPos::kCameraTable);
    if (!table || !table->parsed || !table->doc.is_object()) return rows;
    auto found = table->doc.find("sheets");
    if (found == table->doc.end()) return rows;
    const Json& sheets = *found;
    // The key is tested before sheets[0]["list"] is read, because operator[] on a const Json
    // object may not be used with a key that is absent.
    if (!sheets.is_array() || sheets.empty() || !sheets[0].is_object() || !sheets[0].contains("list"))
        return rows;
    const Json& list = sheets[0]["list"];
    if (!list.is_array()) return rows;
    for (const Json& row : list)
        if (row.is_object() && row.contains("screen") && row["screen"].is_number_integer())
            rows.insert(row["screen"].get<int>());
    return rows;
}

// The numbers of the screens that exist as templates, taken from resource names alone:
// "Screen/Screen101" adds 101, while a name with anything but one to three digits after the prefix
// is passed over. checkNeeded uses the set to tell which stages are built.
std::set<int> screenTemplates(const engine::ContentIndex& index) {
    std::set<int> screens;
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        const std::string prefix = "Screen/Screen";
        if (f->resource.rfind(prefix, 0) != 0) continue;
        const std::string digits = f->resource.substr(prefix.size());
        if (!digits.empty() && digits.size() <= 3 &&
            digits.find_first_not_of("0123456789") == std::string::npos)
            screens.insert(std::stoi(digits));
    }
    return screens;
}

// Walks every component of every screen template.
template <class F>
void forEachScreenComponent(const engine::ContentIndex& index, F fn) {
    // Carries the file and the callback through the recursion, so that node only needs the JSON
    // node and its path. The callback runs for a node's own components before its children, with a
    // path such as "/children/0/components/2" that the report can point to.
    struct Walk {
        const engine::ContentFile& file;
        F& fn;
        void node(const Json& n, const std::string& at) {
            if (!n.is_object()) return;
            if (auto comps = n.find("components"); comps != n.end() && comps->is_array())
                for (size_t i = 0; i < comps->size(); ++i)
                    if ((*comps)[i].is_object())
                        fn(file, (*comps)[i], at + "/components/" + std::to_string(i));
            if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
                for (size_t i = 0; i < kids->size(); ++i)
                    node((*kids)[i], at + "/children/" + std::to_string(i));
        }
    };
    // Starts at the document root with an empty path. The prefix alone decides here, so a screen
    // template whose name goes on with letters is walked too, unlike in screenTemplates.
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template))
        if (f->parsed && f->resource.rfind("Screen/Screen", 0) == 0) Walk{*f, fn}.node(f->doc, "");
}

// A lock's hint gate as the content writes it ("m_OnHint", "m_HintNo": one number or a list).
std::vector<int> hintGate(const Json& comp) {
    // The gate counts only when m_OnHint is written and true. Numbers left in m_HintNo under a
    // switched-off gate are ignored and so ask for no walkthrough.
    auto on = comp.find("m_OnHint");
    if (on == comp.end() || !on->is_boolean() || !on->get<bool>()) return {};
    auto h = comp.find("m_HintNo");
    if (h == comp.end()) return {};
    if (h->is_number_integer()) return {h->get<int>()};
    std::vector<int> out;
    if (h->is_array())
        for (const Json& v : *h)
            if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

// A component without an integer m_EventNo gives -1, which matches none of the event numbers
// checkDemonstrations tests.
int eventOf(const Json& comp) {
    auto e = comp.find("m_EventNo");
    return e != comp.end() && e->is_number_integer() ? e->get<int>() : -1;
}

// An absent key and a value that is no array both give an empty list. Entries that are not numbers
// are dropped, which moves the later ones forward, so such a list no longer lines up by index with
// the content.
template <class T>
std::vector<T> listOf(const Json& comp, const char* key) {
    std::vector<T> out;
    auto it = comp.find(key);
    if (it == comp.end() || !it->is_array()) return out;
    for (const Json& v : *it)
        if (v.is_number()) out.push_back(v.get<T>());
    return out;
}

std::string joined(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
    return s;
}

// ---------------------------------------------------------------- one walkthrough template

void checkWalkthrough(const engine::ContentIndex& index, const engine::ContentFile& f, bool hint, int n,
                      const std::set<int>& rows, engine::Report& report) {
    // A bad number ends the check here: neither the class table nor the answer's name could be
    // looked up with it.
    if (n == -1) {
        report.error(f.file +
                     ": a walkthrough is named by a hint number from 0 to 149 without leading zeros");
        return;
    }
    if (!index.resources().templateExists(f.resource)) return;
    // This makes a real object in the world, because ContentFaults searches live children. Each
    // way out below this point has to destroy it again, or the object stays in the world for the
    // checks that follow.
    engine::SceneObject* root = index.resources().instantiate(f.resource);
    if (!root) return;  // its own errors are reported by the loader
    const engine::ClassInfo& base = hint ? HintBase::staticClass() : AnswerBase::staticClass();
    PageWalker* walker = nullptr;
    // The cast is sound only because isA has just confirmed the class. If several components
    // match, the last one is used.
    for (const auto& c : root->components())
        if (c->classInfo().isA(base)) walker = static_cast<PageWalker*>(c.get());
    if (!walker) {
        report.error(f.file, "/components", std::string("the root has no ") + base.name);
        engine::world().destroy(root);
        return;
    }
    const engine::ClassInfo* own = ownClass(hint, n);
    const engine::ClassInfo& has = walker->classInfo();
    // Classes are compared by the address of their ClassInfo, so the root must be exactly the
    // listed class; a class derived from it is reported as well. Answer number 8, for example,
    // accepts Answer8 and nothing else.
    if (own && &has != own)
        report.error(f.file, "/components",
                     std::string("walkthrough ") + std::to_string(n) + " needs " + own->name +
                         " at its root, not " + has.name);
    // The reverse rule: a number without an entry in ownClass must use HintBase or AnswerBase
    // itself. This catches a special walkthrough copied to another number, where it would act on
    // the wrong part of the room.
    if (!own && &has != &base)
        report.error(f.file, "/components",
                     has.name + " is the root of its own walkthrough number only, not of " +
                         std::to_string(n) + ": use " + base.name);
    for (const std::string& fault : walker->ContentFaults()) report.error(f.file + ": " + fault);
    for (int screen : walker->m_ScreenNo)
        if (!rows.contains(screen))
            report.error(f.file, "/components/m_ScreenNo",
                         "screen " + std::to_string(screen) + " has no row in the camera table");
    // The hint test comes first, as the cast to HintBase holds only when the base looked for above
    // was HintBase.
    if (hint && static_cast<HintBase*>(walker)->m_OnAnswer && !index.find(kAnswerPrefix + std::to_string(n)))
        report.error(f.file, "/components/m_OnAnswer",
                     std::string("the answer button opens \"") + kAnswerPrefix + std::to_string(n) +
                         "\", which does not exist");
    engine::world().destroy(root);
}

// ---------------------------------------------------------------- the numbers that need walkthroughs

// Whether some template's root is a hint board: content without one (a fixture, a part of the
// game) needs no walkthroughs.
bool hasHintBoard(const engine::ContentIndex& index) {
    // Only the components at the root of each template are looked at; a board nested deeper does
    // not count. Unparsed files are skipped because their document cannot be relied on.
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        if (!f->parsed) continue;
        if (auto comps = f->doc.find("components"); comps != f->doc.end() && comps->is_array())
            for (const Json& c : *comps)
                if (engine::componentType(c) == HintBoard::staticClass().name) return true;
    }
    return false;
}

void checkNeeded(const engine::ContentIndex& index, engine::Report& report) {
    if (!hasHintBoard(index)) return;
    // emplace keeps the first entry for a number, so the order of the calls below decides who is
    // named in the message: the hint order wins over a lock's gate, and among gates the first one
    // walked wins. The map also reports each number just once.
    std::map<int, std::string> needed;  // number -> who names it
    for (int e : HintJunbanTable())
        if (e != 0) needed.emplace(e, "the hint order");
    needed.emplace(0, "the hint of a cleared game");
    forEachScreenComponent(index, [&](const engine::ContentFile& f, const Json& comp, const std::string& at) {
        // Zero and numbers outside 1 to 149 in a gate are left out, since no walkthrough template
        // could carry them as a gate's hint.
        for (int e : hintGate(comp))
            if (e > 0 && e < 150) needed.emplace(e, f.file + ": " + at + " (its hint gate)");
    });
    const std::set<int> screens = screenTemplates(index);
    std::map<int, std::vector<int>> waiting;  // stage -> hint numbers whose walkthroughs may come later
    for (const auto& [n, who] : needed) {
        std::vector<std::string> missing;
        missing.push_back(kHintPrefix + std::to_string(n));
        if (n != 0) missing.push_back(kAnswerPrefix + std::to_string(n));
        // Starts from the names the number should have and removes those the index knows, so what
        // is left is what is missing. For 12 these are "Hint/Hint12" and "Answer/Answer12"; for 0
        // the hint alone.
        std::erase_if(missing, [&](const std::string& r) { return index.find(r) != nullptr; });
        if (missing.empty()) continue;
        const int stage = WalkthroughStage(n);
        bool built = true;
        for (int s : WalkthroughStageScreens(stage)) built = built && screens.contains(s);
        // Example: stage 4 shows screens 101 and 105. While 105 has no template, its missing hints
        // are gathered in waiting and end in one warning that names 105; once both screens exist,
        // each missing template is an error. A number of stage 0 has no screens to wait for and is
        // an error at once.
        if (stage != 0 && !built) {
            waiting[stage].push_back(n);
            continue;
        }
        for (const std::string& r : missing)
            report.error("no walkthrough \"" + r + "\" for hint " + std::to_string(n) + ", named by " + who);
    }
    // The rest come with their rooms: one line per stage.
    for (const auto& [stage, numbers] : waiting) {
        std::vector<int> notYet;
        for (int s : WalkthroughStageScreens(stage))
            if (!screens.contains(s)) notYet.push_back(s);
        report.warning("stage " + std::to_string(stage) + " has no walkthroughs yet for hints " +
                       joined(numbers) +
                       "; they are needed once these screens of it exist: " + joined(notYet));
    }
}

// ---------------------------------------------------------------- demonstrations against their locks

void checkDemonstrations(const engine::ContentIndex& index, engine::Report& report) {
    // Each block below picks one lock by its component type together with its event number,
    // because the same type may serve other locks whose solution the answer does not show.
    forEachScreenComponent(index, [&](const engine::ContentFile& f, const Json& comp, const std::string& at) {
        const std::string type = engine::componentType(comp);
        const int event = eventOf(comp);
        auto fault = [&](const std::string& what) { report.error(f.file, at, type + ": " + what); };
        if (type == "UnitShikakeButtonOshiColor9" && event == 8) {
            const auto kaito = listOf<int>(comp, "m_Kaito");
            if (kaito != std::vector<int>(Answer8::SOLVED_PATTERN.begin(), Answer8::SOLVED_PATTERN.end()))
                fault("m_Kaito [" + joined(kaito) + "] is not the pattern Answer8 shows");
            const auto on = listOf<int>(comp, "m_OnColor"), off = listOf<int>(comp, "m_OffColor");
            const auto& c1 = Answer8::m_OnColor;
            const auto& c0 = Answer8::m_OffColor;
            // A colour that the content does not write is not compared; only a written one has to
            // equal the answer's four channels in the order r, g, b, a.
            if (!on.empty() && on != std::vector<int>{c1.r, c1.g, c1.b, c1.a})
                fault("m_OnColor is not the on colour Answer8 shows");
            if (!off.empty() && off != std::vector<int>{c0.r, c0.g, c0.b, c0.a})
                fault("m_OffColor is not the off colour Answer8 shows");
        }
        if (type == "UnitShikakeIroAwase8" && event == 12) {
            const auto kaito = listOf<int>(comp, "m_Kaito");
            if (kaito != std::vector<int>(Answer12::SOLVED_COLOURS.begin(), Answer12::SOLVED_COLOURS.end()))
                fault("m_Kaito [" + joined(kaito) + "] is not the colours Answer12 shows");
        }
        if (type == "UnitShikakeTakasaObj5" && event == 42) {
            const auto ango = listOf<int>(comp, "m_Ango");
            const auto pos = listOf<float>(comp, "m_TakasaPos");
            // m_Ango holds indices into m_TakasaPos, one for each knob. With m_Ango {2, 0} and
            // m_TakasaPos {0.1, 0.2, 0.3} the heights are 0.3 and 0.1, and these must match
            // m_KaitoYPos entry by entry. The sizes are compared first, so the loop never reads
            // past the end of m_KaitoYPos.
            bool same = ango.size() == Answer42::m_KaitoYPos.size();
            for (size_t i = 0; same && i < ango.size(); ++i)
                same = ango[i] >= 0 && size_t(ango[i]) < pos.size() &&
                       std::abs(pos[size_t(ango[i])] - Answer42::m_KaitoYPos[i]) < 1e-4f;
            if (!same) fault("m_Ango over m_TakasaPos gives other heights than the knobs Answer42 shows");
        }
    });
}

void checkWalkthroughs(const engine::ContentIndex& index, engine::Report& report) {
    // Read once here and handed to each template's check, so the camera table is not parsed anew
    // for each walkthrough.
    const std::set<int> rows = cameraRows(index);
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        if (!f->parsed) continue;
        for (bool hint : {true, false}) {
            const int n = numberOf(f->resource, hint ? kHintPrefix : kAnswerPrefix);
            // A template matches at most one of the two prefixes. -2 drops everything that is no
            // walkthrough, while -1 goes on so that checkWalkthrough can report the bad number.
            if (n != -2) checkWalkthrough(index, *f, hint, n, rows, report);
        }
    }
    checkNeeded(index, report);
    checkDemonstrations(index, report);
}

// The check is registered as a side effect of initialising this constant; its value is never read,
// hence maybe_unused.
[[maybe_unused]] const int kWalkthroughChecks = engine::ContentChecks::add(checkWalkthroughs);

}  // namespace

}  // namespace kissa
