/*
 * Picks the hint from the event flags and current screen, and has the template restore the room
 * before the game is uncovered.
 */
#include "services/hints/hint_board.h"

#include "core/state/application_controller.h"
#include "engine/scene/world.h"
#include "services/hints/hint_choice.h"

namespace kissa {

KISSA_REGISTER(HintBoard)

using AC = ApplicationController;

int HintBoard::ChooseNumber() {
    m_HintNo = ChooseHint(AC::eventInfo, AC::nowScreenNo);
    AC::hintNo = m_HintNo;
    return m_HintNo;
}

void HintBoard::BeforeUncover() {
    engine::world().sendMessage(m_TemplateObj, "SetRestoreObject");
}

}  // namespace kissa
