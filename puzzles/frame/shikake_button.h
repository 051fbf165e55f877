#pragma once
// ShikakeButton: the press look of a widget template's UI button. The template binds the
// button's press and release to OnPointerDown and OnPointerUp; the part m_Obj shifts
// down-right while pressed.
//
// The marker components carry no data and no behaviour; templates may hold them.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class ShikakeButton : public engine::Component {
    KISSA_COMPONENT(ShikakeButton, engine::Component)
public:
    engine::ObjectRef m_Obj;

    static void bind(engine::Binder<ShikakeButton>& b) {
        b.setting("m_Obj", &ShikakeButton::m_Obj);
        b.message("OnPointerDown", &ShikakeButton::OnPointerDown);
        b.message("OnPointerUp", &ShikakeButton::OnPointerUp);
    }

    void OnPointerDown();
    void OnPointerUp();
};

class ShikakeButtonOshiLR : public engine::Component {
    KISSA_COMPONENT(ShikakeButtonOshiLR, engine::Component)
};
class ShikakeIroAwase : public engine::Component {
    KISSA_COMPONENT(ShikakeIroAwase, engine::Component)
};
class ShikakeJyogeSwitch : public engine::Component {
    KISSA_COMPONENT(ShikakeJyogeSwitch, engine::Component)
};
class ShikakeTakasaawase : public engine::Component {
    KISSA_COMPONENT(ShikakeTakasaawase, engine::Component)
};
class ShikakeTokei : public engine::Component {
    KISSA_COMPONENT(ShikakeTokei, engine::Component)
};
class ShikakeZukei : public engine::Component {
    KISSA_COMPONENT(ShikakeZukei, engine::Component)
};

}  // namespace kissa
