/*
 * Plays a key's unlock animation as one tween sequence, whose completion callback starts a routine
 * that changes the screen and then destroys or hides the key. awake() must run first, since it
 * stores the rest pose that AnimeKey() restarts from and builds its target on. A restart clears
 * both the tweens and the waiting routine.
 */
#include "core/inventory/anime_item_key.h"

#include "core/inventory/item_support.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(AnimeItemKey)

void AnimeItemKey::awake() {
    m_PosBK = transform().localPosition();
    m_RotateBK = transform().localRotation();
    if (m_PlayOnAwake) {
        AnimeKey();
    } else {
        // AnimeKey() does not switch the object on again, so unless it is active when the sequence
        // completes, the callback returns without the sound or the screen move.
        gameObject()->setActive(false);
    }
}

void AnimeItemKey::AnimeKey() {
    engine::SceneObject* key = gameObject();
    // A second start begins again from the rest pose.
    engine::tweens().killTweensOf(key);
    // A screen move still waiting from the last play would otherwise fire during this one.
    stopRoutine("CoMoveScreenAfterTurn");
    transform().setLocalPosition(m_PosBK);
    transform().setLocalRotation(m_RotateBK);

    glm::vec3 target = m_PosBK;
    target[int(KeyHoko)] = m_MovePos;
    glm::vec3 turn(0.f);
    turn[int(m_KeyAngle)] = m_KaitenKakudo;

    engine::TweenManager& tw = engine::tweens();
    // The handle lets the callback find out that the component is gone.
    engine::Handle<AnimeItemKey> self(this);
    tw.sequence()
        .appendInterval(kStartDelay)
        .append(tw.moveLocal(key, target, kMoveTime))
        .append(tw.rotateBy(key, turn, kTurnTime))
        .onComplete([self] {
            AnimeItemKey* k = self.get();
            if (!k || !k->gameObject()->activeInHierarchy()) return;
            SendToTagRequired("AudioMixerController", "PlayUnlockKeySound");
            k->startRoutine(k->CoMoveScreenAfterTurn(), "CoMoveScreenAfterTurn");
        });
}

engine::Routine AnimeItemKey::CoMoveScreenAfterTurn() {
    co_await engine::waitSeconds(kScreenDelay);
    MoveScreen(m_ScreenNo);
    // A key that plays on creation is used once; the other kind is kept, hidden, and can be played
    // again.
    if (m_PlayOnAwake) {
        engine::world().destroy(gameObject());
    } else {
        gameObject()->setActive(false);
    }
}

}  // namespace kissa
