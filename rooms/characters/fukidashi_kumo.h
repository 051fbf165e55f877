#pragma once
// The three-dot thinking cloud over a guest or the mouse. The screen that owns it shows and hides
// its object; while shown, the dots appear one by one every 1.5 s, all vanish after the third, and
// the cycle starts over: dot 0 at 0 s, dot 1 at 1.5 s, dot 2 at 3 s, none at 4.5 s, dot 0 at 6 s.
// Showing the cloud again restarts it from dot 0. A long frame moves it on by one step only.
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class FukidashiKumo : public engine::Component {
    KISSA_COMPONENT(FukidashiKumo, engine::Component)
public:
    static constexpr int DOT_COUNT = 3;
    static constexpr float STEP_SECONDS = 1.5f;

    std::vector<engine::ObjectRef> m_DotObj = std::vector<engine::ObjectRef>(DOT_COUNT);
    int m_DispDotCount = -1;  // the last dot shown; -1 while all are hidden
    float m_Timer = 0.0f;     // seconds since the last step

    static void bind(engine::Binder<FukidashiKumo>& b) { b.setting("m_DotObj", &FukidashiKumo::m_DotObj); }

protected:
    void onEnable() override;
    void update() override;

private:
    void showDot(size_t i, bool on);
    void hideAll();
};

}  // namespace kissa
