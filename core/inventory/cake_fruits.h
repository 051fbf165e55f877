#pragma once
// The fruit rings of a cake model, as the zoom board's cake and the bar's cake cell both show
// them: for each fruit kind a ring inside the cake (In) and one on top (Out), and the herb that
// crowns a cake with both. The game state's two fruit kinds choose the rings shown.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"

namespace kissa {

struct CakeFruits {
    engine::ObjectRef m_IchigoInObj;
    engine::ObjectRef m_IchigoOutObj;
    engine::ObjectRef m_MangoInObj;
    engine::ObjectRef m_MangoOutObj;
    engine::ObjectRef m_MuscatInObj;
    engine::ObjectRef m_MuscatOutObj;
    engine::ObjectRef m_KiwiInObj;
    engine::ObjectRef m_KiwiOutObj;
    engine::ObjectRef m_BananaInObj;
    engine::ObjectRef m_BananaOutObj;
    engine::ObjectRef m_BlueberryInObj;
    engine::ObjectRef m_BlueberryOutObj;
    engine::ObjectRef m_HarbObj;

    template <class C>
    static void BindFruits(engine::Binder<C>& b) {
        using F = CakeFruits;
        b.setting("m_IchigoInObj", &F::m_IchigoInObj);
        b.setting("m_IchigoOutObj", &F::m_IchigoOutObj);
        b.setting("m_MangoInObj", &F::m_MangoInObj);
        b.setting("m_MangoOutObj", &F::m_MangoOutObj);
        b.setting("m_MuscatInObj", &F::m_MuscatInObj);
        b.setting("m_MuscatOutObj", &F::m_MuscatOutObj);
        b.setting("m_KiwiInObj", &F::m_KiwiInObj);
        b.setting("m_KiwiOutObj", &F::m_KiwiOutObj);
        b.setting("m_BananaInObj", &F::m_BananaInObj);
        b.setting("m_BananaOutObj", &F::m_BananaOutObj);
        b.setting("m_BlueberryInObj", &F::m_BlueberryInObj);
        b.setting("m_BlueberryOutObj", &F::m_BlueberryOutObj);
        b.setting("m_HarbObj", &F::m_HarbObj);
    }

    // The inside ring of fruit kind `in` and the top ring of `out` shown, every other ring hidden;
    // the herb only with both (Const::CakeFruitsType).
    void ShowFruits(int in, int out) const;
};

}  // namespace kissa
