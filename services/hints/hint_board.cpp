#include "services/hints/hint_board.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/world.h"
#include "services/hints/hint_choice.h"

namespace kissa {

KISSA_REGISTER(HintBoard)

using AC = ApplicationController;

const WalkthroughKind& HintBoard::Kind() const {
    static const WalkthroughKind kind{"HintBoard",         "Hint/Hint", "hint_watch",
                                      "hint_watch_hukusu", "hint_no",   Const::SaveKey::HintInfo,
                                      AC::hintInfo};
    return kind;
}

int HintBoard::ChooseNumber() {
    m_HintNo = ChooseHint(AC::eventInfo, AC::nowScreenNo);
    AC::hintNo = m_HintNo;
    return m_HintNo;
}

void HintBoard::BeforeUncover() {
    engine::world().sendMessage(m_TemplateObj, "SetRestoreObject");
}

}  // namespace kissa
