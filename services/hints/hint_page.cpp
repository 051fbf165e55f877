/*
 * Carries out what one walkthrough page asks of the room when PageWalker shows it. The page's
 * settings are flags with tags, paths and messages; SetHintPage goes through them in a fixed order
 * and sends what is switched on. The sixteen drawer and door props are driven by two tables that
 * pair each setting name with its member, and both bind and SetHintPage read these tables. The
 * page keeps no record of what it changed, so undoing it is left to the walkthrough.
 */
#include "services/hints/hint_page.h"

#include <array>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(HintPage)

namespace {

// One prop's page flags, with their setting names.
struct PropFlags {
    const char* openName;
    bool HintPage::*open;
    const char* closeName;
    bool HintPage::*close;
};

// Builds the setting names and the member pointers from the same two arguments, so they cannot
// drift apart: KISSA_PROP(Hiraki, 3) gives "m_OnHiraki3Open" with &HintPage::m_OnHiraki3Open, and
// the same pair for Close.
#define KISSA_PROP(Kind, N)                                                              \
    PropFlags {                                                                          \
        "m_On" #Kind #N "Open", &HintPage::m_On##Kind##N##Open, "m_On" #Kind #N "Close", \
            &HintPage::m_On##Kind##N##Close                                              \
    }
// The position carries the prop number: entry i - 1 belongs to prop i, so the order must stay 1 to
// 8.
constexpr std::array<PropFlags, HintPage::PROP_COUNT> kHikidashi{
    KISSA_PROP(Hikidashi, 1), KISSA_PROP(Hikidashi, 2), KISSA_PROP(Hikidashi, 3), KISSA_PROP(Hikidashi, 4),
    KISSA_PROP(Hikidashi, 5), KISSA_PROP(Hikidashi, 6), KISSA_PROP(Hikidashi, 7), KISSA_PROP(Hikidashi, 8)};
constexpr std::array<PropFlags, HintPage::PROP_COUNT> kHiraki{
    KISSA_PROP(Hiraki, 1), KISSA_PROP(Hiraki, 2), KISSA_PROP(Hiraki, 3), KISSA_PROP(Hiraki, 4),
    KISSA_PROP(Hiraki, 5), KISSA_PROP(Hiraki, 6), KISSA_PROP(Hiraki, 7), KISSA_PROP(Hiraki, 8)};
#undef KISSA_PROP

}  // namespace

void HintPage::bind(engine::Binder<HintPage>& b) {
    using C = HintPage;
    b.setting("m_OnSendTag1", &C::m_OnSendTag1);
    b.setting("m_SendTag1", &C::m_SendTag1);
    b.setting("m_SendMsg1", &C::m_SendMsg1);
    b.setting("m_OnSendTag2", &C::m_OnSendTag2);
    b.setting("m_SendTag2", &C::m_SendTag2);
    b.setting("m_SendMsg2", &C::m_SendMsg2);
    b.setting("m_OnSendPass1", &C::m_OnSendPass1);
    b.setting("m_SendPass1", &C::m_SendPass1);
    b.setting("m_SendMsgPass1", &C::m_SendMsgPass1);
    b.setting("m_OnSendPass2", &C::m_OnSendPass2);
    b.setting("m_SendPass2", &C::m_SendPass2);
    b.setting("m_SendMsgPass2", &C::m_SendMsgPass2);
    b.setting("m_OnDispItemBG", &C::m_OnDispItemBG);
    for (const PropFlags& p : kHikidashi) b.setting(p.openName, p.open).setting(p.closeName, p.close);
    for (const PropFlags& p : kHiraki) b.setting(p.openName, p.open).setting(p.closeName, p.close);
    b.message("SetHintPage", &C::SetHintPage);
}

void HintPage::SetHintPage() {
    engine::World& w = engine::world();
    // Sent with false as well as true, so a page without the backdrop hides the one an earlier
    // page left showing.
    w.sendMessage(gameObject()->parent(), "SetDispItemBG", engine::Arg(m_OnDispItemBG));
    if (m_OnSendTag1) w.sendToTag(m_SendTag1, m_SendMsg1);
    if (m_OnSendTag2) w.sendToTag(m_SendTag2, m_SendMsg2);
    if (m_OnSendPass1) SendPass(m_SendPass1, m_SendMsgPass1);
    if (m_OnSendPass2) SendPass(m_SendPass2, m_SendMsgPass2);
    auto snap = [&w, this](const char* kind, int i, const PropFlags& p, const char* openMsg,
                           const char* closeMsg) {
        // Props without a flag are skipped before the tag search. If both flags are set, the open
        // message goes first and the close message last.
        if (!(this->*p.open) && !(this->*p.close)) return;
        engine::SceneObject* prop = w.findWithTag(kind + std::to_string(i));
        if (this->*p.open) w.sendMessage(prop, openMsg);
        if (this->*p.close) w.sendMessage(prop, closeMsg);
    };
    // For i = 3 this reads kHikidashi[2] and looks for the tag "Hikidashi3".
    for (int i = 1; i <= PROP_COUNT; ++i)
        snap("Hikidashi", i, kHikidashi[size_t(i - 1)], "OpenStateHikidashi", "CloseStateHikidashi");
    for (int i = 1; i <= PROP_COUNT; ++i)
        snap("Hiraki", i, kHiraki[size_t(i - 1)], "OpenStateHiraki", "CloseStateHiraki");
}

void HintPage::SendPass(const std::string& path, const std::string& msg) const {
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    // A missing room and a missing path below it both leave target null and end in the same
    // warning; the page then goes on with its other messages.
    engine::SceneObject* target = room ? room->find(path) : nullptr;
    if (!target) {
        engine::Log::warning("HintPage on " + gameObject()->path() + ": no \"" + path +
                             "\" below the object tagged \"RoomController\"");
        return;
    }
    engine::world().sendMessage(target, msg);
}

}  // namespace kissa
