/*
 * Checks web addresses, records the accepted ones and passes them to a replaceable opener. openUrl
 * runs these steps in that order, so a refused address is neither recorded nor opened.
 */
#include "engine/platform/url.h"

#include <cctype>

#include "engine/platform/log.h"

namespace engine {

namespace {

UrlOpener& openerSlot() {
    static UrlOpener opener;
    return opener;
}

std::vector<std::string>& openedSlot() {
    static std::vector<std::string> urls;
    return urls;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // an opener may hand the address to a shell
    }
    return true;
}

bool openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        Log::warning("openUrl: refused \"" + std::string(url) + "\" (only http and https are opened)");
        return false;
    }
    std::string u(url);
    // Recorded before the opener runs, so the list also holds addresses that failed to open.
    openedSlot().push_back(u);
    // Without an opener, recording alone counts as success.
    if (openerSlot() && !openerSlot()(u)) {
        Log::warning("openUrl: could not open \"" + u + "\"");
        return false;
    }
    return true;
}

void setUrlOpener(UrlOpener opener) {
    openerSlot() = std::move(opener);
}
const std::vector<std::string>& openedUrls() {
    return openedSlot();
}
void clearOpenedUrls() {
    openedSlot().clear();
}

}  // namespace engine
