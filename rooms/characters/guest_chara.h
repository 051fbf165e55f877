#pragma once
// The four guests of the upstairs cafe (monkey, rabbit, koala, cat). The room script and the
// guests' order screens find a guest by its tag ("CharaSaru", "CharaUsagi", "CharaKoara",
// "CharaNeko") and switch its animation by message. The fork in its hand shows only while it
// sits at its table.
//
// The four share one behaviour; only the koala can fall asleep. A message a guest does not
// answer (the cat told to sleep) does nothing, as any unanswered message.
#include "engine/scene/class_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class GuestChara : public engine::Component {
    KISSA_COMPONENT(GuestChara, engine::Component)
public:
    engine::Handle<engine::Animator> m_Animator;  // on the guest's own object
    engine::ObjectHandle m_ForkObj;               // the child "dobutsu_fork"

    static void bind(engine::Binder<GuestChara>& b) {
        using C = GuestChara;
        b.message("PlayAnimeIdleChair", &C::PlayAnimeIdleChair);
        b.message("PlayAnimeIdle", &C::PlayAnimeIdle);
        b.message("PlayAnimeSmile", &C::PlayAnimeSmile);
        b.message("PlayAnimeTigau", &C::PlayAnimeTigau);
    }

    // Seated at its table: state "idleChair", fork shown.
    void PlayAnimeIdleChair();
    // Standing: state "idle", fork hidden.
    void PlayAnimeIdle();
    // Trigger "smile"; the fork stays as it is.
    void PlayAnimeSmile();
    // Trigger "tigau" (refusing a cake) and the refusal sound.
    void PlayAnimeTigau();

protected:
    void awake() override;
    void play(const char* state, bool forkShown);
};

class CharaSaru : public GuestChara {
    KISSA_COMPONENT(CharaSaru, GuestChara)
public:
    static void bind(engine::Binder<CharaSaru>&) {}
};

class CharaUsagi : public GuestChara {
    KISSA_COMPONENT(CharaUsagi, GuestChara)
public:
    static void bind(engine::Binder<CharaUsagi>&) {}
};

class CharaNeko : public GuestChara {
    KISSA_COMPONENT(CharaNeko, GuestChara)
public:
    static void bind(engine::Binder<CharaNeko>&) {}
};

class CharaKoara : public GuestChara {
    KISSA_COMPONENT(CharaKoara, GuestChara)
public:
    static void bind(engine::Binder<CharaKoara>& b) {
        b.message("PlayAnimeSleep", &CharaKoara::PlayAnimeSleep);
    }

    // Asleep after its cake: state "sleep", fork hidden.
    void PlayAnimeSleep() { play("sleep", false); }
};

}  // namespace kissa
