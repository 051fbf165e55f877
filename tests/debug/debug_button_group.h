#pragma once
// The debug button group of content/ (UI/Boards/DebugButtonGrp) on a stand-in menu board: the
// menu board of the menus embeds the group the same way and answers "DestroyBoard".
#include <gtest/gtest.h>

#include "engine/scene/class_info.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa::testing {

class MenuBoardStandIn : public engine::Component {
    KISSA_COMPONENT(MenuBoardStandIn, engine::Component)
public:
    static void bind(engine::Binder<MenuBoardStandIn>& b) {
        b.message("DestroyBoard", &MenuBoardStandIn::DestroyBoard);
    }
    void DestroyBoard() {
        ++destroyed;
        engine::world().destroy(gameObject());
    }
    static inline int destroyed = 0;
};

inline const engine::ClassInfo& MenuBoardStandIn::staticClass() {
    static const engine::ClassInfo& ci =
        engine::defineClass<MenuBoardStandIn, engine::Component>("MenuBoardStandIn");
    return ci;
}

// The group's root path: "CanvasUI/PanelCanvas/MenuBoard/GrpDebugButtonObj".
inline std::string OpenMenuWithDebugGroup(engine::World& w) {
    MenuBoardStandIn::destroyed = 0;
    engine::SceneObject* menu = w.createObject("MenuBoard", w.find("CanvasUI/PanelCanvas"));
    engine::RectData& r = menu->transform().rectData();
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 1.f};
    menu->addComponent<MenuBoardStandIn>();
    engine::SceneObject* group = engine::resources().instantiate("UI/Boards/DebugButtonGrp", menu);
    EXPECT_NE(group, nullptr);
    return group ? group->path() : "";
}

}  // namespace kissa::testing
