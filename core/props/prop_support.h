#pragma once
// Small helpers the room props share.
#include <string>
#include <string_view>

namespace kissa::props {

// Whether event flag `eventNo` is set; a number outside the flags is logged and reads as clear.
bool EventIsSet(int eventNo, std::string_view who);

// A sound message to the sound manager (nothing happens when it is missing).
void PlaySound(std::string_view soundMessage);

}  // namespace kissa::props
