#pragma once
// The screen scripts of the kitchen's bowl (730) and oven-plate counter (750). Each takes the
// selected item, saves the step's flag, uses the item up and moves to the cut-scene screen that
// shows it; the cut-scene itself is the room script's (Cafe2FController). The flag and the item
// are saved before the camera leaves, so a game closed during the cut-scene comes back with the
// step done.
#include <array>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

// The bowl on 730: the five ingredients one by one, then the assembled mixer.
class Screen730 : public engine::Component {
    KISSA_COMPONENT(Screen730, engine::Component)
public:
    struct Rule {
        int itemNo;    // selected
        int eventNo;   // saved
        int screenNo;  // the cut-scene
    };
    // In the order tried; the first whose item is selected applies. The ingredients test no flag
    // (each can be used once: using it uses it up); the mixer needs all five in the bowl.
    static const std::array<Rule, 6>& Rules();
    static constexpr std::array<int, 5> kIngredientEvents{27, 28, 29, 30, 96};

    static void bind(engine::Binder<Screen730>& b) {
        b.message("OnUseItemButton", &Screen730::OnUseItemButton);
    }

    // A tap on the bowl; with no matching item selected nothing happens, not even a sound.
    void OnUseItemButton();
};

// The oven plate on 750: the batter poured on it, then the plate taken with the batter.
class Screen750 : public engine::Component {
    KISSA_COMPONENT(Screen750, engine::Component)
public:
    static void bind(engine::Binder<Screen750>& b) {
        b.message("OnOvenPlateButton", &Screen750::OnOvenPlateButton);
    }

    // With the batter bowl selected: event 93, the bowl used up, screen 751. Else, once the
    // batter is on the plate and the plate not yet taken: event 94 and the plate given.
    void OnOvenPlateButton();
};

}  // namespace kissa
