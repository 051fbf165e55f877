#include "puzzles/crank_handle.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeCrankHandle)

glm::vec3 UnitShikakeCrankHandle::SetAngle() const {
    switch (Type) {
        case DialAngle::x:
            return {360.f, 0.f, 0.f};
        case DialAngle::y:
            return {0.f, 360.f, 0.f};
        case DialAngle::z:
            return {0.f, 0.f, 360.f};
    }
    return glm::vec3(0.f);  // an unknown axis (reported) does not turn
}

void UnitShikakeCrankHandle::LookUp(PropFinder& find) {
    ShikakeEntryLock::LookUp(find);
    m_HandleObj = engine::ObjectHandle(find.Room(m_HandlePass, "m_HandlePass"));
}

void UnitShikakeCrankHandle::InitShikake() {
    ShikakeEntryLock::InitShikake();
    m_AudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    if (!m_AudioSource) engine::Log::error(Describe() + ": no AudioSource for the crank's sound");
}

void UnitShikakeCrankHandle::TurnProc(int value, float sign) {
    if (m_OnTurn) return;
    m_OnTurn = true;
    PlayTurnSound();
    // About the handle's own axis from wherever it rests, so that a handle mounted turned
    // still makes one clean revolution and ends where it began.
    TurnMotion(m_HandleObj.get(), SetAngle() * sign, kTurnSeconds,
               WhileAlive(this, [value](UnitShikakeCrankHandle& w) {
                   w.SetAngo(value);
                   w.m_OnTurn = false;
               }));
}

void UnitShikakeCrankHandle::PlayTurnSound() {
    engine::AudioSource* src = m_AudioSource.get();
    if (!src) return;
    // Its own source, so it takes the settings the sound manager gives the effect source.
    src->setMute(ApplicationController::soundOn != Const::Sound::SOUND_ON);
    src->setVolume(ApplicationController::effectVolume);
    src->play();
}

bool UnitShikakeCrankHandle::CheckAngo() const {
    if (!m_OnHanten) return ShikakeEntryLock::CheckAngo();
    const std::vector<int> backwards(m_Answer.rbegin(), m_Answer.rend());
    return MatchesAnswer(m_InputAngoTBL, backwards, AnswerReading::Whole, std::optional<int>(0));
}

void UnitShikakeCrankHandle::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeEntryLock::CheckSettings(faults, ctx);
    if (int(Type) < 0 || int(Type) > 2)
        faults.push_back("Type " + std::to_string(int(Type)) + " is not an axis (0 x, 1 y, 2 z)");
}

}  // namespace kissa
