#pragma once
// Colour-match locks: each tap on a part of a room object steps that part to the next
// colour of a palette, from the last back to the first. The colour index of every part is
// the kind's shared input array, so the parts keep their colours between visits; OK
// compares the indices with the answer. A wrong OK only plays the lock sound.
// The kinds (ColourMatch, declared below) differ in their parts, palette, push and hint gate.
// When created a widget folds any stored index outside its palette back into it and
// paints every part from the array, so the lock shows what it will check; the parts then
// stay bound to the array (RoomInputMirrors) and follow it through room rebuilds.
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

// The shared palette on the room object tagged "RoomController": entry k colours index k.
// The room scripts and the hint pages read it too.
class ShikakeIroAwaseColor : public engine::Component {
    KISSA_COMPONENT(ShikakeIroAwaseColor, engine::Component)
public:
    std::vector<engine::Color32> m_Color = std::vector<engine::Color32>(6, engine::Color32{0, 0, 0, 0});

    static void bind(engine::Binder<ShikakeIroAwaseColor>& b) {
        b.setting("m_Color", &ShikakeIroAwaseColor::m_Color);
    }
};

// The palette of the three-part lock, on the same room object.
class ShikakeIroAwaseColor3 : public engine::Component {
    KISSA_COMPONENT(ShikakeIroAwaseColor3, engine::Component)
public:
    std::vector<engine::Color32> m_Color = std::vector<engine::Color32>(3, engine::Color32{0, 0, 0, 0});

    static void bind(engine::Binder<ShikakeIroAwaseColor3>& b) {
        b.setting("m_Color", &ShikakeIroAwaseColor3::m_Color);
    }
};

class ShikakeIroAwaseLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeIroAwaseLock, ShikakeCheckFrame)
public:
    std::vector<int> m_Answer;
    // One path per part, in part order.
    std::vector<std::string> m_ButtonPass;

    static void bind(engine::Binder<ShikakeIroAwaseLock>& b) {
        b.setting("m_Kaito", &ShikakeIroAwaseLock::m_Answer);
    }

    // Part i (0 .. N-1) tapped.
    void ButtonProc(int index);
    // Indices of the first N parts against the first N answer entries.
    bool CheckKaito() const;

    std::span<int> Input() const { return input_; }
    // The palette in use (empty until created).
    const std::vector<engine::Color32>& Palette() const { return m_Palette; }
    virtual bool Busy() const { return false; }
    size_t Parts() const { return parts_; }
    // The palette component of the room this lock paints with; null for a palette of its own.
    virtual const engine::ClassInfo* RoomPalette() const = 0;
    // The lock's own palette (empty when it paints with the room's).
    virtual const std::vector<engine::Color32>& OwnPalette() const;

protected:
    ShikakeIroAwaseLock(size_t parts, std::span<int> input)
        : m_Answer(parts, 0), m_ButtonPass(parts), parts_(parts), input_(input) {}

    // After the colour changed: the optional push of members 3 and 4.
    virtual void PushPart(int /*index*/) {}

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    // The colours of the room's palette component, or the own ones; null, logged, when missing.
    const std::vector<engine::Color32>* FindPalette() const;
    // Paints part i with the palette entry of `value`.
    void PaintPart(size_t index, int value);
    // Key of this widget's props in RoomInputMirrors.
    std::string PropsKey() const;

    std::vector<engine::ObjectHandle> m_ButtonObj;
    std::vector<engine::Handle<engine::Renderer>> m_ButtonMaterial;
    std::vector<engine::Color32> m_Palette;

private:
    size_t parts_;
    std::span<int> input_;
};

// Members 3 and 4: a tapped part can be pushed in and out, and taps wait for it.
class ShikakeIroAwasePushLock : public ShikakeIroAwaseLock {
    KISSA_COMPONENT(ShikakeIroAwasePushLock, ShikakeIroAwaseLock)
public:
    bool m_OnMoveButton = false;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.01f;

    static void bind(engine::Binder<ShikakeIroAwasePushLock>& b) {
        using C = ShikakeIroAwasePushLock;
        b.setting("m_OnMoveButton", &C::m_OnMoveButton);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
    }

    bool Busy() const override { return m_OnButton; }

protected:
    using ShikakeIroAwaseLock::ShikakeIroAwaseLock;
    void PushPart(int index) override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    bool m_OnButton = false;
};

// Where a kind's colours come from.
enum class IroAwasePalette { Room3, Room, Own };  // ShikakeIroAwaseColor3, ShikakeIroAwaseColor, m_Color

struct ColourMatchDecl {
    const char* name;
    int parts;
    InputSlot input;
    IroAwasePalette palette = IroAwasePalette::Room;
    // Parts can be pushed (m_OnMoveButton...), and taps wait for the push.
    bool push = false;
    HintForm hint = HintForm::Event;
};

template <const ColourMatchDecl& D>
using ColourMatchBase = std::conditional_t<D.push, ShikakeIroAwasePushLock, ShikakeIroAwaseLock>;

template <const ColourMatchDecl& D>
class ColourMatch : public ColourMatchBase<D> {
    KISSA_TEMPLATE_COMPONENT(ColourMatch, ColourMatchBase<D>, D.name)
public:
    // The own palette of the Own kinds. Every lock of such a kind shares one input array, so all of
    // them need palettes of one length (the validator checks).
    std::vector<engine::Color32> m_Color = std::vector<engine::Color32>(6, engine::Color32{0, 0, 0, 0});

    ColourMatch() : ColourMatchBase<D>(size_t(D.parts), InputArray().Values()) {
        this->m_HintNo = ShikakeCheckFrame::DefaultHint(D.hint);
    }

    static void bind(engine::Binder<ColourMatch>& b) {
        using C = ColourMatch;
        b.settings("m_Button%dPass", 1, D.parts, &C::m_ButtonPass);
        if (D.palette == IroAwasePalette::Own) b.setting("m_Color", &C::m_Color);
        ShikakeCheckFrame::BindHint(b, D.hint);
        b.messages("OnButton", 1, D.parts, &C::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.parts)); }

    const engine::ClassInfo* RoomPalette() const override {
        if (D.palette == IroAwasePalette::Room3) return &ShikakeIroAwaseColor3::staticClass();
        if (D.palette == IroAwasePalette::Room) return &ShikakeIroAwaseColor::staticClass();
        return nullptr;
    }
    const std::vector<engine::Color32>& OwnPalette() const override {
        return D.palette == IroAwasePalette::Own ? m_Color : ShikakeIroAwaseLock::OwnPalette();
    }
};

KISSA_LOCK_KIND(UnitShikakeIroAwase3, ColourMatch, .parts = 3, .input = {"shikakeIroAwase3Pass"},
                .palette = IroAwasePalette::Room3, .push = true)
KISSA_LOCK_KIND(UnitShikakeIroAwase4, ColourMatch, .parts = 4, .input = {"shikakeIroAwase4Pass"},
                .palette = IroAwasePalette::Own, .push = true)
KISSA_LOCK_KIND(UnitShikakeIroAwase6, ColourMatch, .parts = 6, .input = {"shikakeIroAwase6Pass"},
                .hint = HintForm::ListOfEvent0)
KISSA_LOCK_KIND(UnitShikakeIroAwase8, ColourMatch, .parts = 8, .input = {"shikakeIroAwase8Pass"},
                .hint = HintForm::ListOfEvent0)

}  // namespace kissa
