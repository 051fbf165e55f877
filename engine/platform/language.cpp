#include "engine/platform/language.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string& overrideSlot() {
    static std::string code;
    return code;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool allAlpha(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string languageFromLocale(std::string_view locale) {
    // A LANGUAGE-style list ("ja:en") names the preferred one first.
    locale = locale.substr(0, locale.find(':'));
    // Drop the codeset and modifier: "sr_RS.UTF-8@latin".
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Split "zh_Hant_TW" / "zh-Hant-TW" into language and the rest.
    size_t sep = base.find_first_of("_-");
    std::string lang = lower(base.substr(0, sep));
    std::string rest = sep == std::string_view::npos ? "" : lower(base.substr(sep + 1));

    if (lang.size() < 2 || lang.size() > 3 || !allAlpha(lang)) return "en";
    if (lang == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional script, unless told otherwise.
        if (rest.find("hans") != std::string::npos) return "zh-Hans";
        if (rest.find("hant") != std::string::npos) return "zh-Hant";
        if (rest == "tw" || rest == "hk" || rest == "mo") return "zh-Hant";
        return "zh-Hans";
    }
    return lang;
}

std::string languageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv ? getenv(name) : nullptr;
        if (v && *v) return languageFromLocale(v);
    }
    return "en";
}

std::string systemLanguage() {
    if (!overrideSlot().empty()) return overrideSlot();
    return languageFromEnvironment([](const char* n) -> const char* { return std::getenv(n); });
}

void setSystemLanguage(std::string code) {
    overrideSlot() = std::move(code);
}

}  // namespace engine
