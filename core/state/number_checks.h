#pragma once
// The validator's line for an event or item number out of the game state's range, shared by the
// content checks of the screens and of the inventory.
#include <string>

namespace engine {
class Report;
}

namespace kissa {

// An error at the setting when `number` is outside the events 0-149 (the items 0-49); returns
// whether it is in range.
bool CheckEventNumber(engine::Report& report, const std::string& file, const std::string& settingPath,
                      int number);
bool CheckItemNumber(engine::Report& report, const std::string& file, const std::string& settingPath,
                     int number);

}  // namespace kissa
