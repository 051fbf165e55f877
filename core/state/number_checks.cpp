/*
 * Reports event and item numbers that would fall outside the game state's arrays. Both public
 * checks pass their own count to CheckRange, which adds the error and returns false so that the
 * caller can leave the number unused.
 */
#include "core/state/number_checks.h"

#include "core/state/application_controller.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {
bool CheckRange(engine::Report& report, const std::string& file, const std::string& path, int number,
                int count, const char* what) {
    // The count itself is already out: item 50 of 50 is reported as out of range 0-49.
    if (number >= 0 && number < count) return true;
    report.error(file, path,
                 std::string(what) + " number " + std::to_string(number) + " is out of range 0-" +
                     std::to_string(count - 1));
    return false;
}
}  // namespace

bool CheckEventNumber(engine::Report& report, const std::string& file, const std::string& settingPath,
                      int number) {
    return CheckRange(report, file, settingPath, number, ApplicationController::EVENT_COUNT, "event");
}

bool CheckItemNumber(engine::Report& report, const std::string& file, const std::string& settingPath,
                     int number) {
    return CheckRange(report, file, settingPath, number, ApplicationController::ITEM_COUNT, "item");
}

}  // namespace kissa
