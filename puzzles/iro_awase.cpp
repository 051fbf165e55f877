/*
 * Runs locks whose parts are room props that change colour when tapped. Creation finds the props,
 * copies a palette from the room or from the lock itself, brings the stored indices into its range
 * and paints the parts. A tap then advances one index, repaints that part and tells
 * RoomInputMirrors, and the check compares the indices with the answer. The input array is shared
 * by locks of a kind and outlasts a visit, so index and colour must change together. A separate
 * check compares palettes and answers across the whole content.
 */
#include "puzzles/iro_awase.h"

#include <map>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "engine/resources/content_tree.h"
#include "engine/resources/validator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeIroAwaseColor)
KISSA_REGISTER(ShikakeIroAwaseColor3)
KISSA_REGISTER(ShikakeIroAwaseLock)
KISSA_REGISTER(ShikakeIroAwasePushLock)

namespace {

// Null means there is no such component, which is logged here; an empty palette comes back as a
// valid pointer, so the caller can tell the two apart. The pointer leads into the room's
// component, so InitShikake copies the colours instead of keeping it.
template <class Palette>
const std::vector<engine::Color32>* RoomPaletteOf(const std::string& describe) {
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    Palette* p = room ? room->getComponent<Palette>() : nullptr;
    if (!p) {
        engine::Log::error(describe + ": no " + Palette::staticClass().name +
                           " on the object tagged \"RoomController\": its parts cannot change colour");
        return nullptr;
    }
    return &p->m_Color;
}

}  // namespace

// The default for kinds without colours of their own. The vector is static because a reference to
// it is returned.
const std::vector<engine::Color32>& ShikakeIroAwaseLock::OwnPalette() const {
    static const std::vector<engine::Color32> none;
    return none;
}

// A null RoomPalette() means the lock paints with its own colours. Any room class other than
// ShikakeIroAwaseColor3 is looked up as ShikakeIroAwaseColor, so a further palette class needs its
// own branch here.
const std::vector<engine::Color32>* ShikakeIroAwaseLock::FindPalette() const {
    const engine::ClassInfo* room = RoomPalette();
    if (!room) return &OwnPalette();
    if (room == &ShikakeIroAwaseColor3::staticClass())
        return RoomPaletteOf<ShikakeIroAwaseColor3>(Describe());
    return RoomPaletteOf<ShikakeIroAwaseColor>(Describe());
}

// ---------------------------------------------------------------- the common rule

std::string ShikakeIroAwaseLock::PropsKey() const {
    // Paths "a" and "b" give the class name followed by "|a|b". InitShikake registers under this
    // key and ButtonProc reports under it, so the paths must not change in between.
    std::string key = classInfo().name;
    for (const std::string& p : m_ButtonPass) key += "|" + p;
    return key;
}

void ShikakeIroAwaseLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    // A prop that is not found still takes its place as a null handle, so position i stays part i.
    // The setting names count from 1: part 0 is "m_Button1Pass".
    m_ButtonObj.clear();
    for (size_t i = 0; i < parts_ && i < m_ButtonPass.size(); ++i)
        m_ButtonObj.emplace_back(find.Room(m_ButtonPass[i], "m_Button" + std::to_string(i + 1) + "Pass"));
}

void ShikakeIroAwaseLock::InitShikake() {
    m_ButtonMaterial = PropRenderers(m_ButtonObj, Describe(), "part");
    const std::vector<engine::Color32>* palette = FindPalette();
    // A missing palette becomes an empty one, which PaintPart and the function registered below
    // both treat as nothing to paint. Only a palette that was found but has no colours is logged
    // here, as FindPalette has already logged a missing one.
    m_Palette = palette ? *palette : std::vector<engine::Color32>{};
    const int colours = int(m_Palette.size());
    if (palette && colours == 0)
        engine::Log::error(Describe() + ": the palette is empty: its parts cannot change colour");

    // An index beyond this palette (left by a lock of the kind with a longer one) is folded
    // back into it, so the colour shown is the index checked.
    if (colours > 0)
        for (size_t i = 0; i < input_.size(); ++i) {
            // The loop covers the whole shared array, not just this lock's parts, and writes the
            // folded value back, so the check reads the same index that is painted.
            const int folded = WrapIndex(input_[i], colours);
            if (folded != input_[i]) {
                engine::Log::error(Describe() + ": input " + std::to_string(i) + " held " +
                                   std::to_string(input_[i]) + ", outside the palette of " +
                                   std::to_string(colours) + "; it is now " + std::to_string(folded));
                input_[i] = folded;
            }
        }
    for (size_t i = 0; i < parts_; ++i) PaintPart(i, input_[i]);

    // The registration can outlast this widget, so the function captures copies of the renderers
    // and the palette rather than `this`. Registering comes after folding and painting, when props
    // and array already agree.
    engine::world().service<RoomInputMirrors>().Watch(
        PropsKey(), input_, m_ButtonObj,
        RoomInputMirrors::EachChanged(
            [renderers = m_ButtonMaterial, palette = m_Palette](size_t i, int value) {
                if (i < renderers.size() && !palette.empty())
                    PaintProp(renderers[i].get(), palette[size_t(WrapIndex(value, int(palette.size())))]);
            }));
}

// A part without a renderer, or a lock without a palette, is left unpainted; its index in input_
// is not touched.
void ShikakeIroAwaseLock::PaintPart(size_t index, int value) {
    if (index >= m_ButtonMaterial.size() || m_Palette.empty()) return;
    PaintProp(m_ButtonMaterial[index].get(), m_Palette[size_t(WrapIndex(value, int(m_Palette.size())))]);
}

void ShikakeIroAwaseLock::ButtonProc(int index) {
    if (index < 0 || size_t(index) >= parts_ || Busy()) return;
    PlayButtonTapSound();
    // The next colour, from the last (or anything beyond the palette) back to the first.
    int& value = input_[size_t(index)];
    // With 4 colours the index runs 0, 1, 2, 3, 0, and a stray 7 or -1 also goes to 0. The size is
    // cast to int before 1 is subtracted, so an empty palette gives -1 and the index simply
    // becomes 0 instead of the unsigned size wrapping round.
    value = value < 0 || value >= int(m_Palette.size()) - 1 ? 0 : value + 1;
    PaintPart(size_t(index), value);
    // Comes after the write and the repaint: it marks the change as already shown, so the mirror
    // does not take it for one made behind the lock's back.
    engine::world().service<RoomInputMirrors>().Seen(PropsKey(), size_t(index), value);
    PushPart(index);
}

// Only the first parts_ inputs are compared, and answer values beyond them are ignored. With 3
// parts, the answer {1, 2, 0, 3} matches the input {1, 2, 0}, while {1, 2} never matches.
bool ShikakeIroAwaseLock::CheckKaito() const {
    // A short answer is a content fault: never opens.
    return MatchesAnswer(input_.first(std::min(parts_, input_.size())), m_Answer, AnswerReading::EntryLength);
}

void ShikakeIroAwaseLock::CheckSettings(std::vector<std::string>& faults,
                                        const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    for (size_t i = 0; i < m_ButtonPass.size(); ++i)
        if (m_ButtonPass[i].empty()) faults.push_back("m_Button" + std::to_string(i + 1) + "Pass is empty");
    if (m_Answer.size() < parts_)
        faults.push_back("m_Kaito has " + std::to_string(m_Answer.size()) + " entries, " +
                         std::to_string(parts_) + " needed: the lock never opens");
    // m_Palette is filled on creation, so the upper bound is tested here only for a lock that has
    // been created. With 4 colours, 3 is the last valid index and 4 is reported.
    for (size_t k = 0; k < m_Answer.size() && k < parts_; ++k) {
        const std::string at = "m_Kaito[" + std::to_string(k) + "] is " + std::to_string(m_Answer[k]);
        if (m_Answer[k] < 0)
            faults.push_back(at + ", not a colour index");
        else if (!m_Palette.empty() && m_Answer[k] >= int(m_Palette.size()))
            faults.push_back(at + ", outside the palette of " + std::to_string(m_Palette.size()) +
                             " colours: the lock never opens");
    }
    // Locks painted from the room stop here, since their palette belongs to another object;
    // CheckIroAwaseContent compares their answers with it. For the others, the test for an empty
    // m_Palette further down keeps one bad index from being reported twice.
    if (RoomPalette()) return;
    const std::vector<engine::Color32>& own = OwnPalette();
    if (own.empty()) faults.push_back("m_Color is empty: the parts cannot change colour");
    // Before creation the palette in use is not taken yet; the own one is known already.
    if (m_Palette.empty() && !own.empty())
        for (size_t k = 0; k < m_Answer.size() && k < parts_; ++k)
            if (m_Answer[k] >= int(own.size()))
                faults.push_back("m_Kaito[" + std::to_string(k) + "] is " + std::to_string(m_Answer[k]) +
                                 ", outside the palette of " + std::to_string(own.size()) +
                                 " colours: the lock never opens");
}

// ---------------------------------------------------------------- members 3 and 4

void ShikakeIroAwasePushLock::PushPart(int index) {
    if (!m_OnMoveButton) return;
    // Set before the push starts: with no button object PushMotion runs the callback at once, and
    // setting the flag afterwards would leave it on for good. The callback goes through WhileAlive
    // because the tween can outlive the widget.
    m_OnButton = true;
    PushMotion(m_ButtonObj[size_t(index)].get(), OsuHoko, m_MoveValue, HokoSet::Four,
               WhileAlive(this, [](ShikakeIroAwasePushLock& w) { w.m_OnButton = false; }));
}

void ShikakeIroAwasePushLock::CheckSettings(std::vector<std::string>& faults,
                                            const ShikakeContentContext& ctx) const {
    ShikakeIroAwaseLock::CheckSettings(faults, ctx);
    // The direction set given here must stay the same as the one PushPart pushes with, or the
    // check would judge by other directions than the push uses.
    if (std::string f = HokoFault(OsuHoko, HokoSet::Four); !f.empty()) faults.push_back(f);
}

// ---------------------------------------------------------------- across the content

namespace {

// Every answer index must name a colour of the palette the lock paints with (the room's palette
// components), and the locks of a kind with palettes of their own, which share one input array,
// need palettes of one length.
void CheckIroAwaseContent(const engine::ContentIndex& index, engine::Report& report) {
    struct Found {
        const engine::ContentFile* file;
        std::string path;
        std::string type;
    };
    struct Palette {
        Found at;
        const engine::ClassInfo* cls;
        size_t colours;
    };
    // The decoded lock carries only its settings and is never created on a screen, so the checks
    // below use RoomPalette() and OwnPalette() rather than m_Palette.
    struct Lock {
        Found at;
        std::unique_ptr<ShikakeIroAwaseLock> lock;
    };
    std::vector<Palette> palettes;
    std::vector<Lock> locks;
    // Everything is gathered before anything is compared, because a palette may come later in the
    // content than a lock that uses it.
    engine::forEachComponent(index, [&](const engine::ContentFile& f, const engine::Json&,
                                        const engine::Json& c, const std::string& path) {
        const Found at{&f, path, engine::componentType(c)};
        if (auto p = engine::decodeComponent<ShikakeIroAwaseColor>(c))
            palettes.push_back({at, &ShikakeIroAwaseColor::staticClass(), p->m_Color.size()});
        if (auto p = engine::decodeComponent<ShikakeIroAwaseColor3>(c))
            palettes.push_back({at, &ShikakeIroAwaseColor3::staticClass(), p->m_Color.size()});
        if (auto l = engine::decodeComponent<ShikakeIroAwaseLock>(c)) locks.push_back({at, std::move(l)});
    });

    for (const Palette& p : palettes)
        if (p.colours == 0) report.error(p.at.file->file, p.at.path, p.at.type + ": m_Color is empty");
    for (const Lock& l : locks) {
        const engine::ClassInfo* cls = l.lock->RoomPalette();
        if (!cls) continue;
        bool any = false;
        // A lock is held against every palette of its class in the content, not just one room's.
        // With palettes of 3 and 5 colours, an answer index of 4 is reported once, for the shorter
        // one. Negative indices are left to CheckSettings.
        for (const Palette& p : palettes) {
            if (p.cls != cls) continue;
            any = true;
            const std::vector<int>& answer = l.lock->m_Answer;
            for (size_t k = 0; k < answer.size() && k < l.lock->Parts(); ++k)
                if (answer[k] >= int(p.colours))
                    report.error(l.at.file->file, l.at.path,
                                 l.at.type + ": m_Kaito[" + std::to_string(k) + "] is " +
                                     std::to_string(answer[k]) + ", outside the " +
                                     std::to_string(p.colours) + " colours of " + cls->name +
                                     ": the lock never opens");
        }
        if (!any)
            report.warning(l.at.file->file, l.at.path,
                           l.at.type + ": no " + cls->name + " in the content to colour its parts");
    }

    // Holds pointers into `locks`, which must not grow from here on.
    std::map<std::string, const Lock*> firstOfKind;
    for (const Lock& l : locks) {
        if (l.lock->RoomPalette()) continue;
        // emplace keeps the first lock of each type, and later ones are compared with that one
        // alone: lengths 4, 4, 5 give one error, at the third lock, while 5, 4, 4 give two.
        auto [first, fresh] = firstOfKind.emplace(l.at.type, &l);
        if (fresh) continue;
        const size_t was = first->second->lock->OwnPalette().size();
        const size_t here = l.lock->OwnPalette().size();
        if (here != was)
            report.error(l.at.file->file, l.at.path,
                         l.at.type + ": m_Color has " + std::to_string(here) + " colours, but the one at " +
                             first->second->at.file->file + ": " + first->second->at.path + " has " +
                             std::to_string(was) +
                             "; locks of this kind share their input and need palettes of one length");
    }
}

// Initialising this constant is what registers the check; its value is not read, hence
// maybe_unused.
[[maybe_unused]] const int kIroAwaseChecks = engine::ContentChecks::add(CheckIroAwaseContent);

}  // namespace

}  // namespace kissa
