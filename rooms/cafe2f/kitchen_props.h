#pragma once
// Components on the templates the kitchen's cut-scenes create.
//
// AnimeUseItemTamago, on the egg: when it first becomes active it plays the cracking sound, opens
// its two shell halves in 0.3 s, lets the yolk fall to the bowl (height 4.53) in 0.5 s, linearly,
// and is gone 0.3 s after that.
//
// HandMixerBeater, on each beater of the mixer: between "StartTurnBeater" and "StopTurnBeater" it
// turns 20 degrees about its own Y axis every frame. A step per frame, not per second, on purpose:
// the beaters spin faster at a higher frame rate.
//
// CakeSponge, on the sponge that drops onto the work table (tag "CakeSponge"): when it first
// becomes active it falls to the table top (height 4.512) in 0.5 s and wobbles into shape
// (squashed, stretched, back) in three steps of 0.2 s.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace kissa {

class AnimeUseItemTamago : public engine::Component {
    KISSA_COMPONENT(AnimeUseItemTamago, engine::Component)
public:
    engine::ObjectRef m_TamagoLObj;     // left shell half
    engine::ObjectRef m_TamagoRObj;     // right shell half
    engine::ObjectRef m_TamagoKimiObj;  // the yolk

    static void bind(engine::Binder<AnimeUseItemTamago>& b) {
        using C = AnimeUseItemTamago;
        b.setting("m_TamagoLObj", &C::m_TamagoLObj);
        b.setting("m_TamagoRObj", &C::m_TamagoRObj);
        b.setting("m_TamagoKimiObj", &C::m_TamagoKimiObj);
    }

    static constexpr float kKimiBottom = 4.53f;

    // The yolk falls; 0.3 s after it lands the egg is destroyed.
    void DropKimi();

protected:
    void awake() override;

private:
    engine::Routine CoDestroyAfterFall();
};

class HandMixerBeater : public engine::Component {
    KISSA_COMPONENT(HandMixerBeater, engine::Component)
public:
    static constexpr float kDegreesPerFrame = 20.f;

    bool m_OnTurn = false;

    static void bind(engine::Binder<HandMixerBeater>& b) {
        b.message("StartTurnBeater", &HandMixerBeater::StartTurnBeater);
        b.message("StopTurnBeater", &HandMixerBeater::StopTurnBeater);
    }

    void StartTurnBeater() { m_OnTurn = true; }
    void StopTurnBeater() { m_OnTurn = false; }

protected:
    void update() override;
};

class CakeSponge : public engine::Component {
    KISSA_COMPONENT(CakeSponge, engine::Component)
public:
    static constexpr float kTableTop = 4.512f;

protected:
    void awake() override;
};

}  // namespace kissa
