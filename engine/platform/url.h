#pragma once
// Opening a web page in the system browser. Only http and https addresses are
// opened; anything else (file:, javascript:, intent:...) is refused with a log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Scheme http or https (any case), something after "//", no spaces or control characters.
bool isOpenableUrl(std::string_view url);

// Records the address and hands it to the opener. False when refused or the opener failed.
bool openUrl(std::string_view url);

// The windowed backend installs one (SDL_OpenURL); headless, addresses are only recorded.
using UrlOpener = std::function<bool(const std::string& url)>;
void setUrlOpener(UrlOpener opener);

// Every address accepted by openUrl, oldest first.
const std::vector<std::string>& openedUrls();
void clearOpenedUrls();

}  // namespace engine
