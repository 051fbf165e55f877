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
#include <span>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class UnitShikakeSoroban5x3 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeSoroban5x3, ShikakeCheckFrame)
public:
    static constexpr int kRods = 3;
    static constexpr int kBeads = 5;

    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    std::vector<std::string> m_Obj1Pass = std::vector<std::string>(kBeads);
    std::vector<std::string> m_Obj2Pass = std::vector<std::string>(kBeads);
    std::vector<std::string> m_Obj3Pass = std::vector<std::string>(kBeads);
    std::vector<float> m_KomaMaePos = std::vector<float>(kBeads, 0.f);
    std::vector<float> m_KomaAtoPos = std::vector<float>(kBeads, 0.f);
    float m_MoveTime = 0.2f;
    std::vector<int> m_Ango = std::vector<int>(kRods, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeSoroban5x3>& b) {
        using C = UnitShikakeSoroban5x3;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.setting("m_Obj1Pass", &C::m_Obj1Pass);
        b.setting("m_Obj2Pass", &C::m_Obj2Pass);
        b.setting("m_Obj3Pass", &C::m_Obj3Pass);
        b.setting("m_KomaMaePos", &C::m_KomaMaePos);
        b.setting("m_KomaAtoPos", &C::m_KomaAtoPos);
        b.setting("m_MoveTime", &C::m_MoveTime);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    void OnButton1() { ButtonProc(0, m_Obj1); }
    void OnButton2() { ButtonProc(1, m_Obj2); }
    void OnButton3() { ButtonProc(2, m_Obj3); }
    // Counts rod `rod` (from 0) up by one and moves its beads.
    void ButtonProc(int rod, const std::vector<engine::ObjectHandle>& beads);
    // Moves the beads of a rod for its count.
    void SetObj(int rod, const std::vector<engine::ObjectHandle>& beads);

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    static std::span<int> Input() { return ApplicationController::shikakeSoroban5x3Pass; }
    std::string SyncKey() const;

    std::vector<engine::ObjectHandle> m_Obj1;
    std::vector<engine::ObjectHandle> m_Obj2;
    std::vector<engine::ObjectHandle> m_Obj3;
};

}  // namespace kissa
