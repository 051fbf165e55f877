#pragma once
// Shape locks: a panel of picture cells "GrpZukei/Image1..N", each stepped by its button to
// the next picture of its cycle (after the last, the first again); OK compares every cell
// with the answer, counted from 0. The cells' positions live in the kind's input array and
// are shown whenever the widget is created. A wrong answer only sounds.
//   ShapeCells (3, 4, 5, 6, 2x2)  every cell cycles through m_ZukeiSprite
//   UnitShikakeZukeiSuji2x2    cell k cycles through its own set m_Zukei<k>Sprite
//   UnitShikakeZukeiKaiten4    each picture turns 0, -90, -180, -270 degrees about Z
// The 2x2 cells run top-left, top-right, bottom-left, bottom-right.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class ShikakeZukeiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeZukeiLock, ShikakeCheckFrame)
public:
    std::vector<int> m_Answer;

    // Steps cell `index` (from 0) to its next picture.
    void ButtonProc(int index);
    // The position after `index` in cell `cell`'s cycle: index + 1, or 0 past the last.
    int CountUpButtonNo(int cell, int index) const;
    // The number of positions of cell `cell`'s cycle.
    virtual int CycleCount(int cell) const = 0;

protected:
    explicit ShikakeZukeiLock(int cells) : m_Answer(size_t(cells), 0) {}

    virtual std::span<int> Input() const = 0;
    virtual const char* AnswerName() const = 0;
    // Shows position `shown` (within the cycle) on cell `cell`.
    virtual void ShowCell(int cell, int shown) = 0;
    int Cells() const { return int(Input().size()); }
    engine::SceneObject* CellObject(int cell) const;

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpZukei"}; }
    // The cells "GrpZukei/Image1..N".
    void LookUp(PropFinder& find) override;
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
    using ShikakeZukeiLock::ShikakeZukeiLock;
    // Cell `cell`'s cycle.
    virtual const std::vector<engine::SpriteRef>& Sprites(int cell) const = 0;
    int CycleCount(int cell) const override { return int(Sprites(cell).size()); }
    void LookUp(PropFinder& find) override;
    void ShowCell(int cell, int shown) override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::vector<engine::Handle<engine::Image>> m_ZukeiImage;
};

// One sprite cycle for every cell.
class ShikakeZukeiSharedLock : public ShikakeZukeiSpriteLock {
    KISSA_COMPONENT(ShikakeZukeiSharedLock, ShikakeZukeiSpriteLock)
public:
    std::vector<engine::SpriteRef> m_ZukeiSprite;

    static void bind(engine::Binder<ShikakeZukeiSharedLock>& b) {
        b.setting("m_Ango", &ShikakeZukeiSharedLock::m_Answer);
        b.setting("m_ZukeiSprite", &ShikakeZukeiSharedLock::m_ZukeiSprite);
    }

protected:
    ShikakeZukeiSharedLock(int cells, int sprites)
        : ShikakeZukeiSpriteLock(cells), m_ZukeiSprite(size_t(sprites)) {}
    const std::vector<engine::SpriteRef>& Sprites(int) const override { return m_ZukeiSprite; }
    const char* AnswerName() const override { return "m_Ango"; }
};

struct ShapeCellsDecl {
    const char* name;
    int cells;
    int sprites;  // the default length of the one sprite cycle
    InputSlot input;
    HintForm hint = HintForm::List;
};

template <const ShapeCellsDecl& D>
class ShapeCells : public ShikakeZukeiSharedLock {
    KISSA_TEMPLATE_COMPONENT(ShapeCells, ShikakeZukeiSharedLock, D.name)
public:
    ShapeCells() : ShikakeZukeiSharedLock(D.cells, D.sprites) { m_HintNo = DefaultHint(D.hint); }

    static void bind(engine::Binder<ShapeCells>& b) {
        BindHint(b, D.hint);
        b.messages("OnButton", 1, D.cells, &ShapeCells::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.cells)); }

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
};

KISSA_LOCK_KIND(UnitShikakeZukei3, ShapeCells, .cells = 3, .sprites = 3, .input = {"shikakeZukei3Pass"},
                .hint = HintForm::Event)
KISSA_LOCK_KIND(UnitShikakeZukei4, ShapeCells, .cells = 4, .sprites = 4, .input = {"shikakeZukei4Pass"})
KISSA_LOCK_KIND(UnitShikakeZukei5, ShapeCells, .cells = 5, .sprites = 4, .input = {"shikakeZukei5Pass"})
KISSA_LOCK_KIND(UnitShikakeZukei6, ShapeCells, .cells = 6, .sprites = 6, .input = {"shikakeZukei6Pass"})
KISSA_LOCK_KIND(UnitShikakeZukei2x2, ShapeCells, .cells = 4, .sprites = 4, .input = {"shikakeZukei2x2Pass"},
                .hint = HintForm::ListOfEvent0)

// Four cells, each with a sprite set of its own (set k for cell k), which may differ in length.
class UnitShikakeZukeiSuji2x2 : public ShikakeZukeiSpriteLock {
    KISSA_COMPONENT(UnitShikakeZukeiSuji2x2, ShikakeZukeiSpriteLock)
public:
    static constexpr int kCells = 4;

    // The sprite set of each cell ("m_Zukei1Sprite"...).
    std::array<std::vector<engine::SpriteRef>, kCells> m_ZukeiSprite{
        std::vector<engine::SpriteRef>(4), std::vector<engine::SpriteRef>(4),
        std::vector<engine::SpriteRef>(4), std::vector<engine::SpriteRef>(4)};

    UnitShikakeZukeiSuji2x2() : ShikakeZukeiSpriteLock(kCells) {
        m_HintNo = DefaultHint(HintForm::ListOfEvent0);
    }

    static void bind(engine::Binder<UnitShikakeZukeiSuji2x2>& b) {
        using C = UnitShikakeZukeiSuji2x2;
        b.setting("m_Kaito", &C::m_Answer);
        BindHint(b, HintForm::ListOfEvent0);
        b.settings("m_Zukei%dSprite", 1, kCells, &C::m_ZukeiSprite);
        b.messages("OnButton", 1, kCells, &C::ButtonProc);
    }
    static LockInput& InputArray();

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
    const std::vector<engine::SpriteRef>& Sprites(int cell) const override;
    const char* AnswerName() const override { return "m_Kaito"; }
};

// Four pictures, each turned by its button a further -90 degrees about Z.
class UnitShikakeZukeiKaiten4 : public ShikakeZukeiLock {
    KISSA_COMPONENT(UnitShikakeZukeiKaiten4, ShikakeZukeiLock)
public:
    static constexpr int kCells = 4;
    static constexpr std::array<float, 4> m_ZukeiRotateZ{0.f, -90.f, -180.f, -270.f};

    UnitShikakeZukeiKaiten4() : ShikakeZukeiLock(kCells) { m_HintNo = DefaultHint(HintForm::List); }

    static void bind(engine::Binder<UnitShikakeZukeiKaiten4>& b) {
        using C = UnitShikakeZukeiKaiten4;
        b.setting("m_Ango", &C::m_Answer);
        BindHint(b, HintForm::List);
        b.messages("OnButton", 1, kCells, &C::ButtonProc);
    }

    int CycleCount(int) const override { return int(m_ZukeiRotateZ.size()); }
    static LockInput& InputArray();

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
    const char* AnswerName() const override { return "m_Ango"; }
    void ShowCell(int cell, int shown) override;
};

}  // namespace kissa
