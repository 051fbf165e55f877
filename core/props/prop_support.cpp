/*
 * Gives the props one range-checked way to read event flags and one route to the sound tag.
 */
#include "core/props/prop_support.h"

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace kissa::props {

bool EventIsSet(int eventNo, std::string_view who) {
    // Tested before the cast to size_t, where -1 would become a huge index.
    if (eventNo < 0 || eventNo >= ApplicationController::EVENT_COUNT) {
        engine::Log::error(std::string(who) + ": m_EventNo " + std::to_string(eventNo) +
                           " is outside 0 to 149");
        return false;
    }
    return ApplicationController::eventInfo[size_t(eventNo)];
}

void PlaySound(std::string_view soundMessage) {
    engine::world().sendToTag("AudioMixerController", soundMessage);
}

}  // namespace kissa::props
