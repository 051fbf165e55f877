#pragma once
// The decorated cake's 3D model for the zoom board (the model of the item CAKE; its root is
// tagged "ItemCake"). It shows the cream and fruit of the game state when it is shown, and
// the room scripts send it each step of the decoration.
#include "core/inventory/cake_fruits.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class ItemCake : public engine::Component, public CakeFruits {
    KISSA_COMPONENT(ItemCake, engine::Component)
public:
    engine::ObjectRef m_NamaCreamUeObj;
    engine::ObjectRef m_NamaCreamShitaObj;
    engine::ObjectRef m_ChocoCreamUeObj;
    engine::ObjectRef m_ChocoCreamShitaObj;
    engine::ObjectRef m_SpongeUeObj;
    engine::ObjectRef m_FruitsGrpObj;

    static void bind(engine::Binder<ItemCake>& b) {
        using C = ItemCake;
        b.setting("m_NamaCreamUeObj", &C::m_NamaCreamUeObj);
        b.setting("m_NamaCreamShitaObj", &C::m_NamaCreamShitaObj);
        b.setting("m_ChocoCreamUeObj", &C::m_ChocoCreamUeObj);
        b.setting("m_ChocoCreamShitaObj", &C::m_ChocoCreamShitaObj);
        BindFruits(b);
        b.setting("m_SpongeUeObj", &C::m_SpongeUeObj);
        b.setting("m_FruitsGrpObj", &C::m_FruitsGrpObj);
        b.message("SetNamaCream", &C::SetNamaCream);
        b.message("SetChocoCream", &C::SetChocoCream);
        b.message("SetFruits", &C::SetFruits);
    }

    // Fresh cream on; the chocolate objects and the fruit group stay as they are.
    void SetNamaCream();
    void SetChocoCream();
    // Both fruit rings and the herb from the game state.
    void SetFruits();

protected:
    // The whole saved decoration.
    void onEnable() override;
};

}  // namespace kissa
