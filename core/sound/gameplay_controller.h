#pragma once
// The music player on the object tagged "GameController", which carries the music's audio
// source, and the entry into play ("GameStart").
#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class GameplayController : public engine::Component {
    KISSA_COMPONENT(GameplayController, engine::Component)
public:
    engine::Handle<engine::AudioSource> m_AudioSource;

    static void bind(engine::Binder<GameplayController>& b) {
        using C = GameplayController;
        b.message("GameStart", &C::GameStart);
        b.message("MoveTitle", &C::MoveTitle);
        b.message("MoveGameCler", &C::MoveGameCler);
        b.message("PlayMusic", &C::PlayMusic);
        b.message("StopMusic", &C::StopMusic);
        b.message("StartSpotSound", &C::StartSpotSound);
        b.message("StopSpotSound", &C::StopSpotSound);
    }

    // Enters screen 100, drops any selected or zoomed item back to held, saves, starts the music.
    void GameStart();
    void MoveTitle() {}
    void MoveGameCler() {}
    // Starts the music unless it already plays.
    void PlayMusic();
    void StopMusic();
    void StartSpotSound() {}
    void StopSpotSound() {}

protected:
    void awake() override;
};

}  // namespace kissa
