/*
 * Swaps the sprite of the padlock image and, on UnlockKey alone, plays the unlock sound. awake
 * looks up the image and the audio source and logs a missing one; later calls then skip that part
 * silently.
 */
#include "core/ui/lock_image_obj.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(LockImageObj)

void LockImageObj::awake() {
    engine::SceneObject* child = gameObject()->find("Image");
    m_LockImage = engine::Handle<engine::Image>(child ? child->getComponent<engine::Image>() : nullptr);
    if (!m_LockImage) engine::Log::error("LockImageObj: no image at \"Image\" below " + gameObject()->path());
    m_AudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    if (!m_AudioSource) engine::Log::error("LockImageObj: no audio source on " + gameObject()->path());
}

void LockImageObj::setSprite(const engine::SpriteRef& s) {
    if (engine::Image* img = m_LockImage.get()) img->setSprite(s);
}

void LockImageObj::LockKey() {
    setSprite(m_LockSprite);
}

void LockImageObj::UnlockKeyNoSound() {
    setSprite(m_UnLockSprite);
}

void LockImageObj::UnlockKey() {
    setSprite(m_UnLockSprite);
    // Comes after the sprite change, so with the sound off the padlock still opens.
    if (ApplicationController::soundOn == Const::Sound::SOUND_OFF) return;
    if (engine::AudioSource* src = m_AudioSource.get()) {
        // Read at each unlock, so a changed effect volume counts from the next sound on.
        src->setVolume(ApplicationController::effectVolume);
        src->play();
    }
}

}  // namespace kissa
