#pragma once
// Press-order locks: a row of the room's 3D buttons, each pressed at most once until the
// next clearing. A press lights the button (m_OnColor) and writes its number into the
// next slot of the entry; OK compares the slots with the answer. The index stops at the
// last slot, so once the entry is full a press of an unlit button overwrites the last
// slot. A wrong OK plays the lock sound, unlights every button and empties the entry; a
// right one leaves the buttons lit.
//   UnitShikakeJunbanOshi5/6   entry as long as the answer; item removal; 6 unlights its
//                              buttons when destroyed
//   UnitShikakeJunbanOshi8/9   fixed entries of 8 and 10 slots (9 has nine buttons, so its
//                              tenth slot stays 0)
//   UnitShikakeJunbanOshi10    no push motion and no busy flag: every tap counts at once
// Every member paints all its buttons off when created.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

namespace kissa {

class ShikakeJunbanOshi : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeJunbanOshi, ShikakeCheckFrame)
public:
    std::vector<std::string> m_ButtonPass;
    std::vector<int> m_Kaito;
    int m_HintNo = 0;
    engine::Color32 m_OffColor{0, 0, 0, 0};
    engine::Color32 m_OnColor{0, 0, 0, 0};

    static void bind(engine::Binder<ShikakeJunbanOshi>& b) {
        using C = ShikakeJunbanOshi;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OffColor", &C::m_OffColor);
        b.setting("m_OnColor", &C::m_OnColor);
    }

    // Button i (0 .. N-1) pressed.
    void ButtonProc(int index);
    // Every button off, every slot 0, the index back to slot 0.
    void ClearColor();
    // The button number stands in some slot.
    bool CheckInputAngo(int number) const;
    // Slot i equals m_Kaito[i] for every answer entry.
    bool CheckKaito() const;

    const std::vector<int>& InputAngo() const { return m_InputAngo; }
    int InputAngoIndex() const { return m_InputAngoIndex; }
    virtual bool Busy() const { return false; }

protected:
    ShikakeJunbanOshi(size_t buttons, size_t fixedSlots)
        : m_ButtonPass(buttons), m_Kaito(buttons, 0), buttons_(buttons), fixedSlots_(fixedSlots) {}

    // The push motion of button i (members without motion: none).
    virtual void PushButton(int /*index*/) {}

    void InitShikake() override;
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    bool CheckAngo() const override { return CheckKaito(); }
    void WrongAnswerProc() override { ClearColor(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void PaintAll(const engine::Color32& c);

    std::vector<engine::ObjectHandle> m_ButtonObj;
    std::vector<engine::Handle<engine::Renderer>> m_ButtonMaterial;
    std::vector<int> m_InputAngo;
    int m_InputAngoIndex = 0;

private:
    size_t slotCount() const { return fixedSlots_ ? fixedSlots_ : m_Kaito.size(); }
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

class UnitShikakeJunbanOshi5 : public ShikakeJunbanOshiPush {
    KISSA_COMPONENT(UnitShikakeJunbanOshi5, ShikakeJunbanOshiPush)
public:
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeJunbanOshi5>& b) {
        using C = UnitShikakeJunbanOshi5;
        b.setting("m_OnDeleteItem", &C::m_OnDeleteItem);
        b.setting("m_DeleteItemNo", &C::m_DeleteItemNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    UnitShikakeJunbanOshi5() : ShikakeJunbanOshiPush(5, 0) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

protected:
    UnlockExtras Extras() const override {
        return {.deleteItem = m_OnDeleteItem, .deleteItemNo = m_DeleteItemNo};
    }
};

class UnitShikakeJunbanOshi6 : public ShikakeJunbanOshiPush {
    KISSA_COMPONENT(UnitShikakeJunbanOshi6, ShikakeJunbanOshiPush)
public:
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeJunbanOshi6>& b) {
        using C = UnitShikakeJunbanOshi6;
        b.setting("m_OnDeleteItem", &C::m_OnDeleteItem);
        b.setting("m_DeleteItemNo", &C::m_DeleteItemNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
    }

    UnitShikakeJunbanOshi6() : ShikakeJunbanOshiPush(6, 0) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }

protected:
    UnlockExtras Extras() const override {
        return {.deleteItem = m_OnDeleteItem, .deleteItemNo = m_DeleteItemNo};
    }
    // Its buttons go dark with the screen, solved or not.
    void onDestroy() override { PaintAll(m_OffColor); }
};

class UnitShikakeJunbanOshi8 : public ShikakeJunbanOshiPush {
    KISSA_COMPONENT(UnitShikakeJunbanOshi8, ShikakeJunbanOshiPush)
public:
    static void bind(engine::Binder<UnitShikakeJunbanOshi8>& b) {
        using C = UnitShikakeJunbanOshi8;
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
    }

    UnitShikakeJunbanOshi8() : ShikakeJunbanOshiPush(8, 8) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
};

class UnitShikakeJunbanOshi9 : public ShikakeJunbanOshiPush {
    KISSA_COMPONENT(UnitShikakeJunbanOshi9, ShikakeJunbanOshiPush)
public:
    static void bind(engine::Binder<UnitShikakeJunbanOshi9>& b) {
        using C = UnitShikakeJunbanOshi9;
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
        b.message("OnButton9", &C::OnButton9);
    }

    // Ten path and answer entries by default, as the class always had; the tenth path is unused.
    UnitShikakeJunbanOshi9() : ShikakeJunbanOshiPush(9, 10) {
        m_ButtonPass.resize(10);
        m_Kaito.resize(10, 0);
    }
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
    void OnButton9() { ButtonProc(8); }
};

class UnitShikakeJunbanOshi10 : public ShikakeJunbanOshi {
    KISSA_COMPONENT(UnitShikakeJunbanOshi10, ShikakeJunbanOshi)
public:
    static void bind(engine::Binder<UnitShikakeJunbanOshi10>& b) {
        using C = UnitShikakeJunbanOshi10;
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
        b.message("OnButton9", &C::OnButton9);
        b.message("OnButton10", &C::OnButton10);
    }

    UnitShikakeJunbanOshi10() : ShikakeJunbanOshi(10, 10) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
    void OnButton9() { ButtonProc(8); }
    void OnButton10() { ButtonProc(9); }
};

}  // namespace kissa
