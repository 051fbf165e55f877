#pragma once
// On an effect template that a room script creates itself rather than taking from the pool (the
// flour and sugar dust, the oven steam, a guest's hearts): the copy destroys itself m_DestroyTime
// seconds after it first becomes active, so the script that made it need not keep it.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace kissa {

class FX_TimeDestroy : public engine::Component {
    KISSA_COMPONENT(FX_TimeDestroy, engine::Component)
public:
    float m_DestroyTime = 1.0f;

    static void bind(engine::Binder<FX_TimeDestroy>& b) {
        b.setting("m_DestroyTime", &FX_TimeDestroy::m_DestroyTime);
    }

protected:
    void awake() override;

private:
    engine::Routine CoDestroy();
};

}  // namespace kissa
