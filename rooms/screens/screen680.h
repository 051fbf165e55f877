#pragma once
// Screen 680, the jigsaw board with its four empty places. Place i takes piece i when that piece
// is the selected item: flag 16 + i records it, the piece leaves the bar and the shop shows it on
// the board. The placement that completes the four records flag 89 and moves on to screen 681.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class Screen680 : public engine::Component {
    KISSA_COMPONENT(Screen680, engine::Component)
public:
    static void bind(engine::Binder<Screen680>& b) {
        b.message("OnSetItemButton1", &Screen680::OnSetItemButton1);
        b.message("OnSetItemButton2", &Screen680::OnSetItemButton2);
        b.message("OnSetItemButton3", &Screen680::OnSetItemButton3);
        b.message("OnSetItemButton4", &Screen680::OnSetItemButton4);
    }

    void OnSetItemButton1() { SetItemProc(1); }
    void OnSetItemButton2() { SetItemProc(2); }
    void OnSetItemButton3() { SetItemProc(3); }
    void OnSetItemButton4() { SetItemProc(4); }

private:
    void SetItemProc(int piece);
};

}  // namespace kissa
