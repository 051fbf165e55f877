#include "puzzles/iro_awase.h"

#include <string>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/input_mirror.h"
#include "puzzles/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeIroAwaseColor)
KISSA_REGISTER(ShikakeIroAwaseColor3)
KISSA_REGISTER(ShikakeIroAwaseLock)
KISSA_REGISTER(ShikakeIroAwasePushLock)
KISSA_REGISTER(ShikakeIroAwaseListLock)
KISSA_REGISTER(UnitShikakeIroAwase3)
KISSA_REGISTER(UnitShikakeIroAwase4)
KISSA_REGISTER(UnitShikakeIroAwase6)
KISSA_REGISTER(UnitShikakeIroAwase8)

using AC = ApplicationController;

UnitShikakeIroAwase3::UnitShikakeIroAwase3() : ShikakeIroAwasePushLock(3, AC::shikakeIroAwase3Pass) {}
UnitShikakeIroAwase4::UnitShikakeIroAwase4() : ShikakeIroAwasePushLock(4, AC::shikakeIroAwase4Pass) {}
UnitShikakeIroAwase6::UnitShikakeIroAwase6() : ShikakeIroAwaseListLock(6, AC::shikakeIroAwase6Pass) {}
UnitShikakeIroAwase8::UnitShikakeIroAwase8() : ShikakeIroAwaseListLock(8, AC::shikakeIroAwase8Pass) {}

namespace {

template <class Palette>
const std::vector<engine::Color32>* RoomPalette(const std::string& describe) {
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

const std::vector<engine::Color32>* UnitShikakeIroAwase3::FindPalette() const {
    return RoomPalette<ShikakeIroAwaseColor3>(Describe());
}

const std::vector<engine::Color32>* ShikakeIroAwaseListLock::FindPalette() const {
    return RoomPalette<ShikakeIroAwaseColor>(Describe());
}

// ---------------------------------------------------------------- the common rule

std::string ShikakeIroAwaseLock::PropsKey() const {
    std::string key = classInfo().name;
    for (const std::string& p : PartPaths()) key += "|" + p;
    return key;
}

void ShikakeIroAwaseLock::InitShikake() {
    const std::vector<std::string> paths = PartPaths();
    m_ButtonObj.clear();
    m_ButtonMaterial.clear();
    for (size_t i = 0; i < parts_; ++i) {
        engine::SceneObject* part = FindRoomObject(paths[i], "m_Button" + std::to_string(i + 1) + "Pass");
        engine::Renderer* r = PropRenderer(part);
        if (part && !r)
            engine::Log::error(Describe() + ": part " + part->path() + " has no renderer to colour");
        m_ButtonObj.emplace_back(part);
        m_ButtonMaterial.emplace_back(r);
    }
    const std::vector<engine::Color32>* palette = FindPalette();
    m_Palette = palette ? *palette : std::vector<engine::Color32>{};
    const int colours = int(m_Palette.size());
    if (palette && colours == 0)
        engine::Log::error(Describe() + ": the palette is empty: its parts cannot change colour");

    // An index beyond this palette (left by a lock of the kind with a longer one) is folded
    // back into it, so the colour shown is the index checked.
    if (colours > 0)
        for (size_t i = 0; i < input_.size(); ++i) {
            const int folded = WrapIndex(input_[i], colours);
            if (folded != input_[i]) {
                engine::Log::error(Describe() + ": input " + std::to_string(i) + " held " +
                                   std::to_string(input_[i]) + ", outside the palette of " +
                                   std::to_string(colours) + "; it is now " + std::to_string(folded));
                input_[i] = folded;
            }
        }
    for (size_t i = 0; i < parts_; ++i) PaintPart(i, input_[i]);

    engine::world().service<RoomInputMirrors>().Watch(
        PropsKey(), input_, m_ButtonObj,
        RoomInputMirrors::EachChanged(
            [renderers = m_ButtonMaterial, palette = m_Palette](size_t i, int value) {
                if (i < renderers.size() && !palette.empty())
                    PaintProp(renderers[i].get(), palette[size_t(WrapIndex(value, int(palette.size())))]);
            }));
}

void ShikakeIroAwaseLock::PaintPart(size_t index, int value) {
    if (index >= m_ButtonMaterial.size() || m_Palette.empty()) return;
    PaintProp(m_ButtonMaterial[index].get(), m_Palette[size_t(WrapIndex(value, int(m_Palette.size())))]);
}

void ShikakeIroAwaseLock::ButtonProc(int index) {
    if (index < 0 || size_t(index) >= parts_ || Busy()) return;
    PlayButtonTapSound();
    // The next colour, from the last (or anything beyond the palette) back to the first.
    int& value = input_[size_t(index)];
    value = value < 0 || value >= int(m_Palette.size()) - 1 ? 0 : value + 1;
    PaintPart(size_t(index), value);
    engine::world().service<RoomInputMirrors>().Seen(PropsKey(), size_t(index), value);
    PushPart(index);
}

bool ShikakeIroAwaseLock::CheckKaito() const {
    // A short answer is a content fault: never opens.
    if (m_Kaito.size() < parts_) return false;
    for (size_t k = 0; k < parts_; ++k)
        if (input_[k] != m_Kaito[k]) return false;
    return true;
}

void ShikakeIroAwaseLock::CheckSettings(std::vector<std::string>& faults,
                                        const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::vector<std::string> paths = PartPaths();
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i].empty()) faults.push_back("m_Button" + std::to_string(i + 1) + "Pass is empty");
    if (m_Kaito.size() < parts_)
        faults.push_back("m_Kaito has " + std::to_string(m_Kaito.size()) + " entries, " +
                         std::to_string(parts_) + " needed: the lock never opens");
    for (size_t k = 0; k < m_Kaito.size() && k < parts_; ++k) {
        const std::string at = "m_Kaito[" + std::to_string(k) + "] is " + std::to_string(m_Kaito[k]);
        if (m_Kaito[k] < 0)
            faults.push_back(at + ", not a colour index");
        else if (!m_Palette.empty() && m_Kaito[k] >= int(m_Palette.size()))
            faults.push_back(at + ", outside the palette of " + std::to_string(m_Palette.size()) +
                             " colours: the lock never opens");
    }
}

// ---------------------------------------------------------------- members 3 and 4

void ShikakeIroAwasePushLock::PushPart(int index) {
    if (!m_OnMoveButton) return;
    m_OnButton = true;
    PushMotion(m_ButtonObj[size_t(index)].get(), OsuHoko, m_MoveValue, HokoSet::Four,
               WhileAlive(this, [](ShikakeIroAwasePushLock& w) { w.m_OnButton = false; }));
}

void ShikakeIroAwasePushLock::CheckSettings(std::vector<std::string>& faults,
                                            const ShikakeContentContext& ctx) const {
    ShikakeIroAwaseLock::CheckSettings(faults, ctx);
    if (!ValidHoko(OsuHoko, HokoSet::Four))
        faults.push_back("OsuHoko " + std::to_string(int(OsuHoko)) + " is not a push direction (0 to 3)");
}

void UnitShikakeIroAwase4::CheckSettings(std::vector<std::string>& faults,
                                         const ShikakeContentContext& ctx) const {
    ShikakeIroAwasePushLock::CheckSettings(faults, ctx);
    if (m_Color.empty()) faults.push_back("m_Color is empty: the parts cannot change colour");
    // Before creation the palette in use is not taken yet; the own one is known already.
    if (m_Palette.empty())
        for (size_t k = 0; k < m_Kaito.size() && k < 4; ++k)
            if (!m_Color.empty() && m_Kaito[k] >= int(m_Color.size()))
                faults.push_back("m_Kaito[" + std::to_string(k) + "] is " + std::to_string(m_Kaito[k]) +
                                 ", outside the palette of " + std::to_string(m_Color.size()) +
                                 " colours: the lock never opens");
}

}  // namespace kissa
