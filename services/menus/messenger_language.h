#pragma once
// The messenger banner speaks to players whose device is set to Japanese, Chinese (any script
// or region) or Korean; it follows the device's system language, not the game's.
#include <string_view>

#include "engine/scene/handle.h"

namespace kissa {

enum class MessengerPicture { None, Japanese, Korean, Chinese };

// For a system language tag ("ja", "zh-Hant", "ko", "en", ...).
MessengerPicture MessengerPictureFor(std::string_view systemLanguage);

// Shows `banner` with only its picture for the device's language (children named by the three
// arguments), or hides it when the language has none. True when it shows.
bool ShowMessengerPicture(const engine::ObjectHandle& banner, const char* japanese, const char* korean,
                          const char* chinese);

}  // namespace kissa
