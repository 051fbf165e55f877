#pragma once
// The mouse shopkeeper, on the mouse's template (tagged "Nezumi"). The shop creates and places
// it (on the rocking chair, in the cafe corner, asleep) and sends the message of the state it
// must show; a new copy knows nothing of the last one. Its coin is a separate room object tagged
// "NezumiCoin", found only by that tag: the idle, sleep and hand-over messages remove every
// such coin, the waiting pose and "DispCoin" add one without removing any.
//
// Animation states: "idleChair" (on the rocking chair), "idleCafe" (standing in the cafe
// corner), "sleep", "dozoStatus" (holding the coin out); trigger "dozo" (handing it over).
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace kissa {

class CharaNezumi : public engine::Component {
    KISSA_COMPONENT(CharaNezumi, engine::Component)
public:
    // Where its coin is (world coordinates; rotation (0, 28.488, 90) in both).
    static constexpr glm::vec3 kCoinInPaw{5.5178f, 1.0289f, -5.3431f};
    static constexpr glm::vec3 kCoinStart{5.535f, 1.02f, -5.389f};
    static constexpr glm::vec3 kCoinEuler{0.f, 28.488f, 90.f};

    engine::TemplateRef m_NezumiCoinTemplate;     // copies carry the tag "NezumiCoin"
    engine::ObjectRef m_HanaChotinObj;            // the sleep bubble, shown only while it sleeps
    engine::Handle<engine::Animator> m_Animator;  // on its own object, found when created

    static void bind(engine::Binder<CharaNezumi>& b) {
        using C = CharaNezumi;
        b.setting("m_NezumiCoinTemplate", &C::m_NezumiCoinTemplate);
        b.setting("m_HanaChotinObj", &C::m_HanaChotinObj);
        b.message("PlayAnimeIdleChair", &C::PlayAnimeIdleChair);
        b.message("PlayAnimeIdleCafe", &C::PlayAnimeIdleCafe);
        b.message("PlayAnimeSleep", &C::PlayAnimeSleep);
        b.message("PlayAnimeCoinMati", &C::PlayAnimeCoinMati);
        b.message("WatasuCoin", &C::WatasuCoin);
        b.message("WatashitaCoin", &C::WatashitaCoin);
        b.message("DispCoin", &C::DispCoin);
        b.message("DeleteCoin", &C::DeleteCoin);
    }

    void PlayAnimeIdleChair();
    void PlayAnimeIdleCafe();
    void PlayAnimeSleep();
    // Holding out a coin: "dozoStatus" and a coin in the paw at full size.
    void PlayAnimeCoinMati();
    // Hands the coin over (trigger "dozo").
    void WatasuCoin();
    // The coin was taken: "idleCafe", no coin.
    void WatashitaCoin();
    // A coin grows into the paw: from scale 0.3 at its start, it moves to the paw in 0.8 s after
    // 0.4 s while its scale grows to 1 in 0.8 s; 0.5 s after the move, screen 564.
    void DispCoin();
    void DeleteCoin();

    engine::Routine CoMoveScreen(int _screenNo);

protected:
    void awake() override;

private:
    void play(const char* state);
    engine::SceneObject* CreateCoin(const glm::vec3& position, float scale);
};

}  // namespace kissa
