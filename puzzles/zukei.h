#pragma once
// Shape locks: a panel of picture cells "GrpZukei/Image1..N", each stepped by its button to
// the next picture of its cycle (after the last, the first again); OK compares every cell
// with the answer, counted from 0. The cells' positions live in the kind's input array and
// are shown whenever the widget is created. A wrong answer only sounds.
//   UnitShikakeZukei3/4/5/6, UnitShikakeZukei2x2   every cell cycles through m_ZukeiSprite
//   UnitShikakeZukeiSuji2x2    cell k cycles through its own set m_Zukei<k>Sprite
//   UnitShikakeZukeiKaiten4    each picture turns 0, -90, -180, -270 degrees about Z
// The 2x2 cells run top-left, top-right, bottom-left, bottom-right.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class ShikakeZukeiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeZukeiLock, ShikakeCheckFrame)
public:
    // Steps cell `index` (from 0) to its next picture.
    void ButtonProc(int index);
    // The position after `index` in cell `cell`'s cycle: index + 1, or 0 past the last.
    int CountUpButtonNo(int cell, int index) const;
    // The number of positions of cell `cell`'s cycle.
    virtual int CycleCount(int cell) const = 0;

protected:
    ShikakeZukeiLock() = default;

    virtual std::span<int> Input() const = 0;
    virtual const std::vector<int>& Answer() const = 0;
    virtual const char* AnswerName() const = 0;
    // Shows position `shown` (within the cycle) on cell `cell`.
    virtual void ShowCell(int cell, int shown) = 0;
    // What a cell needs besides its object, found when created.
    virtual void FindCellParts() {}
    int Cells() const { return int(Input().size()); }
    engine::SceneObject* CellObject(int cell) const;

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpZukei"}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetCell(int cell);

    std::vector<engine::ObjectHandle> m_CellObj;
};

// Cells showing sprites: image k takes a sprite of its cycle.
class ShikakeZukeiSpriteLock : public ShikakeZukeiLock {
    KISSA_COMPONENT(ShikakeZukeiSpriteLock, ShikakeZukeiLock)
protected:
    ShikakeZukeiSpriteLock() = default;
    // Cell `cell`'s cycle.
    virtual const std::vector<engine::SpriteRef>& Sprites(int cell) const = 0;
    int CycleCount(int cell) const override { return int(Sprites(cell).size()); }
    void FindCellParts() override;
    void ShowCell(int cell, int shown) override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::vector<engine::Handle<engine::Image>> m_ZukeiImage;
};

// One sprite cycle for every cell.
class ShikakeZukeiSharedLock : public ShikakeZukeiSpriteLock {
    KISSA_COMPONENT(ShikakeZukeiSharedLock, ShikakeZukeiSpriteLock)
public:
    std::vector<int> m_Ango;
    std::vector<engine::SpriteRef> m_ZukeiSprite;

    static void bind(engine::Binder<ShikakeZukeiSharedLock>& b) {
        b.setting("m_Ango", &ShikakeZukeiSharedLock::m_Ango);
        b.setting("m_ZukeiSprite", &ShikakeZukeiSharedLock::m_ZukeiSprite);
    }

protected:
    ShikakeZukeiSharedLock(int cells, int sprites)
        : m_Ango(size_t(cells), 0), m_ZukeiSprite(size_t(sprites)) {}
    const std::vector<engine::SpriteRef>& Sprites(int) const override { return m_ZukeiSprite; }
    const std::vector<int>& Answer() const override { return m_Ango; }
    const char* AnswerName() const override { return "m_Ango"; }
};

class UnitShikakeZukei3 : public ShikakeZukeiSharedLock {
    KISSA_COMPONENT(UnitShikakeZukei3, ShikakeZukeiSharedLock)
public:
    int m_HintNo = 0;

    UnitShikakeZukei3() : ShikakeZukeiSharedLock(3, 3) {}

    static void bind(engine::Binder<UnitShikakeZukei3>& b) {
        using C = UnitShikakeZukei3;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei3Pass; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
};

class UnitShikakeZukei4 : public ShikakeZukeiSharedLock {
    KISSA_COMPONENT(UnitShikakeZukei4, ShikakeZukeiSharedLock)
public:
    std::vector<int> m_HintNo;

    UnitShikakeZukei4() : ShikakeZukeiSharedLock(4, 4) {}

    static void bind(engine::Binder<UnitShikakeZukei4>& b) {
        using C = UnitShikakeZukei4;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei4Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

class UnitShikakeZukei5 : public ShikakeZukeiSharedLock {
    KISSA_COMPONENT(UnitShikakeZukei5, ShikakeZukeiSharedLock)
public:
    std::vector<int> m_HintNo;

    UnitShikakeZukei5() : ShikakeZukeiSharedLock(5, 4) {}

    static void bind(engine::Binder<UnitShikakeZukei5>& b) {
        using C = UnitShikakeZukei5;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei5Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

class UnitShikakeZukei6 : public ShikakeZukeiSharedLock {
    KISSA_COMPONENT(UnitShikakeZukei6, ShikakeZukeiSharedLock)
public:
    std::vector<int> m_HintNo;

    UnitShikakeZukei6() : ShikakeZukeiSharedLock(6, 6) {}

    static void bind(engine::Binder<UnitShikakeZukei6>& b) {
        using C = UnitShikakeZukei6;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei6Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

class UnitShikakeZukei2x2 : public ShikakeZukeiSharedLock {
    KISSA_COMPONENT(UnitShikakeZukei2x2, ShikakeZukeiSharedLock)
public:
    std::vector<int> m_HintNo = std::vector<int>(1, 0);

    UnitShikakeZukei2x2() : ShikakeZukeiSharedLock(4, 4) {}

    static void bind(engine::Binder<UnitShikakeZukei2x2>& b) {
        using C = UnitShikakeZukei2x2;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei2x2Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

// Four cells, each with a sprite set of its own (set k for cell k), which may differ in length.
class UnitShikakeZukeiSuji2x2 : public ShikakeZukeiSpriteLock {
    KISSA_COMPONENT(UnitShikakeZukeiSuji2x2, ShikakeZukeiSpriteLock)
public:
    std::vector<int> m_Kaito = std::vector<int>(4, 0);
    std::vector<int> m_HintNo = std::vector<int>(1, 0);
    std::vector<engine::SpriteRef> m_Zukei1Sprite = std::vector<engine::SpriteRef>(4);
    std::vector<engine::SpriteRef> m_Zukei2Sprite = std::vector<engine::SpriteRef>(4);
    std::vector<engine::SpriteRef> m_Zukei3Sprite = std::vector<engine::SpriteRef>(4);
    std::vector<engine::SpriteRef> m_Zukei4Sprite = std::vector<engine::SpriteRef>(4);

    static void bind(engine::Binder<UnitShikakeZukeiSuji2x2>& b) {
        using C = UnitShikakeZukeiSuji2x2;
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_Zukei1Sprite", &C::m_Zukei1Sprite);
        b.setting("m_Zukei2Sprite", &C::m_Zukei2Sprite);
        b.setting("m_Zukei3Sprite", &C::m_Zukei3Sprite);
        b.setting("m_Zukei4Sprite", &C::m_Zukei4Sprite);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukei2x2SujiPass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    const std::vector<engine::SpriteRef>& Sprites(int cell) const override;
    const std::vector<int>& Answer() const override { return m_Kaito; }
    const char* AnswerName() const override { return "m_Kaito"; }
};

// Four pictures, each turned by its button a further -90 degrees about Z.
class UnitShikakeZukeiKaiten4 : public ShikakeZukeiLock {
    KISSA_COMPONENT(UnitShikakeZukeiKaiten4, ShikakeZukeiLock)
public:
    static constexpr std::array<float, 4> m_ZukeiRotateZ{0.f, -90.f, -180.f, -270.f};

    std::vector<int> m_Ango = std::vector<int>(4, 0);
    std::vector<int> m_HintNo;

    static void bind(engine::Binder<UnitShikakeZukeiKaiten4>& b) {
        using C = UnitShikakeZukeiKaiten4;
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    int CycleCount(int) const override { return int(m_ZukeiRotateZ.size()); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeZukeiKaiten4Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    const std::vector<int>& Answer() const override { return m_Ango; }
    const char* AnswerName() const override { return "m_Ango"; }
    void ShowCell(int cell, int shown) override;
};

}  // namespace kissa
