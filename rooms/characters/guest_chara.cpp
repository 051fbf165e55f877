/*
 * Switches a guest's animation by message. The sitting and standing poses go through play, which
 * sets the state and the fork together, while the smile and the refusal only fire a trigger. All
 * of them use the Animator and the fork that awake looks up.
 */
#include "rooms/characters/guest_chara.h"

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(GuestChara)
KISSA_REGISTER(CharaSaru)
KISSA_REGISTER(CharaUsagi)
KISSA_REGISTER(CharaNeko)
KISSA_REGISTER(CharaKoara)

void GuestChara::awake() {
    engine::SceneObject* self = gameObject();
    m_Animator = engine::Handle<engine::Animator>(self->getComponent<engine::Animator>());
    if (!m_Animator) engine::Log::error(std::string(classInfo().name) + ": no Animator on " + self->path());
    m_ForkObj = engine::ObjectHandle(self->find("dobutsu_fork"));
    // Only a warning, as the guest still animates: play tests Animator and fork separately, and
    // either may be missing.
    if (!m_ForkObj)
        engine::Log::warning(std::string(classInfo().name) + ": no dobutsu_fork below " + self->path());
}

void GuestChara::play(const char* state, bool forkShown) {
    if (engine::Animator* a = m_Animator.get()) a->Play(state);
    if (engine::SceneObject* fork = m_ForkObj.get()) fork->setActive(forkShown);
}

void GuestChara::PlayAnimeIdleChair() {
    play("idleChair", true);
}

void GuestChara::PlayAnimeIdle() {
    play("idle", false);
}

void GuestChara::PlayAnimeSmile() {
    if (engine::Animator* a = m_Animator.get()) a->SetTrigger("smile");
}

void GuestChara::PlayAnimeTigau() {
    if (engine::Animator* a = m_Animator.get()) a->SetTrigger("tigau");
    // Sent outside the Animator test, so the refusal is heard even when no animation can play.
    SendToTagRequired("AudioMixerController", "PlayDobutsuNGSound");
}

}  // namespace kissa
