#pragma once
// The decorated cake's 3D model for the zoom board (the model of the item CAKE; its root is
// tagged "ItemCake"). It shows the cream and fruit of the game state when it is shown, and
// the room scripts send it each step of the decoration.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class ItemCake : public engine::Component {
    KISSA_COMPONENT(ItemCake, engine::Component)
public:
    engine::ObjectRef m_NamaCreamUeObj;
    engine::ObjectRef m_NamaCreamShitaObj;
    engine::ObjectRef m_ChocoCreamUeObj;
    engine::ObjectRef m_ChocoCreamShitaObj;
    engine::ObjectRef m_BananaInObj;
    engine::ObjectRef m_BananaOutObj;
    engine::ObjectRef m_BlueberryInObj;
    engine::ObjectRef m_BlueberryOutObj;
    engine::ObjectRef m_IchigoInObj;
    engine::ObjectRef m_IchigoOutObj;
    engine::ObjectRef m_MuscatInObj;
    engine::ObjectRef m_MuscatOutObj;
    engine::ObjectRef m_MangoInObj;
    engine::ObjectRef m_MangoOutObj;
    engine::ObjectRef m_KiwiInObj;
    engine::ObjectRef m_KiwiOutObj;
    engine::ObjectRef m_HarbObj;
    engine::ObjectRef m_SpongeUeObj;
    engine::ObjectRef m_FruitsGrpObj;

    static void bind(engine::Binder<ItemCake>& b) {
        using C = ItemCake;
        b.setting("m_NamaCreamUeObj", &C::m_NamaCreamUeObj);
        b.setting("m_NamaCreamShitaObj", &C::m_NamaCreamShitaObj);
        b.setting("m_ChocoCreamUeObj", &C::m_ChocoCreamUeObj);
        b.setting("m_ChocoCreamShitaObj", &C::m_ChocoCreamShitaObj);
        b.setting("m_BananaInObj", &C::m_BananaInObj);
        b.setting("m_BananaOutObj", &C::m_BananaOutObj);
        b.setting("m_BlueberryInObj", &C::m_BlueberryInObj);
        b.setting("m_BlueberryOutObj", &C::m_BlueberryOutObj);
        b.setting("m_IchigoInObj", &C::m_IchigoInObj);
        b.setting("m_IchigoOutObj", &C::m_IchigoOutObj);
        b.setting("m_MuscatInObj", &C::m_MuscatInObj);
        b.setting("m_MuscatOutObj", &C::m_MuscatOutObj);
        b.setting("m_MangoInObj", &C::m_MangoInObj);
        b.setting("m_MangoOutObj", &C::m_MangoOutObj);
        b.setting("m_KiwiInObj", &C::m_KiwiInObj);
        b.setting("m_KiwiOutObj", &C::m_KiwiOutObj);
        b.setting("m_HarbObj", &C::m_HarbObj);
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
