#pragma once
// The system language as a short code: "ja", "en", "ko", "zh-Hans", "zh-Hant", "fr"...
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// "ja_JP.UTF-8" -> "ja", "zh_TW" -> "zh-Hant", "zh_CN" -> "zh-Hans", "pt_BR" -> "pt".
// "C", "POSIX", "" and anything unreadable give "en".
std::string languageFromLocale(std::string_view locale);

// From LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty), as the C library
// chooses the message language. `getenv` is injectable for tests.
std::string languageFromEnvironment(const std::function<const char*(const char*)>& getenv);

// The override if one is set, otherwise the environment's.
std::string systemLanguage();
// "" removes the override.
void setSystemLanguage(std::string code);

}  // namespace engine
