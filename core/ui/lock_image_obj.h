#pragma once
// The lock icon of the game screen: a closed or open padlock, with the unlock sound on its
// own audio source.
#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace kissa {

class LockImageObj : public engine::Component {
    KISSA_COMPONENT(LockImageObj, engine::Component)
public:
    engine::SpriteRef m_LockSprite;
    engine::SpriteRef m_UnLockSprite;
    // Found when created.
    engine::Handle<engine::Image> m_LockImage;  // the image of the child "Image"
    engine::Handle<engine::AudioSource> m_AudioSource;

    static void bind(engine::Binder<LockImageObj>& b) {
        using C = LockImageObj;
        b.setting("m_LockSprite", &C::m_LockSprite);
        b.setting("m_UnLockSprite", &C::m_UnLockSprite);
        b.message("LockKey", &C::LockKey);
        b.message("UnlockKey", &C::UnlockKey);
        b.message("UnlockKeyNoSound", &C::UnlockKeyNoSound);
    }

    void LockKey();
    // The open sprite, then the unlock sound unless the sound is off.
    void UnlockKey();
    void UnlockKeyNoSound();

protected:
    void awake() override;

private:
    void setSprite(const engine::SpriteRef& s);
};

}  // namespace kissa
