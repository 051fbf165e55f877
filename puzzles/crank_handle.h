#pragma once
// The crank handle: each tap winds the room's handle one whole revolution left or right
// (0.6 s, linear); at the end of the revolution its direction goes into the entry shown
// on the lamps. OK compares the entry with the answer, or with the answer read
// backwards when m_OnHanten is set. The crank plays the clip of its own audio source
// (not the common tap sound), muted and at the volume the sound settings give every
// other effect. It does not hold the move lock: the player may leave mid-turn, the
// handle finishes its revolution and the entry dies with the widget.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

class UnitShikakeCrankHandle : public ShikakeEntryLock {
    KISSA_COMPONENT(UnitShikakeCrankHandle, ShikakeEntryLock)
public:
    enum class DialAngle { x = 0, y = 1, z = 2 };
    static constexpr int CONST_LEFT = 1;
    static constexpr int CONST_RIGHT = 2;
    static constexpr double kTurnSeconds = 0.6;

    std::string m_HandlePass;
    std::vector<int> m_Answer = std::vector<int>(5, 0);
    bool m_OnHanten = false;
    DialAngle Type = DialAngle::x;

    UnitShikakeCrankHandle() { m_HintNo = DefaultHint(HintForm::List); }

    static void bind(engine::Binder<UnitShikakeCrankHandle>& b) {
        using C = UnitShikakeCrankHandle;
        b.setting("m_HandlePass", &C::m_HandlePass);
        b.setting("m_Kaito", &C::m_Answer);
        b.setting("m_OnHanten", &C::m_OnHanten);
        b.setting("Type", &C::Type);
        BindHint(b, HintForm::List);
        b.message("OnLeftButton", &C::OnLeftButton);
        b.message("OnRightButton", &C::OnRightButton);
    }

    void OnLeftButton() { TurnProc(CONST_LEFT, -1.f); }
    void OnRightButton() { TurnProc(CONST_RIGHT, 1.f); }
    // The full-turn vector of the axis: (360, 0, 0) for x and so on.
    glm::vec3 SetAngle() const;
    bool Busy() const { return m_OnTurn; }

protected:
    const std::vector<int>& Answer() const override { return m_Answer; }
    const char* AnswerName() const override { return "m_Kaito"; }
    int CodeCount() const override { return CONST_RIGHT; }
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    void TurnProc(int value, float sign);
    void PlayTurnSound();

    bool m_OnTurn = false;
    engine::ObjectHandle m_HandleObj;
    engine::Handle<engine::AudioSource> m_AudioSource;
};

}  // namespace kissa
