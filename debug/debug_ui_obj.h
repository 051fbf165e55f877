#pragma once
// The debug overlay: the frame rate and the current screen number on top of everything. The UI
// hub creates it once at start-up in the debug setting ("DispDebugUI") and it stays for the run.
//
// Each frame it counts the frame; once at least 0.5 s of real time (the unscaled clock: in the
// window the wall clock, headless the virtual one) has passed since the last report, the rate
// text shows frames / elapsed with two decimals and the count starts again. The first report
// covers everything since the clock started, as the last report time starts at 0. The screen
// text shows `nowScreenNo` (0 on the title) every frame.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Text;
}

namespace kissa {

class DebugUIObj : public engine::Component {
    KISSA_COMPONENT(DebugUIObj, engine::Component)
public:
    // Found below the overlay when it is created; no settings, no messages.
    engine::Handle<engine::Text> m_DebugFPSText;     // "DebugUICanvas/DebugFPSText"
    engine::Handle<engine::Text> m_DebugScreenText;  // "DebugUICanvas/DebugScreenText"
    int m_FrameCount = 0;                            // frames since the last rate report
    double m_PrevTime = 0;                           // real seconds since start at the last report

    static void bind(engine::Binder<DebugUIObj>&) {}

protected:
    void awake() override;
    void update() override;
};

}  // namespace kissa
