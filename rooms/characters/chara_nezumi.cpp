/*
 * Shows the state the shop asks for by message, keeping the animation, the sleep bubble and the
 * coin in step. The coin is not held in a field: CreateCoin makes it and DeleteCoin finds it again
 * by its tag. Most messages finish at once; DispCoin goes on over time, from a tween to the
 * CoMoveScreen routine to the screen change.
 */
#include "rooms/characters/chara_nezumi.h"

#include <string>

#include "core/inventory/item_support.h"
#include "core/support/object_handles.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(CharaNezumi)

namespace {

constexpr const char* kCoinTag = "NezumiCoin";
constexpr float kCoinStartScale = 0.3f;
constexpr float kCoinDelay = 0.4f;
constexpr float kCoinTime = 0.8f;
constexpr float kScreenDelay = 0.5f;

// DispCoin leaves the cut-scene of the mouse taking the cheesecake.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({{563, {564}}});

}  // namespace

void CharaNezumi::awake() {
    engine::SceneObject* self = gameObject();
    // A missing Animator is reported here once; play and WatasuCoin then skip the animation
    // silently, while coin and bubble still work.
    m_Animator = engine::Handle<engine::Animator>(self->getComponent<engine::Animator>());
    if (!m_Animator) engine::Log::error("CharaNezumi: no Animator on " + self->path());
}

void CharaNezumi::play(const char* state) {
    if (engine::Animator* a = m_Animator.get()) a->Play(state);
}

// Coin and bubble are both set outright, since this message may follow any other state, such as
// the sleep with its bubble or the waiting pose with its coin.
void CharaNezumi::PlayAnimeIdleChair() {
    DeleteCoin();
    SetActive(m_HanaChotinObj, false);
    play("idleChair");
}

void CharaNezumi::PlayAnimeIdleCafe() {
    DeleteCoin();
    SetActive(m_HanaChotinObj, false);
    play("idleCafe");
}

void CharaNezumi::PlayAnimeSleep() {
    DeleteCoin();
    SetActive(m_HanaChotinObj, true);
    play("sleep");
}

void CharaNezumi::PlayAnimeCoinMati() {
    play("dozoStatus");
    SetActive(m_HanaChotinObj, false);
    CreateCoin(kCoinInPaw, 1.f);
}

// Only the animation changes here. The coin stays in the room until a message that deletes it,
// such as WatashitaCoin.
void CharaNezumi::WatasuCoin() {
    if (engine::Animator* a = m_Animator.get()) a->SetTrigger("dozo");
}

void CharaNezumi::WatashitaCoin() {
    play("idleCafe");
    DeleteCoin();
}

// Returns null when no template is set or none could be created, so a caller that goes on to use
// the coin must test it.
engine::SceneObject* CharaNezumi::CreateCoin(const glm::vec3& position, float scale) {
    if (m_NezumiCoinTemplate.empty()) {
        engine::Log::error("CharaNezumi: no coin template on " + gameObject()->path());
        return nullptr;
    }
    engine::SceneObject* coin = engine::resources().instantiate(m_NezumiCoinTemplate.path, position,
                                                                engine::quatFromEuler(kCoinEuler));
    if (coin) coin->transform().setLocalScale(glm::vec3(scale));
    return coin;
}

void CharaNezumi::DispCoin() {
    engine::SceneObject* coin = CreateCoin(kCoinStart, kCoinStartScale);
    if (!coin) return;
    engine::TweenManager& tm = engine::tweens();
    engine::Handle<CharaNezumi> self(this);
    // The move ends 0.4 + 0.8 = 1.2 s after the message and CoMoveScreen waits another 0.5 s, so
    // screen 564 is asked for at about 1.7 s. The mouse may be gone by then, hence the handle in
    // the callback.
    engine::TweenRef move = tm.moveLocal(coin, kCoinInPaw, kCoinTime);
    move.setDelay(kCoinDelay).onComplete([self] {
        if (CharaNezumi* mouse = self.get()) mouse->startRoutine(mouse->CoMoveScreen(564), "CoMoveScreen");
    });
    engine::Sequence s = tm.sequence();
    s.append(move).join(tm.scaleLocal(coin, 1.f, kCoinTime));
}

// The search covers the whole world, so it also removes a coin left by an earlier copy of the
// mouse.
void CharaNezumi::DeleteCoin() {
    for (engine::SceneObject* coin : engine::world().findAllWithTag(kCoinTag)) engine::world().destroy(coin);
}

engine::Routine CharaNezumi::CoMoveScreen(int _screenNo) {
    co_await engine::waitSeconds(kScreenDelay);
    MoveScreen(_screenNo);
}

}  // namespace kissa
