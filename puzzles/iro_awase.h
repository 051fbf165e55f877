#pragma once
// Colour-match locks: each tap on a part of a room object steps that part to the next
// colour of a palette, from the last back to the first. The colour index of every part is
// the kind's shared input array, so the parts keep their colours between visits; OK
// compares the indices with the answer. A wrong OK only plays the lock sound.
//   UnitShikakeIroAwase3   palette ShikakeIroAwaseColor3 of the room; optional push
//   UnitShikakeIroAwase4   its own palette m_Color; optional push
//   UnitShikakeIroAwase6/8 palette ShikakeIroAwaseColor of the room; several hint events
// When created a widget folds any stored index outside its palette back into it and
// paints every part from the array, so the lock shows what it will check; the parts then
// stay bound to the array (RoomInputMirrors) and follow it through room rebuilds.
#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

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
    std::vector<int> m_Kaito;

    static void bind(engine::Binder<ShikakeIroAwaseLock>& b) {
        b.setting("m_Kaito", &ShikakeIroAwaseLock::m_Kaito);
    }

    // Part i (0 .. N-1) tapped.
    void ButtonProc(int index);
    // Indices of the first N parts against the first N answer entries.
    bool CheckKaito() const;

    std::span<int> Input() const { return input_; }
    // The palette in use (empty until created).
    const std::vector<engine::Color32>& Palette() const { return m_Palette; }
    virtual bool Busy() const { return false; }

protected:
    ShikakeIroAwaseLock(size_t parts, std::span<int> input)
        : m_Kaito(parts, 0), parts_(parts), input_(input) {}

    // The part path settings, in part order.
    virtual std::vector<std::string> PartPaths() const = 0;
    // The palette component's colours, or the widget's own; null with a logged line when missing.
    virtual const std::vector<engine::Color32>* FindPalette() const = 0;
    // After the colour changed: the optional push of members 3 and 4.
    virtual void PushPart(int /*index*/) {}

    void InitShikake() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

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
    int m_HintNo = 0;
    bool m_OnMoveButton = false;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.01f;

    static void bind(engine::Binder<ShikakeIroAwasePushLock>& b) {
        using C = ShikakeIroAwasePushLock;
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnMoveButton", &C::m_OnMoveButton);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
    }

    bool Busy() const override { return m_OnButton; }

protected:
    using ShikakeIroAwaseLock::ShikakeIroAwaseLock;
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void PushPart(int index) override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    bool m_OnButton = false;
};

class UnitShikakeIroAwase3 : public ShikakeIroAwasePushLock {
    KISSA_COMPONENT(UnitShikakeIroAwase3, ShikakeIroAwasePushLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;

    static void bind(engine::Binder<UnitShikakeIroAwase3>& b) {
        using C = UnitShikakeIroAwase3;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    UnitShikakeIroAwase3();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }

protected:
    std::vector<std::string> PartPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass};
    }
    const std::vector<engine::Color32>* FindPalette() const override;
};

class UnitShikakeIroAwase4 : public ShikakeIroAwasePushLock {
    KISSA_COMPONENT(UnitShikakeIroAwase4, ShikakeIroAwasePushLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    // Its own palette. Every lock of this kind shares one input array, so all of them need
    // palettes of one length (the validator checks).
    std::vector<engine::Color32> m_Color = std::vector<engine::Color32>(6, engine::Color32{0, 0, 0, 0});

    static void bind(engine::Binder<UnitShikakeIroAwase4>& b) {
        using C = UnitShikakeIroAwase4;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Color", &C::m_Color);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    UnitShikakeIroAwase4();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }

protected:
    std::vector<std::string> PartPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass};
    }
    const std::vector<engine::Color32>* FindPalette() const override { return &m_Color; }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
};

// Members 6 and 8: no push, every tap counts at once; the hint gate lists several events.
class ShikakeIroAwaseListLock : public ShikakeIroAwaseLock {
    KISSA_COMPONENT(ShikakeIroAwaseListLock, ShikakeIroAwaseLock)
public:
    std::vector<int> m_HintNo = std::vector<int>(1, 0);

    static void bind(engine::Binder<ShikakeIroAwaseListLock>& b) {
        b.setting("m_HintNo", &ShikakeIroAwaseListLock::m_HintNo);
    }

protected:
    using ShikakeIroAwaseLock::ShikakeIroAwaseLock;
    std::vector<int> HintEvents() const override { return m_HintNo; }
    const std::vector<engine::Color32>* FindPalette() const override;
};

class UnitShikakeIroAwase6 : public ShikakeIroAwaseListLock {
    KISSA_COMPONENT(UnitShikakeIroAwase6, ShikakeIroAwaseListLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::string m_Button5Pass;
    std::string m_Button6Pass;

    static void bind(engine::Binder<UnitShikakeIroAwase6>& b) {
        using C = UnitShikakeIroAwase6;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Button5Pass", &C::m_Button5Pass);
        b.setting("m_Button6Pass", &C::m_Button6Pass);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
    }

    UnitShikakeIroAwase6();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }

protected:
    std::vector<std::string> PartPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass, m_Button6Pass};
    }
};

class UnitShikakeIroAwase8 : public ShikakeIroAwaseListLock {
    KISSA_COMPONENT(UnitShikakeIroAwase8, ShikakeIroAwaseListLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::string m_Button5Pass;
    std::string m_Button6Pass;
    std::string m_Button7Pass;
    std::string m_Button8Pass;

    static void bind(engine::Binder<UnitShikakeIroAwase8>& b) {
        using C = UnitShikakeIroAwase8;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Button5Pass", &C::m_Button5Pass);
        b.setting("m_Button6Pass", &C::m_Button6Pass);
        b.setting("m_Button7Pass", &C::m_Button7Pass);
        b.setting("m_Button8Pass", &C::m_Button8Pass);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
    }

    UnitShikakeIroAwase8();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }

protected:
    std::vector<std::string> PartPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass,
                m_Button5Pass, m_Button6Pass, m_Button7Pass, m_Button8Pass};
    }
};

}  // namespace kissa
