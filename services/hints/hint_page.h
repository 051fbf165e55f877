#pragma once
// One page of a walkthrough template ("Page1".."PageN" below a hint's or an answer's root).
// When the template shows it ("SetHintPage"), in this order: the template's backdrop "HintItemBG"
// shown or hidden (m_OnDispItemBG, sent to the parent); the two tag messages and the two room-path
// messages (paths below the object tagged "RoomController"); then for each drawer i = 1..8 and
// each door i = 1..8 whose page flag says so, "OpenStateHikidashi"/"CloseStateHikidashi" (or
// "...Hiraki") to the first object tagged "Hikidashi" + i ("Hiraki" + i). A page's snaps stay
// when the player pages on; the template's close puts them back.
// A message to a tag or path with no receiver does nothing (a path that is missing is logged).
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class HintPage : public engine::Component {
    KISSA_COMPONENT(HintPage, engine::Component)
public:
    static constexpr int PROP_COUNT = 8;

    bool m_OnSendTag1 = false;
    std::string m_SendTag1, m_SendMsg1;
    bool m_OnSendTag2 = false;
    std::string m_SendTag2, m_SendMsg2;
    bool m_OnSendPass1 = false;
    std::string m_SendPass1, m_SendMsgPass1;
    bool m_OnSendPass2 = false;
    std::string m_SendPass2, m_SendMsgPass2;
    bool m_OnDispItemBG = false;
    bool m_OnHikidashi1Open = false, m_OnHikidashi1Close = false, m_OnHikidashi2Open = false,
         m_OnHikidashi2Close = false, m_OnHikidashi3Open = false, m_OnHikidashi3Close = false,
         m_OnHikidashi4Open = false, m_OnHikidashi4Close = false, m_OnHikidashi5Open = false,
         m_OnHikidashi5Close = false, m_OnHikidashi6Open = false, m_OnHikidashi6Close = false,
         m_OnHikidashi7Open = false, m_OnHikidashi7Close = false, m_OnHikidashi8Open = false,
         m_OnHikidashi8Close = false;
    bool m_OnHiraki1Open = false, m_OnHiraki1Close = false, m_OnHiraki2Open = false, m_OnHiraki2Close = false,
         m_OnHiraki3Open = false, m_OnHiraki3Close = false, m_OnHiraki4Open = false, m_OnHiraki4Close = false,
         m_OnHiraki5Open = false, m_OnHiraki5Close = false, m_OnHiraki6Open = false, m_OnHiraki6Close = false,
         m_OnHiraki7Open = false, m_OnHiraki7Close = false, m_OnHiraki8Open = false, m_OnHiraki8Close = false;

    static void bind(engine::Binder<HintPage>& b);

    void SetHintPage();

private:
    void SendPass(const std::string& path, const std::string& msg) const;
};

}  // namespace kissa
