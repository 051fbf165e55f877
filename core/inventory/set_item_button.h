#pragma once
// A put-on area: a tap puts the selected item down here. The item leaves the bar (or, with
// the change-item setting, turns into another item in its place), the area's event records
// it, the room shows the objects that stand for the put item, and the screen may move on.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class SetItemButton : public engine::Component {
    KISSA_COMPONENT(SetItemButton, engine::Component)
public:
    int m_ItemNo = 0;   // the item put; it must be selected
    int m_EventNo = 0;  // records the put item; with 0 the area never acts
    bool m_OnMoveScreen = false;
    int m_MoveScreenNo = 0;
    float m_DelayTime = 0.f;
    bool m_OnCinema = false;    // with m_OnMoveScreen: cut-scene mode before the move
    bool m_ChangeItem = false;  // the put item turns into m_ChangeItemNo in the bar
    int m_ChangeItemNo = 0;
    bool m_OnPlaySound = false;
    std::string m_PlaySoundName;

    static void bind(engine::Binder<SetItemButton>& b) {
        using C = SetItemButton;
        b.setting("m_ItemNo", &C::m_ItemNo);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_OnMoveScreen", &C::m_OnMoveScreen);
        b.setting("m_MoveScreenNo", &C::m_MoveScreenNo);
        b.setting("m_DelayTime", &C::m_DelayTime);
        b.setting("m_OnCinema", &C::m_OnCinema);
        b.setting("m_ChangeItem", &C::m_ChangeItem);
        b.setting("m_ChangeItemNo", &C::m_ChangeItemNo);
        b.setting("m_OnPlaySound", &C::m_OnPlaySound);
        b.setting("m_PlaySoundName", &C::m_PlaySoundName);
        b.message("OnSetItemButton", &C::OnSetItemButton);
    }

    void OnSetItemButton();
};

}  // namespace kissa
