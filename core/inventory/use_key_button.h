#pragma once
// A key hole: a tap with the key selected unlocks (event saved, key used up), enters cut-scene
// mode and moves to the unlock screen at once; without the key, the lock sound.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class UseKeyButton : public engine::Component {
    KISSA_COMPONENT(UseKeyButton, engine::Component)
public:
    int m_ItemKeyNo = 0;      // the key item; it must be selected
    int m_UnlockEventNo = 0;  // saved when the key is used
    int m_UnlockScreenNo = 0;
    bool m_OnSound = true;  // the unlock sound at use
    bool m_OnSendMessage = false;
    std::string m_SendTag;
    std::string m_SendMessage;

    static void bind(engine::Binder<UseKeyButton>& b) {
        using C = UseKeyButton;
        b.setting("m_ItemKeyNo", &C::m_ItemKeyNo);
        b.setting("m_UnlockEventNo", &C::m_UnlockEventNo);
        b.setting("m_UnlockScreenNo", &C::m_UnlockScreenNo);
        b.setting("m_OnSound", &C::m_OnSound);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendTag", &C::m_SendTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.message("OnUseKeyButton", &C::OnUseKeyButton);
    }

    void OnUseKeyButton();
};

}  // namespace kissa
