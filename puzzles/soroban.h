#pragma once
// The abacus: three rods of five beads in the room. A rod's button counts it up by one
// bead, 0 to 5 and then back to 0; count c moves bead c up to its counted place, and the
// step back to 0 moves all five beads home together. OK compares the three counts with
// m_Ango. The counts live in shikakeSoroban5x3Pass; the beads belong to the room (below the
// object tagged m_Tag) and keep their places between visits. There is no busy flag: a tap
// during a move starts the next bead at once.
//
// The beads always show the counts: when the counts are reset (room rebuilt, new game)
// the beads go home at once, and a widget finding beads that show other counts lays them
// out from the counts (RoomInputMirrors).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/state/lock_inputs.h"
#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class UnitShikakeSoroban5x3 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeSoroban5x3, ShikakeCheckFrame)
public:
    static constexpr int kRods = 3;
    static constexpr int kBeads = 5;

    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    // The bead paths of each rod ("m_Obj1Pass"...), five per rod.
    std::array<std::vector<std::string>, kRods> m_ObjPass{
        std::vector<std::string>(kBeads), std::vector<std::string>(kBeads), std::vector<std::string>(kBeads)};
    std::vector<float> m_KomaMaePos = std::vector<float>(kBeads, 0.f);
    std::vector<float> m_KomaAtoPos = std::vector<float>(kBeads, 0.f);
    float m_MoveTime = 0.2f;
    std::vector<int> m_Answer = std::vector<int>(kRods, 0);

    static void bind(engine::Binder<UnitShikakeSoroban5x3>& b) {
        using C = UnitShikakeSoroban5x3;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.settings("m_Obj%dPass", 1, kRods, &C::m_ObjPass);
        b.setting("m_KomaMaePos", &C::m_KomaMaePos);
        b.setting("m_KomaAtoPos", &C::m_KomaAtoPos);
        b.setting("m_MoveTime", &C::m_MoveTime);
        b.setting("m_Ango", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.messages("OnButton", 1, kRods, &C::ButtonProc);
    }

    // Counts rod `rod` (from 0) up by one and moves its beads.
    void ButtonProc(int rod);
    // Moves the beads of a rod for its count.
    void SetObj(int rod);
    static LockInput& InputArray();

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    static std::span<int> Input() { return InputArray().Values(); }
    std::string SyncKey() const;

    std::array<std::vector<engine::ObjectHandle>, kRods> m_Obj;
};

}  // namespace kissa
