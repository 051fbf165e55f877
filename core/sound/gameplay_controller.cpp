/*
 * Handles the entry into play: GameStart sends the opening message, tidies the shared item states,
 * saves them and then starts the music. The music methods check both the handle and the playing
 * state, so repeated calls do nothing more.
 */
#include "core/sound/gameplay_controller.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(GameplayController)

void GameplayController::awake() {
    m_AudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    if (!m_AudioSource) engine::Log::error("GameplayController: no AudioSource on " + gameObject()->path());
}

void GameplayController::GameStart() {
    SendToTagRequired("PanelWall", "GameStartInitProc");
    // The reference writes straight into the shared array, so the save below must follow the loop,
    // or the old selection would be stored.
    for (int& state : ApplicationController::itemInfo) {
        if (state == Const::ItemInfo::SELECT_ITEM || state == Const::ItemInfo::ZOOM_ITEM)
            state = Const::ItemInfo::GET_ITEM;
    }
    ApplicationController::SaveItemInfoProc();
    PlayMusic();
}

void GameplayController::PlayMusic() {
    engine::AudioSource* src = m_AudioSource.get();
    // Calling play on a running source would take the music back to its beginning, for instance
    // when GameStart runs again.
    if (src && !src->isPlaying()) src->play();
}

void GameplayController::StopMusic() {
    engine::AudioSource* src = m_AudioSource.get();
    if (src && src->isPlaying()) src->stop();
}

}  // namespace kissa
