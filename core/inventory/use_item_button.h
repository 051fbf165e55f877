#pragma once
// A use area: a tap with the area's item selected uses it here (the item may be used up, an
// event saved, a message sent, the screen moved on); without it, an optional lock sound.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class UseItemButton : public engine::Component {
    KISSA_COMPONENT(UseItemButton, engine::Component)
public:
    int m_ItemNo = 0;                   // the item used; it must be selected
    bool m_OnDeleteItem = true;         // used up at use
    bool m_OnDeleteCheckEvent = false;  // used up only if m_DeleteCheckEventNo is already set
    int m_DeleteCheckEventNo = 0;
    bool m_OnEvent = false;  // does nothing once m_EventNo is set, and saves it at use
    int m_EventNo = 0;
    bool m_OnSendMessage = false;
    std::string m_SendMessageTag;
    std::string m_SendMessage;
    bool m_OnMoveScreen = false;
    int m_MoveScreenNo = 0;
    float m_MoveScreenDelayTime = 0.f;
    bool m_OnLockSound = false;  // played when tapped without the item selected
    std::string m_SoundName = "PlayLockKeySound";
    bool m_OnUseItemSound = false;
    std::string m_UseItemSoundName;
    bool m_OnSkipEvent = false;  // does nothing once m_SkipEventNo is set
    int m_SkipEventNo = 0;

    static void bind(engine::Binder<UseItemButton>& b) {
        using C = UseItemButton;
        b.setting("m_ItemNo", &C::m_ItemNo);
        b.setting("m_OnDeleteItem", &C::m_OnDeleteItem);
        b.setting("m_OnDeleteCheckEvent", &C::m_OnDeleteCheckEvent);
        b.setting("m_DeleteCheckEventNo", &C::m_DeleteCheckEventNo);
        b.setting("m_OnEvent", &C::m_OnEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendMessageTag", &C::m_SendMessageTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.setting("m_OnMoveScreen", &C::m_OnMoveScreen);
        b.setting("m_MoveScreenNo", &C::m_MoveScreenNo);
        b.setting("m_MoveScreenDelayTime", &C::m_MoveScreenDelayTime);
        b.setting("m_OnLockSound", &C::m_OnLockSound);
        b.setting("m_SoundName", &C::m_SoundName);
        b.setting("m_OnUseItemSound", &C::m_OnUseItemSound);
        b.setting("m_UseItemSoundName", &C::m_UseItemSoundName);
        b.setting("m_OnSkipEvent", &C::m_OnSkipEvent);
        b.setting("m_SkipEventNo", &C::m_SkipEventNo);
        b.message("OnUseItemButton", &C::OnUseItemButton);
    }

    void OnUseItemButton();
};

}  // namespace kissa
