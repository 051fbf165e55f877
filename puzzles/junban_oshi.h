#pragma once
// Press-order locks: a row of the room's 3D buttons, each pressed at most once until the
// next clearing. A press lights the button (m_OnColor) and writes its number into the
// next slot of the entry; OK compares the slots with the answer. The index stops at the
// last slot, so once the entry is full a press of an unlit button overwrites the last
// slot. A wrong OK plays the lock sound, unlights every button and empties the entry; a
// right one leaves the buttons lit.
// The kinds (PressOrder, declared below) differ in their rows, entries, motion and options.
// Every member paints all its buttons off when created.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

class ShikakeJunbanOshi : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeJunbanOshi, ShikakeCheckFrame)
public:
    std::vector<std::string> m_ButtonPass;
    std::vector<int> m_Answer;
    engine::Color32 m_OffColor{0, 0, 0, 0};
    engine::Color32 m_OnColor{0, 0, 0, 0};

    static void bind(engine::Binder<ShikakeJunbanOshi>& b) {
        using C = ShikakeJunbanOshi;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.setting("m_OffColor", &C::m_OffColor);
        b.setting("m_OnColor", &C::m_OnColor);
    }

    // Button i (0 .. N-1) pressed.
    void ButtonProc(int index);
    // Every button off, every slot 0, the index back to slot 0.
    void ClearColor();
    // The button number stands in some slot.
    bool CheckInputAngo(int number) const;
    // Slot i equals answer entry i for every answer entry.
    bool CheckKaito() const;

    const std::vector<int>& InputAngo() const { return m_InputAngo; }
    int InputAngoIndex() const { return m_InputAngoIndex; }
    virtual bool Busy() const { return false; }

protected:
    // Path and answer lists start as long as the entry or the row, whichever is longer.
    ShikakeJunbanOshi(size_t buttons, size_t fixedSlots)
        : m_ButtonPass(std::max(buttons, fixedSlots)),
          m_Answer(std::max(buttons, fixedSlots), 0),
          buttons_(buttons),
          fixedSlots_(fixedSlots) {}

    // The push motion of button i (members without motion: none).
    virtual void PushButton(int /*index*/) {}

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void WrongAnswerProc() override { ClearColor(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void PaintAll(const engine::Color32& c);

    std::vector<engine::ObjectHandle> m_ButtonObj;
    std::vector<engine::Handle<engine::Renderer>> m_ButtonMaterial;
    std::vector<int> m_InputAngo;
    int m_InputAngoIndex = 0;

private:
    size_t slotCount() const { return fixedSlots_ ? fixedSlots_ : m_Answer.size(); }
    size_t buttons_;
    size_t fixedSlots_;  // 0: as many as the answer has entries
};

// The members whose buttons move: a press is dropped while the last one is still moving.
class ShikakeJunbanOshiPush : public ShikakeJunbanOshi {
    KISSA_COMPONENT(ShikakeJunbanOshiPush, ShikakeJunbanOshi)
public:
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.01f;

    static void bind(engine::Binder<ShikakeJunbanOshiPush>& b) {
        b.setting("OsuHoko", &ShikakeJunbanOshiPush::OsuHoko);
        b.setting("m_MoveValue", &ShikakeJunbanOshiPush::m_MoveValue);
    }

    bool Busy() const override { return m_OnButton; }

protected:
    using ShikakeJunbanOshi::ShikakeJunbanOshi;
    void PushButton(int index) override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    bool m_OnButton = false;
};

struct PressOrderDecl {
    const char* name;
    int buttons;
    // Entry slots; 0: as many as the answer has entries.
    int slots = 0;
    // The buttons move, and a press waits for the last one.
    bool push = true;
    bool deleteItem = false;
    // The buttons go dark with the screen, solved or not.
    bool darkOnDestroy = false;
};

template <const PressOrderDecl& D>
using PressOrderBase = std::conditional_t<D.push, ShikakeJunbanOshiPush, ShikakeJunbanOshi>;

template <const PressOrderDecl& D>
class PressOrder : public PressOrderBase<D> {
    KISSA_TEMPLATE_COMPONENT(PressOrder, PressOrderBase<D>, D.name)
public:
    PressOrder() : PressOrderBase<D>(size_t(D.buttons), size_t(D.slots)) {}

    static void bind(engine::Binder<PressOrder>& b) {
        if (D.deleteItem) ShikakeFrame::BindDeleteItem(b);
        b.messages("OnButton", 1, D.buttons, &PressOrder::ButtonProc);
    }

protected:
    void onDestroy() override {
        if (D.darkOnDestroy) this->PaintAll(this->m_OffColor);
    }
};

KISSA_LOCK_KIND(UnitShikakeJunbanOshi5, PressOrder, .buttons = 5, .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeJunbanOshi6, PressOrder, .buttons = 6, .deleteItem = true, .darkOnDestroy = true)
KISSA_LOCK_KIND(UnitShikakeJunbanOshi8, PressOrder, .buttons = 8, .slots = 8)
// Nine buttons on ten slots: the tenth slot stays 0 (and the tenth path is unused).
KISSA_LOCK_KIND(UnitShikakeJunbanOshi9, PressOrder, .buttons = 9, .slots = 10)
KISSA_LOCK_KIND(UnitShikakeJunbanOshi10, PressOrder, .buttons = 10, .slots = 10, .push = false)

}  // namespace kissa
