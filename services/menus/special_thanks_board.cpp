/*
 * Finds its close picture by path when created, so it needs no template setting, and leaves the
 * closing sequence to the shared board helper.
 */
#include "services/menus/special_thanks_board.h"

#include "engine/scene/object.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(SpecialThanksBoard)

void SpecialThanksBoard::awake() {
    m_CloseImageObj = FindChild(*this, "CloseButton/CloseImage", "SpecialThanksBoard");
}

void SpecialThanksBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this,
                         "SpecialThanksBoard");
}

}  // namespace kissa
