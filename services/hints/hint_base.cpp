/*
 * Adds to the page walker the hint's answer button and a message by which the board has the room
 * put back.
 */
#include "services/hints/hint_base.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/platform.h"

namespace kissa {

KISSA_REGISTER(HintBase)

using AC = ApplicationController;

const WalkerRules& HintBase::Rules() const {
    static const WalkerRules rules{
        .hasAnswerButton = true, .placesButtonsAlways = true, .restoresBeforeHandBack = false};
    return rules;
}

void HintBase::OnAnserButton() {
    // The cast relies on the walker passed to the callback being this HintBase.
    PressButton(m_AnswerButtonObj, "AnswerImageObj",
                [](PageWalker& w) { static_cast<HintBase&>(w).OpenAnswer(); });
}

void HintBase::OpenAnswer() {
    // Any one of the three conditions is enough to go straight to the answer board.
    const bool noGate = engine::isDebugBuild() || AC::onDebugMode || AC::noAds;
    SendToTagRequired("UIController", noGate ? "DispAnswerBoard" : "DispWatchAdsAnswerBoard");
}

void HintBase::SetRestoreObject() {
    m_OnClosed = true;  // the board is going: page actions still pending are dropped
    PutRoomBack();
}

}  // namespace kissa
