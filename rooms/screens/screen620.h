#pragma once
// Screen 620, the balance. Tapping its pan with the coin purse selected empties the purse onto
// the balance: the coins held join those already there, both counters are written, the purse
// leaves the bar and screen 621 shows them settle (the shop's "NoseruTenbinCoin").
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class Screen620 : public engine::Component {
    KISSA_COMPONENT(Screen620, engine::Component)
public:
    static void bind(engine::Binder<Screen620>& b) {
        b.message("OnTenbinButton", &Screen620::OnTenbinButton);
    }

    void OnTenbinButton();
};

}  // namespace kissa
