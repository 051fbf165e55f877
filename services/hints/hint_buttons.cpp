/*
 * Holds the small behaviours of a walkthrough template. The buttons only pass their tap to the
 * parent object, while the arrow, the tap mark and the language check start afresh in onEnable.
 */
#include "services/hints/hint_buttons.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(HintForwardButton)
KISSA_REGISTER(HintRightButton)
KISSA_REGISTER(HintLeftButton)
KISSA_REGISTER(HintAnswerButton)
KISSA_REGISTER(HintCloseButton)
KISSA_REGISTER(HintTapImage)
KISSA_REGISTER(AnswerJPN)

void HintForwardButton::Forward(const char* msg) const {
    engine::world().sendMessage(gameObject()->parent(), msg);
}

void HintRightButton::onEnable() {
    engine::SceneObject* image = gameObject()->find("RightImageObj/Image");
    if (!image) return;
    glm::vec3 p = image->transform().localPosition();
    // A disable can stop the arrow anywhere on its path, so x is reset to make every loop start
    // from -10.
    image->transform().setLocalPosition({-10.f, p.y, p.z});
    tween = engine::tweens().moveLocalX(image, 10.f, 0.5);
    tween.setLoops(-1, engine::LoopType::Restart);
}

void HintRightButton::onDisable() {
    // The tween loops without end, so it has to be stopped here.
    tween.kill();
}

void HintTapImage::onEnable() {
    m_Timer = 0.f;
    m_OnTap = false;
    if (engine::Image* image = m_TapImage.get()) image->setSprite(m_TapOffSprite);
}

void HintTapImage::update() {
    m_Timer += float(engine::world().time().deltaTime);
    if (m_Timer < BLINK_TIME) return;
    // Time beyond BLINK_TIME is dropped, so one long frame flips the picture once, not several
    // times.
    m_Timer = 0.f;
    m_OnTap = !m_OnTap;
    if (engine::Image* image = m_TapImage.get()) image->setSprite(m_OnTap ? m_TapSprite : m_TapOffSprite);
}

void AnswerJPN::onEnable() {
    if (ApplicationController::language != Const::Language::JAPANESE) gameObject()->setActive(false);
}

}  // namespace kissa
