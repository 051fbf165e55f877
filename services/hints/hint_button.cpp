/*
 * Turns a tap on the hint button into a request to the UI hub. OnHintButton sets m_OnButton and
 * starts the punch, whose completion calls OpenHint to send the request and clear the flag. If the
 * button is destroyed meanwhile, the handle is empty and nothing opens.
 */
#include "services/hints/hint_button.h"

#include <glm/glm.hpp>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(HintButton)

using AC = ApplicationController;

void HintButton::OnHintButton() {
    if (AC::onMoveLock || m_OnButton) return;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    m_OnButton = true;
    engine::Handle<HintButton> self(this);
    auto done = [self] {
        if (HintButton* b = self.get()) b->OpenHint();
    };
    engine::SceneObject* image = gameObject()->findChild("Image");
    // With no picture to punch, the hint opens at once.
    if (!image) {
        done();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.2, 1, 0.f).onComplete(done);
}

void HintButton::OpenHint() {
    const bool noGate = engine::isDebugBuild() || AC::onDebugMode || AC::noAds;
    SendToTagRequired("UIController", noGate ? "DispHintBoard" : "DispWatchAdsBoard");
    m_OnButton = false;
}

}  // namespace kissa
