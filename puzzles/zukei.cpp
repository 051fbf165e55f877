/*
 * Runs the shape locks: a tap steps one cell's stored value through that cell's cycle, the cell is
 * redrawn, and the check compares all cells with the answer. ShikakeZukeiLock does the stepping,
 * storing and comparing, and leaves the drawing to ShowCell, which either swaps a sprite or turns
 * the picture. Values live in the input array rather than in the widget, so InitShikake can
 * restore the cells from it once LookUp has found their objects.
 */
#include "puzzles/zukei.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "puzzles/frame/cycle_rules.h"

namespace kissa {

KISSA_REGISTER(ShikakeZukeiLock)
KISSA_REGISTER(ShikakeZukeiSpriteLock)
KISSA_REGISTER(ShikakeZukeiSharedLock)
KISSA_REGISTER(UnitShikakeZukeiSuji2x2)
KISSA_REGISTER(UnitShikakeZukeiKaiten4)

LockInput& UnitShikakeZukeiSuji2x2::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakeZukei2x2SujiPass", kCells);
    return in;
}

LockInput& UnitShikakeZukeiKaiten4::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakeZukeiKaiten4Pass", kCells);
    return in;
}

namespace {
// Declares both arrays during static initialisation instead of at the first widget's use.
[[maybe_unused]] const bool kInputsDeclared =
    (UnitShikakeZukeiSuji2x2::InputArray(), UnitShikakeZukeiKaiten4::InputArray(), true);
}

// ---------------------------------------------------------------- every shape lock

void ShikakeZukeiLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_CellObj.clear();
    // Cells count from 0 and the images from 1, so cell 0 is Image1.
    for (int k = 0; k < Cells(); ++k)
        m_CellObj.emplace_back(find.Own("GrpZukei/Image" + std::to_string(k + 1)));
}

void ShikakeZukeiLock::InitShikake() {
    // The cells look as the player left them.
    for (int k = 0; k < Cells(); ++k) SetCell(k);
}

engine::SceneObject* ShikakeZukeiLock::CellObject(int cell) const {
    return cell >= 0 && size_t(cell) < m_CellObj.size() ? m_CellObj[size_t(cell)].get() : nullptr;
}

// Uses the cell's own cycle length, so cells may differ in length. With four positions, 3 steps to
// 0.
int ShikakeZukeiLock::CountUpButtonNo(int cell, int index) const {
    return StepForward(index, CycleCount(cell));
}

// Turns the stored value into a position within the cell's cycle before drawing, so ShowCell
// implementations do not deal with raw values.
void ShikakeZukeiLock::SetCell(int cell) {
    if (cell < 0 || cell >= Cells()) return;
    ShowCell(cell, ShownPosition(Input()[size_t(cell)], CycleCount(cell)));
}

void ShikakeZukeiLock::ButtonProc(int index) {
    if (index < 0 || index >= Cells()) return;
    PlayButtonTapSound();
    int& value = Input()[size_t(index)];
    // `value` refers to the stored entry, and it must be written before SetCell, which reads the
    // entry again.
    value = CountUpButtonNo(index, value);
    SetCell(index);
}

// Reads the same positions that SetCell draws, so what the player sees is what is compared.
bool ShikakeZukeiLock::CheckAngo() const {
    std::vector<int> shown;
    for (int k = 0; k < Cells(); ++k) shown.push_back(ShownPosition(Input()[size_t(k)], CycleCount(k)));
    return MatchesAnswer(shown, m_Answer, AnswerReading::Whole);
}

void ShikakeZukeiLock::CheckSettings(std::vector<std::string>& faults,
                                     const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::vector<int>& answer = m_Answer;
    const std::string name = AnswerName();
    if (answer.size() != size_t(Cells()))
        faults.push_back(name + " has " + std::to_string(answer.size()) + " entries, " +
                         std::to_string(Cells()) + " cells expected: the lock never opens");
    // Entries beyond the last cell are left to the length fault above, as they have no cycle to be
    // measured against. A cell with four positions accepts 0 to 3.
    for (size_t k = 0; k < answer.size() && k < size_t(Cells()); ++k)
        if (answer[k] < 0 || answer[k] >= CycleCount(int(k)))
            faults.push_back(name + "[" + std::to_string(k) + "] is " + std::to_string(answer[k]) +
                             ", but cell " + std::to_string(k + 1) + " has " +
                             std::to_string(CycleCount(int(k))) + " positions: the lock never opens");
}

// ---------------------------------------------------------------- sprite cells

void ShikakeZukeiSpriteLock::LookUp(PropFinder& find) {
    // The base lookup must run first, because CellObject reads the handles it fills.
    ShikakeZukeiLock::LookUp(find);
    m_ZukeiImage.clear();
    for (int k = 0; k < Cells(); ++k) {
        engine::SceneObject* obj = CellObject(k);
        engine::Image* image = obj ? obj->getComponent<engine::Image>() : nullptr;
        if (obj && !image) engine::Log::error(Describe() + ": " + obj->path() + " has no Image");
        // A missing image is stored as null too, which keeps index k equal to the cell; ShowCell
        // skips it.
        m_ZukeiImage.emplace_back(image);
    }
}

void ShikakeZukeiSpriteLock::ShowCell(int cell, int shown) {
    if (cell < 0 || size_t(cell) >= m_ZukeiImage.size()) return;
    engine::Image* image = m_ZukeiImage[size_t(cell)].get();
    if (!image) return;
    const std::vector<engine::SpriteRef>& sprites = Sprites(cell);
    // A position without a sprite sets an empty reference instead of keeping the previous picture,
    // which would show a position the cell is no longer in.
    image->setSprite(size_t(shown) < sprites.size() ? sprites[size_t(shown)] : engine::SpriteRef{});
}

void ShikakeZukeiSpriteLock::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeZukeiLock::CheckSettings(faults, ctx);
    for (int k = 0; k < Cells(); ++k)
        if (Sprites(k).empty()) faults.push_back("cell " + std::to_string(k + 1) + " has no sprites to show");
}

const std::vector<engine::SpriteRef>& UnitShikakeZukeiSuji2x2::Sprites(int cell) const {
    // Out-of-range cells are clamped because a reference must be returned: -1 gives the first
    // list, kCells the last.
    return m_ZukeiSprite[size_t(std::clamp(cell, 0, kCells - 1))];
}

// ---------------------------------------------------------------- turning pictures

void UnitShikakeZukeiKaiten4::ShowCell(int cell, int shown) {
    engine::SceneObject* obj = CellObject(cell);
    if (!obj || shown < 0 || size_t(shown) >= m_ZukeiRotateZ.size()) return;
    // One angle table serves all cells, indexed by position: with {0, 90, 180, 270}, position 2
    // turns the picture to 180 degrees. The angle is absolute, so repeated taps add up no error,
    // and x and y are set to 0.
    obj->transform().setLocalEulerAngles(glm::vec3(0.f, 0.f, m_ZukeiRotateZ[size_t(shown)]));
}

}  // namespace kissa
