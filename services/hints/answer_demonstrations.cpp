/*
 * Puts room objects into their solved state while an answer is open. BackUpObjectState finds the
 * objects, records their state and then changes them; RestoreObject writes the recorded state
 * back, so the backup has to run first. Most classes leave the recording to a KeptButtonColours or
 * KeptRotations member, while Answer42 does it by hand because it moves positions. Answer61
 * touches no object and only sets the page numbers.
 */
#include "services/hints/answer_demonstrations.h"

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/iro_awase.h"

namespace kissa {

KISSA_REGISTER(Answer8)
KISSA_REGISTER(Answer12)
KISSA_REGISTER(Answer23)
KISSA_REGISTER(Answer42)
KISSA_REGISTER(Answer47)
KISSA_REGISTER(Answer58)
KISSA_REGISTER(Answer61)

namespace {

constexpr const char* kShop = "ShopController";
constexpr const char* kCafe2F = "Cafe2FController";

// Names count from 1: "shop_regi_button" with count 9 gives "shop_regi_button1" to
// "shop_regi_button9".
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

}  // namespace

// ---------------------------------------------------------------- 8: register keys

void Answer8::BackUpObjectState() {
    m_Buttons.Keep(kShop, "NoBakeStaticObj/shop_regi_button_GRP", "shop_regi_button",
                   numbered("shop_regi_button", int(SOLVED_PATTERN.size())), Describe());
    // Runs after Keep, so the player's own colours are recorded before they are painted over.
    // Index i stands for the key numbered i + 1: SOLVED_PATTERN[4] is 1, so shop_regi_button5 gets
    // m_OnColor.
    for (size_t i = 0; i < SOLVED_PATTERN.size(); ++i)
        m_Buttons.Paint(i, SOLVED_PATTERN[i] ? m_OnColor : m_OffColor);
}

void Answer8::RestoreObject() {
    m_Buttons.Restore();
}

// ---------------------------------------------------------------- 12: pudding buttons

void Answer12::BackUpObjectState() {
    // The order of these names must match SOLVED_COLOURS, as both are used by index: entry 3 is
    // button2D and takes palette colour 5.
    m_Buttons.Keep(
        kShop, "shop_hondana_hako_futa/hondana_hako_buttonGRP", "shop_hondana_hako_futa/hondana_hako_button",
        {"hondana_hako_button1U", "hondana_hako_button1D", "hondana_hako_button2U", "hondana_hako_button2D",
         "hondana_hako_button3U", "hondana_hako_button3D", "hondana_hako_button4U", "hondana_hako_button4D"},
        Describe());
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    const ShikakeIroAwaseColor* palette = room ? room->getComponent<ShikakeIroAwaseColor>() : nullptr;
    // Without the palette the buttons stay kept but unpainted, and closing the answer still
    // restores them.
    if (!palette) {
        engine::Log::error(Describe() + ": no ShikakeIroAwaseColor on the object tagged \"RoomController\"");
        return;
    }
    for (size_t i = 0; i < SOLVED_COLOURS.size(); ++i) {
        // The cast turns a negative index into a huge one, so the single comparison below rejects
        // both ends; a part with no palette entry is left as it is.
        const size_t c = size_t(SOLVED_COLOURS[i]);
        if (c < palette->m_Color.size()) m_Buttons.Paint(i, palette->m_Color[c]);
    }
}

void Answer12::RestoreObject() {
    m_Buttons.Restore();
}

// ---------------------------------------------------------------- 23: the picture door

void Answer23::BackUpObjectState() {
    // The list holds one path, so the door is index 0.
    m_Door.Keep(kShop, {kJigsawPictureDoorPath}, Describe());
    m_Door.Set(0, kJigsawPictureDoorOpenEuler);
}

void Answer23::RestoreObject() {
    m_Door.Restore();
}

// ---------------------------------------------------------------- 42: oven knobs

void Answer42::BackUpObjectState() {
    engine::SceneObject* group = FindRoomObject(kCafe2F, "NoBakeStaticObj/cafe2f_oven_switchGRP", Describe());
    engine::SceneObject* sw = FindRoomObject(kCafe2F, "cafe2f_oven_switch", Describe());
    m_GroupObj = group ? group->handle() : engine::ObjectHandle();
    m_SwitchObj = sw ? sw->handle() : engine::ObjectHandle();
    // A missing object is recorded as an empty handle and false, and RestoreObject skips it.
    m_GroupActiveSelfBK = group && group->activeSelf();
    m_SwitchActiveSelfBK = sw && sw->activeSelf();
    for (size_t i = 0; i < m_OvenSwitchKoObj.size(); ++i) {
        const std::string name = "cafe2f_oven_switch" + std::to_string(i + 1);
        engine::SceneObject* knob = sw ? sw->findChild(name) : nullptr;
        // A knob is reported only when its parent exists; without the parent all five would be
        // missing for that one reason.
        if (sw && !knob) engine::Log::error(Describe() + ": no \"cafe2f_oven_switch/" + name + "\"");
        m_OvenSwitchKoObj[i] = knob ? knob->handle() : engine::ObjectHandle();
        if (!knob) continue;
        // The position is recorded before the move, and only y changes: knob 3 (i = 2) goes to y
        // 0.048 and keeps its own x and z.
        m_OvenSwitchKoPosBK[i] = knob->transform().localPosition();
        knob->transform().setLocalPosition(
            {m_OvenSwitchKoPosBK[i].x, m_KaitoYPos[i], m_OvenSwitchKoPosBK[i].z});
    }
    m_Kept = true;
}

void Answer42::RestoreObject() {
    // Each backup is restored at most once. A second call would otherwise write old positions over
    // anything moved since.
    if (!m_Kept) return;
    m_Kept = false;
    for (size_t i = 0; i < m_OvenSwitchKoObj.size(); ++i)
        if (engine::SceneObject* knob = m_OvenSwitchKoObj[i].get())
            knob->transform().setLocalPosition(m_OvenSwitchKoPosBK[i]);
    if (engine::SceneObject* g = m_GroupObj.get()) g->setActive(m_GroupActiveSelfBK);
    if (engine::SceneObject* s = m_SwitchObj.get()) s->setActive(m_SwitchActiveSelfBK);
}

// ---------------------------------------------------------------- 47: desk dials

void Answer47::BackUpObjectState() {
    m_DialObj.Keep(kCafe2F,
                   numbered("cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial", int(SOLVED_ANGLES.size())),
                   Describe());
    // Each dial gets a full set of angles, not a turn from where the player left it: dial 2 (i =
    // 1) is set to x -315 with y and z at 0.
    for (size_t i = 0; i < SOLVED_ANGLES.size(); ++i) m_DialObj.Set(i, {SOLVED_ANGLES[i], 0.f, 0.f});
}

void Answer47::RestoreObject() {
    m_DialObj.Restore();
}

// ---------------------------------------------------------------- 58: dice

void Answer58::BackUpObjectState() {
    const std::string at = "shop_saikoro_yukidaruma/shop_saikoro_";
    // The list order pairs each die with its entry in SOLVED_ANGLES: red2 is index 1 and is set to
    // y 90.
    m_SaikoroObj.Keep(
        kShop,
        {at + "red1", at + "red2", at + "green1", at + "green2", at + "orange", at + "blue1", at + "blue2"},
        Describe());
    for (size_t i = 0; i < SOLVED_ANGLES.size(); ++i) m_SaikoroObj.Set(i, {0.f, SOLVED_ANGLES[i], 0.f});
}

void Answer58::RestoreObject() {
    m_SaikoroObj.Restore();
}

// ---------------------------------------------------------------- 61: the cake

void Answer61::BackUpObjectState() {
    const int state = ApplicationController::itemInfo[size_t(Const::Item::CAKE)];
    // Every state but these two counts as holding the cake.
    const bool held = state != Const::ItemInfo::NO_ITEM && state != Const::ItemInfo::DELETE_ITEM;
    // Pages count from 0 here, so 1 is the second page. Both numbers get the same value, since the
    // start page is also the limit for paging back.
    m_PageNo = m_StartPageNo = held ? 1 : 0;
}

}  // namespace kissa
