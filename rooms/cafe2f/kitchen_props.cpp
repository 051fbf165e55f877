/*
 * Plays the kitchen props' short animations. The egg is a chain: awake opens the shells, the end
 * of the left half's turn calls DropKimi, and the end of the fall starts the routine that destroys
 * the egg. Each callback holds a handle and tests it, so nothing runs on an egg that is already
 * gone. The beater keeps one flag and turns in update, while the sponge queues its whole motion in
 * awake.
 */
#include "rooms/cafe2f/kitchen_props.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(AnimeUseItemTamago)
KISSA_REGISTER(HandMixerBeater)
KISSA_REGISTER(CakeSponge)

void AnimeUseItemTamago::awake() {
    SendToTagRequired("AudioMixerController", "PlayWaruTamagoSound");
    engine::TweenManager& tm = engine::tweens();
    const engine::Handle<AnimeUseItemTamago> self(this);
    if (engine::SceneObject* left = m_TamagoLObj.get()) {
        tm.rotateLocal(left, {0.f, 0.f, 20.f}, 0.3).onComplete([self] {
            if (AnimeUseItemTamago* egg = self.get()) egg->DropKimi();
        });
    } else {
        // Without its left half the egg still cracks on time, so it still goes.
        engine::Log::error("AnimeUseItemTamago: no m_TamagoLObj on " + gameObject()->path());
        // The empty setter makes this value tween a plain timer, as long as the shell's turn it
        // stands in for.
        tm.value(0.f, 1.f, 0.3, [](float) {}).setLink(gameObject()).onComplete([self] {
            if (AnimeUseItemTamago* egg = self.get()) egg->DropKimi();
        });
    }
    // The right half carries no callback: DropKimi must run once, and a missing right half changes
    // nothing in the timing.
    if (engine::SceneObject* right = m_TamagoRObj.get()) tm.rotateLocal(right, {0.f, 0.f, -20.f}, 0.3);
}

void AnimeUseItemTamago::DropKimi() {
    const engine::Handle<AnimeUseItemTamago> self(this);
    auto destroyLater = [self] {
        if (AnimeUseItemTamago* egg = self.get())
            egg->startRoutine(egg->CoDestroyAfterFall(), "CoDestroyAfterFall");
    };
    engine::SceneObject* kimi = m_TamagoKimiObj.get();
    if (!kimi) {
        engine::Log::error("AnimeUseItemTamago: no m_TamagoKimiObj on " + gameObject()->path());
        // Again a timer in place of the motion: with or without a yolk the egg is gone after 0.3 +
        // 0.5 + 0.3 = 1.1 s.
        engine::tweens().value(0.f, 1.f, 0.5, [](float) {}).setLink(gameObject()).onComplete(destroyLater);
        return;
    }
    // Only the height changes, so the yolk drops straight down from wherever the egg was placed.
    glm::vec3 to = kimi->transform().position();
    to.y = kKimiBottom;
    engine::tweens().move(kimi, to, 0.5).setEase(engine::Ease::Linear).onComplete(destroyLater);
}

engine::Routine AnimeUseItemTamago::CoDestroyAfterFall() {
    co_await engine::waitSeconds(0.3f);
    engine::world().destroy(gameObject());
}

void HandMixerBeater::update() {
    if (!m_OnTurn) return;
    engine::Transform& t = transform();
    // Multiplying on the right applies the step in the beater's own frame, so a tilted beater
    // turns about its tilted axis. At 20 degrees a step, 18 frames make a full turn.
    t.setLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(kDegreesPerFrame), glm::vec3(0.f, 1.f, 0.f)));
}

void CakeSponge::awake() {
    engine::TweenManager& tm = engine::tweens();
    engine::SceneObject* self = gameObject();
    engine::Sequence seq = tm.sequence();
    // The four tweens run one after another, 0.5 + 3 * 0.2 = 1.1 s in all. The two wobble scales
    // nearly keep the volume: 1.1 * 0.8 * 1.1 = 0.968 and 0.9 * 1.2 * 0.9 = 0.972.
    seq.append(tm.moveLocalY(self, kTableTop, 0.5));
    seq.append(tm.scaleLocal(self, glm::vec3(1.1f, 0.8f, 1.1f), 0.2));
    seq.append(tm.scaleLocal(self, glm::vec3(0.9f, 1.2f, 0.9f), 0.2));
    seq.append(tm.scaleLocal(self, glm::vec3(1.f), 0.2));
}

}  // namespace kissa
