/*
 * Runs a picture lock whose state is one shared slot table plus the number of the tile lifted at
 * the moment. A tap enters at ButtonProc, Dispatch picks one action from the table, the selection
 * and the item state, and the matching handler changes the table at once while tweens catch up on
 * the room objects. Creation, a table reset and destruction all go through PosePictureFromSlots,
 * which lays the tiles out from the table alone. Each handler that writes the table then calls
 * Seen with the key used for Watch.
 */
#include "puzzles/picture_puzzle.h"

#include <algorithm>
#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/input_mirror.h"

namespace kissa {

KISSA_REGISTER(UnitShikakePicturePuzzle3x4)

using AC = ApplicationController;
using Picture = UnitShikakePicturePuzzle3x4;

// Slots run row by row, so i % 4 picks the column and i / 4 the row: slot 6 gives column 2 and row
// 1, that is x 0.16994 and y -0.02921.
const std::array<glm::vec3, Picture::kSlots> Picture::m_PartsPos = [] {
    std::array<glm::vec3, kSlots> pos{};
    for (int i = 0; i < kSlots; ++i)
        pos[size_t(i)] = {kColumnX[size_t(i % 4)], kRowY[size_t(i / 4)], m_NeutralPosZ};
    return pos;
}();

LockInput& Picture::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakePicturePuzzle3x4Pass", kSlots, kPictureStart);
    return in;
}

std::span<int> Picture::Slots() {
    return InputArray().Values();
}

namespace {
// Calling InputArray during static initialization declares the table at program start, not only
// when the first lock asks for it.
[[maybe_unused]] const bool kInputDeclared = (Picture::InputArray(), true);
}

// Looks each tile up by its number: in the start order tile 7 (k = 6) is found at index 0 and goes
// to the top left slot, while tile 6 is not found and keeps its x and y.
void PosePictureFromSlots(const std::vector<engine::ObjectHandle>& tiles, std::span<const int> slots) {
    for (size_t k = 0; k < tiles.size(); ++k) {
        engine::SceneObject* tile = tiles[k].get();
        if (!tile) continue;
        // A tween left running would move the tile away again after the position is set here.
        engine::tweens().killTweensOf(tile);
        const auto at = std::find(slots.begin(), slots.end(), int(k) + 1);
        // The span may be longer than the board, so the index is checked against kSlots before it
        // is used in m_PartsPos.
        if (at != slots.end() && at - slots.begin() < Picture::kSlots) {
            tile->transform().setLocalPosition(Picture::m_PartsPos[size_t(at - slots.begin())]);
        } else {
            glm::vec3 p = tile->transform().localPosition();
            p.z = Picture::m_NeutralPosZ;
            tile->transform().setLocalPosition(p);
        }
    }
}

// Calling this twice is harmless, because a tile already on the board ends it early. After a reset
// to the start order the 0 stands at index 7, so tile 6 returns to slot 7 wherever the player had
// moved it before.
bool RestorePlacedTile(std::span<int> slots, int partsNo, int placedEventNo) {
    if (!ValidEventNo(placedEventNo) || !AC::eventInfo[size_t(placedEventNo)]) return false;
    if (partsNo < 1 || partsNo > Picture::kSlots) return false;
    if (std::find(slots.begin(), slots.end(), partsNo) != slots.end()) return false;
    const auto empty = std::find(slots.begin(), slots.end(), 0);
    if (empty == slots.end()) {
        engine::Log::error("UnitShikakePicturePuzzle3x4: tile " + std::to_string(partsNo) +
                           " was placed but the board has no empty slot to take it back");
        return false;
    }
    *empty = partsNo;
    return true;
}

namespace {

// A tile without an object (a short m_PicturePath, reported) moves only in the table.
void TweenDepth(engine::SceneObject* tile, float z, double seconds) {
    if (tile) engine::tweens().moveLocalZ(tile, z, seconds);
}

}  // namespace

// The object paths are part of the key, so two locks of this class that drive different tiles do
// not share one entry.
std::string Picture::MirrorKey() const {
    std::string key = classInfo().name;
    for (const std::string& p : m_PicturePath) key += "|" + p;
    return key;
}

// Unlike the other locks, the picture's buttons stay as the template has them when created.
void Picture::awake() {
    // The state is read before the base awake runs, since afterwards it could no longer be told
    // whether the template had the group shown.
    engine::SceneObject* grp = gameObject()->find("GrpButtonObj");
    const bool shown = grp && grp->activeSelf();
    ShikakeFrame::awake();
    if (grp && shown) grp->setActive(true);
}

void Picture::LookUp(PropFinder& find) {
    ShikakeFrame::LookUp(find);
    m_PictureObj = FindRoomList(find, m_PicturePath, m_PicturePath.size(), "m_PicturePath");
}

void Picture::InitShikake() {
    m_SelectPartsNo = PARTS_NASHI;

    // Captures copies of the handles and numbers and no pointer to the lock, so the callback does
    // not depend on this object being alive. The tile is restored first, because the pose is read
    // from the table.
    auto repose = [tiles = m_PictureObj, partsNo = m_SetPartsNo, eventNo = m_SetItemEventNo] {
        RestorePlacedTile(Slots(), partsNo, eventNo);
        PosePictureFromSlots(tiles, Slots());
    };
    engine::world().service<RoomInputMirrors>().Watch(
        MirrorKey(), Slots(), m_PictureObj,
        [repose](std::span<const int>, std::span<const int>) { repose(); });
    // The slot positions are fixed, so the tiles can always be laid out from the table.
    repose();
    // Comes after repose, which may just have written the restored tile into the table.
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
}

// The room keeps the tiles; none may stay forward or halfway to its slot.
void Picture::onDestroy() {
    m_SelectPartsNo = PARTS_NASHI;
    PosePictureFromSlots(m_PictureObj, Slots());
}

// Tile numbers start at 1 and the list at 0. PARTS_NASHI and numbers beyond a short list give
// null, which callers must check.
engine::SceneObject* Picture::Tile(int partsNo) const {
    return partsNo >= 1 && size_t(partsNo) <= m_PictureObj.size() ? m_PictureObj[size_t(partsNo - 1)].get()
                                                                  : nullptr;
}

int Picture::SlotOf(int partsNo) const {
    const std::span<int> slots = Slots();
    for (int i = 0; i < kSlots; ++i)
        if (slots[size_t(i)] == partsNo) return i;
    return -1;
}

bool Picture::ItemSelected() const {
    return ValidItemNo(m_SetItemNo) && AC::itemInfo[size_t(m_SetItemNo)] == Const::ItemInfo::SELECT_ITEM;
}

// The order of the rules matters. Placing the item comes before the selection rules, so with a
// tile lifted and the item selected, a tap on an empty slot places the item instead of moving the
// tile.
Picture::Tap Picture::Dispatch(int cell) const {
    if (ValidEventNo(m_EventNo) && AC::eventInfo[size_t(m_EventNo)]) return Tap::Ignored;
    // Cell 11 has a button message but no slot, so its taps end here before the table is read.
    if (cell < 0 || cell >= kSlots) return Tap::Ignored;
    const int here = Slots()[size_t(cell)];
    // The tile goes in once: a board that already has it takes no second copy.
    if (ItemSelected() && here == 0 && SlotOf(m_SetPartsNo) < 0) return Tap::SetParts;
    // Also chosen for an empty slot; SelectParts itself then does nothing.
    if (m_SelectPartsNo == PARTS_NASHI) return Tap::SelectParts;
    if (here == m_SelectPartsNo) return Tap::SetNeutralParts;
    if (here != 0) return Tap::ChangeParts;
    return Tap::MoveParts;
}

void Picture::ButtonProc(int buttonNo) {
    switch (Dispatch(buttonNo)) {
        case Tap::Ignored:
            return;
        case Tap::SetParts:
            return SetParts(buttonNo);
        case Tap::SelectParts:
            return SelectParts(buttonNo);
        case Tap::SetNeutralParts:
            return SetNeutralParts(buttonNo);
        case Tap::ChangeParts:
            return ChangeParts(buttonNo);
        case Tap::MoveParts:
            return MoveParts(buttonNo);
    }
}

void Picture::SetParts(int slot) {
    PlaySound();
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_SetItemNo));
    // RestorePlacedTile reads this event, so without it a reset would lose the tile although the
    // item is gone.
    if (ValidEventNo(m_SetItemEventNo)) AC::SaveEventInfoProc(m_SetItemEventNo);
    Slots()[size_t(slot)] = m_SetPartsNo;
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
    SendToTagRequired("RoomController", "DispSetItemObj", engine::Arg(m_SetItemEventNo));
    if (engine::SceneObject* tile = Tile(m_SetPartsNo)) {
        engine::tweens().killTweensOf(tile);
        tile->transform().setLocalPosition(m_PartsPos[size_t(slot)]);
    }
    // A tile lifted before the placement is put down, or it would stay forward with nothing
    // selected.
    if (m_SelectPartsNo != PARTS_NASHI) {
        TweenDepth(Tile(m_SelectPartsNo), m_NeutralPosZ, kSelectSeconds);
        m_SelectPartsNo = PARTS_NASHI;
    }
    CheckAngo();
}

void Picture::SelectParts(int slot) {
    const int here = Slots()[size_t(slot)];
    if (here == 0) return;
    PlaySound();
    m_SelectPartsNo = here;
    TweenDepth(Tile(here), m_SelectPosZ, kSelectSeconds);
}

void Picture::SetNeutralParts(int) {
    PlaySound();
    TweenDepth(Tile(m_SelectPartsNo), m_NeutralPosZ, kSelectSeconds);
    m_SelectPartsNo = PARTS_NASHI;
}

// Moving swaps the tile with the 0 of the empty slot: tile 7 going from slot 0 to slot 7 leaves
// slot 0 at 0. A 0 therefore stays on the board and the picture cannot be whole, which is why no
// check follows.
void Picture::MoveParts(int slot) {
    PlaySound();
    const int s = m_SelectPartsNo;
    const int from = std::max(SlotOf(s), 0);
    if (engine::SceneObject* tile = Tile(s)) {
        engine::TweenManager& tw = engine::tweens();
        tw.killTweensOf(tile);
        const glm::vec3 to = m_PartsPos[size_t(slot)];
        // Slides at its selected depth, then settles into the frame.
        engine::Sequence seq = tw.sequence();
        // The joined y move runs alongside the x move, and the depth move starts after both, 0.4
        // seconds in all.
        seq.append(tw.moveLocalX(tile, to.x, kSlideSeconds))
            .join(tw.moveLocalY(tile, to.y, kSlideSeconds))
            .append(tw.moveLocalZ(tile, m_NeutralPosZ, kDepthSeconds));
    }
    const std::span<int> slots = Slots();
    std::swap(slots[size_t(slot)], slots[size_t(from)]);
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
    m_SelectPartsNo = PARTS_NASHI;
}

// Only the animation needs both objects; the numbers are swapped even if one is missing. In the
// start order, lifting 7 and tapping 5 turns 7, 5, 9 into 5, 7, 9.
void Picture::ChangeParts(int slot) {
    PlaySound();
    const std::span<int> slots = Slots();
    const int t = slots[size_t(slot)];
    const int s = m_SelectPartsNo;
    const int from = std::max(SlotOf(s), 0);
    engine::SceneObject* tTile = Tile(t);
    engine::SceneObject* sTile = Tile(s);
    if (tTile && sTile) {
        engine::TweenManager& tw = engine::tweens();
        tw.killTweensOf(tTile);
        tw.killTweensOf(sTile);
        const glm::vec3 tTo = m_PartsPos[size_t(from)];
        const glm::vec3 sTo = m_PartsPos[size_t(slot)];
        // The tapped tile steps back a little so that the selected one passes in front of it.
        engine::Sequence seq = tw.sequence();
        // The tapped tile crosses at -0.011, between the resting depth 0.01714 and the lifted one
        // at -0.046, so the two never share a depth while they pass. Both settle together at the
        // end, after 0.5 seconds.
        seq.append(tw.moveLocalZ(tTile, m_ChangePosZ, kDepthSeconds))
            .append(tw.moveLocalX(tTile, tTo.x, kSlideSeconds))
            .join(tw.moveLocalY(tTile, tTo.y, kSlideSeconds))
            .join(tw.moveLocalX(sTile, sTo.x, kSlideSeconds))
            .join(tw.moveLocalY(sTile, sTo.y, kSlideSeconds))
            .append(tw.moveLocalZ(tTile, m_NeutralPosZ, kDepthSeconds))
            .join(tw.moveLocalZ(sTile, m_NeutralPosZ, kDepthSeconds));
    }
    std::swap(slots[size_t(slot)], slots[size_t(from)]);
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
    m_SelectPartsNo = PARTS_NASHI;
    // Checked at the tap, so the lock can open while the tiles are still sliding.
    CheckAngo();
}

// The picture is whole when slot i holds tile i + 1, that is 1 to 11 in order; an empty slot never
// matches.
bool Picture::CheckShikakePass() const {
    static const std::array<int, kSlots> kWhole = [] {
        std::array<int, kSlots> order{};
        for (int i = 0; i < kSlots; ++i) order[size_t(i)] = i + 1;
        return order;
    }();
    return MatchesAnswer(Slots(), kWhole, AnswerReading::Whole);
}

void Picture::CheckAngo() {
    if (CheckShikakePass()) UnlockProc();
}

void Picture::CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const {
    ShikakeFrame::CheckSettings(faults, ctx);
    if (m_PicturePath.size() != size_t(kSlots))
        faults.push_back("m_PicturePath has " + std::to_string(m_PicturePath.size()) +
                         " entries, 11 expected (one per tile)");
    for (size_t k = 0; k < m_PicturePath.size(); ++k)
        if (m_PicturePath[k].empty()) faults.push_back("m_PicturePath[" + std::to_string(k) + "] is empty");
    // The start order holds every tile number except 6, so 6 is the one value of m_SetPartsNo that
    // passes both tests.
    const auto& start = kPictureStart;
    if (m_SetPartsNo < 1 || m_SetPartsNo > kSlots)
        faults.push_back("m_SetPartsNo " + std::to_string(m_SetPartsNo) + " is not a tile (1 to 11)");
    else if (std::find(start.begin(), start.end(), m_SetPartsNo) != start.end())
        faults.push_back(
            "m_SetPartsNo " + std::to_string(m_SetPartsNo) +
            " lies on the board from the start: the tile the item brings must be the missing one");
    if (!ValidItemNo(m_SetItemNo))
        faults.push_back("m_SetItemNo " + std::to_string(m_SetItemNo) + " is outside the items 0 to 37");
    if (!ValidEventNo(m_SetItemEventNo))
        faults.push_back("m_SetItemEventNo " + std::to_string(m_SetItemEventNo) +
                         " is outside the events 0 to 149");
}

}  // namespace kissa
