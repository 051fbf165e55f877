#pragma once
// The sliding picture: eleven tiles of a picture in a room frame, on a grid of three rows
// and four columns (cells 0 to 11; cell 11 has no slot). One tile starts missing: it is an
// item the player selects in the item bar and places into an empty slot. A tap selects a
// tile (it comes forward), a second tap on it puts it back, a tap on another tile swaps
// the two and a tap on an empty cell moves the selected tile there. No OK button and no
// hint gate: the picture checks itself after each placement and each swap, and once its
// event is set it no longer reacts. The slot table is the shared array (0 = empty slot);
// it changes at the tap, the tweens only show it, so there is no busy flag.
//
// The tiles are kept in step with the table: when the lock is created, when the table is
// reset by a room rebuild and when the lock is destroyed, every tile on the board is put on
// its slot at resting depth. A reset keeps the placed tile: while its placement event is
// set the tile goes back into the empty slot, since the item that brought it is used up.
#include <array>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/state/lock_inputs.h"
#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class UnitShikakePicturePuzzle3x4 : public ShikakeFrame {
    KISSA_COMPONENT(UnitShikakePicturePuzzle3x4, ShikakeFrame)
public:
    static constexpr int kSlots = 11;
    static constexpr int kCells = 12;
    static constexpr int PARTS_NASHI = 0;
    static constexpr double kSelectSeconds = 0.3;
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kDepthSeconds = 0.1;

    // Local positions of the slots: four columns, three rows, cell 11 has none.
    static constexpr float m_NeutralPosZ = 0.01714f;
    static constexpr float m_SelectPosZ = -0.046f;
    static constexpr float m_ChangePosZ = -0.011f;
    static constexpr std::array<float, 4> kColumnX{-0.53503f, -0.18254f, 0.16994f, 0.52242f};
    static constexpr std::array<float, 3> kRowY{0.24826f, -0.02921f, -0.30669f};
    static const std::array<glm::vec3, kSlots> m_PartsPos;

    std::vector<std::string> m_PicturePath = std::vector<std::string>(kSlots);
    int m_SetPartsNo = 6;
    int m_SetItemNo = 0;
    int m_SetItemEventNo = 0;

    static void bind(engine::Binder<UnitShikakePicturePuzzle3x4>& b) {
        using C = UnitShikakePicturePuzzle3x4;
        b.setting("m_PicturePath", &C::m_PicturePath);
        b.setting("m_SetPartsNo", &C::m_SetPartsNo);
        b.setting("m_SetItemNo", &C::m_SetItemNo);
        b.setting("m_SetItemEventNo", &C::m_SetItemEventNo);
        // Cells by row (1 to 3) and column (a to d): OnButton1a is cell 0, OnButton3d cell 11.
        b.messages(engine::NameSeries::Lettered("OnButton%d%c", 1, 3, 4), &C::ButtonProc);
    }

    // What a tap on a cell does, first rule that applies.
    enum class Tap { Ignored, SetParts, SelectParts, SetNeutralParts, ChangeParts, MoveParts };
    Tap Dispatch(int cell) const;
    void ButtonProc(int buttonNo);

    void SetParts(int slot);
    void SelectParts(int slot);
    void SetNeutralParts(int slot);
    void MoveParts(int slot);
    void ChangeParts(int slot);
    void PlaySound() const { PlayButtonTapSound(); }
    // Opens the lock when the picture is whole.
    void CheckAngo();
    bool CheckShikakePass() const;

    int SelectPartsNo() const { return m_SelectPartsNo; }
    // The slots as the lock reads them.
    static std::span<int> Slots();
    static LockInput& InputArray();

protected:
    void awake() override;
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    void onDestroy() override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    engine::SceneObject* Tile(int partsNo) const;
    // The first slot holding the tile, or -1.
    int SlotOf(int partsNo) const;
    bool ItemSelected() const;
    std::string MirrorKey() const;

    std::vector<engine::ObjectHandle> m_PictureObj;
    int m_SelectPartsNo = PARTS_NASHI;
};

// The tiles' slots at the start of a game, put back by every reset; 0 is the empty slot.
inline constexpr std::array<int, UnitShikakePicturePuzzle3x4::kSlots> kPictureStart{7, 5, 9, 11, 2, 8,
                                                                                    1, 0, 3, 10, 4};

// Every tile on the board at its slot, resting; the others only back to resting depth.
// Running tweens of the tiles are stopped first. tiles[k] is tile k + 1.
void PosePictureFromSlots(const std::vector<engine::ObjectHandle>& tiles, std::span<const int> slots);
// Puts tile `partsNo` back into the first empty slot when event `placedEventNo` is set and the
// board lacks it (the table was reset after the placement); returns whether it did.
bool RestorePlacedTile(std::span<int> slots, int partsNo, int placedEventNo);

}  // namespace kissa
