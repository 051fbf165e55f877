/*
 * Sets the visibility of every linked fruit ring and the herb from two fruit kinds; each call
 * writes all of them, so nothing from an earlier call stays visible.
 */
#include "core/inventory/cake_fruits.h"

#include "core/state/const.h"
#include "engine/scene/object.h"

namespace kissa {

void CakeFruits::ShowFruits(int in, int out) const {
    using Fruit = Const::CakeFruitsType;
    auto setActive = [](const engine::ObjectRef& r, bool on) {
        if (engine::SceneObject* o = r.get()) o->setActive(on);
    };
    const struct {
        int fruit;
        const engine::ObjectRef& inObj;
        const engine::ObjectRef& outObj;
    } fruits[] = {{Fruit::ICHIGO, m_IchigoInObj, m_IchigoOutObj},
                  {Fruit::MANGO, m_MangoInObj, m_MangoOutObj},
                  {Fruit::MUSCAT, m_MuscatInObj, m_MuscatOutObj},
                  {Fruit::KIWI, m_KiwiInObj, m_KiwiOutObj},
                  {Fruit::BANANA, m_BananaInObj, m_BananaOutObj},
                  {Fruit::BLUE_BERRY, m_BlueberryInObj, m_BlueberryOutObj}};
    // For example, in MANGO with out KIWI turns on just m_MangoInObj and m_KiwiOutObj; NASHI has
    // no row, so it hides that whole layer.
    for (const auto& f : fruits) {
        setActive(f.inObj, in == f.fruit);
        setActive(f.outObj, out == f.fruit);
    }
    setActive(m_HarbObj, in != Fruit::NASHI && out != Fruit::NASHI);
}

}  // namespace kissa
