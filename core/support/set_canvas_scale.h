#pragma once
// On a UI canvas: picks how the canvas scales by the screen's aspect class, once, when it starts.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class SetCanvasScale : public engine::Component {
    KISSA_COMPONENT(SetCanvasScale, engine::Component)
public:
    static void bind(engine::Binder<SetCanvasScale>&) {}

protected:
    void start() override;
};

}  // namespace kissa
