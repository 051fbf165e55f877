/*
 * Covers the game with a walkthrough template and uncovers it again on close. start does its
 * checks first, then hides the game, keeps the camera, creates the template and records the view;
 * CloseProc undoes the covering from the kept values. Subclasses take part through ChooseNumber
 * and BeforeUncover, and the kind row supplies the names, the store key and the flags.
 */
#include "services/hints/walkthrough_board.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/analytics.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(WalkthroughBoard)

using AC = ApplicationController;

// The last two fields are references, so a flag set through a row changes ApplicationController's
// own array and not a copy.
const WalkthroughKind WalkthroughKind::hint{.board = "HintBoard",
                                            .templatePrefix = "Hint/Hint",
                                            .watchEvent = "hint_watch",
                                            .repeatEvent = "hint_watch_hukusu",
                                            .param = "hint_no",
                                            .seenKey = Const::SaveKey::HintInfo,
                                            .seen = AC::hintInfo};
const WalkthroughKind WalkthroughKind::answer{.board = "AnswerBoard",
                                              .templatePrefix = "Answer/Answer",
                                              .watchEvent = "answer_watch",
                                              .repeatEvent = "answer_watch_hukusu",
                                              .param = "answer_no",
                                              .seenKey = Const::SaveKey::AnswerInfo,
                                              .seen = AC::answerInfo};

void WalkthroughBoard::start() {
    const WalkthroughKind& kind = m_Kind;
    const int number = ChooseNumber();
    const std::string path = kind.templatePrefix + std::to_string(number);
    // The number later indexes the seen flags, which have 150 entries: 149 can pass, while 150 is
    // refused even if a template exists for it.
    if (number < 0 || number >= int(kind.seen.size()) || !engine::resources().templateExists(path)) {
        engine::Log::error(std::string(kind.board) + ": no template \"" + path + "\"; the board closes");
        // Nothing is covered yet and the camera fields are still zero, so a CloseProc arriving now
        // must not run; it would write those zeros to the camera.
        m_Closed = true;
        engine::world().destroy(gameObject());
        return;
    }

    SendToTagRequired("UIController", "DispHintUI");
    SendToTagRequired("ItemController", "SetActiveItemSlot", engine::Arg(false));

    // This has to happen before the template is created, because its pages move this same camera.
    if (engine::Camera* cam = engine::Camera::main()) {
        m_CameraPos = cam->transform().localPosition();
        m_CameraRotate = cam->transform().localEulerAngles();
        m_CameraFOV = cam->fieldOfView();
    } else {
        engine::Log::error(std::string(kind.board) + ": no main camera to keep");
    }

    engine::SceneObject* made = engine::resources().instantiate(path, gameObject());
    if (made) made->transform().setLocalPosition({0.f, 0.f, 0.f});
    m_TemplateObj = engine::ObjectHandle(made);
    if (!made) {  // the template exists but does not load: its errors are logged
        // The game is covered by now, so a plain destroy would leave it hidden. Returning here
        // also keeps the failed view out of the events and the seen flags.
        CloseProc();
        return;
    }

    engine::logAnalyticsEvent(kind.watchEvent, kind.param, number);
    bool& seen = kind.seen[size_t(number)];
    if (!seen) {
        // The flag is set first so that the string built on the next line already includes this
        // number.
        seen = true;
        engine::store().setString(kind.seenKey, AC::EventInfoString(kind.seen));
        engine::store().flush();
    } else {
        engine::logAnalyticsEvent(kind.repeatEvent, kind.param, number);
    }
}

void WalkthroughBoard::CloseProc() {
    if (m_Closed) return;
    // Set before anything is sent, so a CloseProc that comes back during the steps below returns
    // at once.
    m_Closed = true;
    BeforeUncover();
    SendToTagRequired("UIController", "UnDispHintUI");
    SendToTagRequired("ItemController", "SetActiveItemSlot", engine::Arg(true));
    if (engine::Camera* cam = engine::Camera::main()) {
        // A tween still running on the camera would move it away from the values restored next.
        engine::tweens().killTweensOf(cam->gameObject());
        cam->transform().setLocalPosition(m_CameraPos);
        cam->transform().setLocalEulerAngles(m_CameraRotate);
        cam->setFieldOfView(m_CameraFOV);
    }
    engine::world().destroy(gameObject());
}

}  // namespace kissa
