#include "core/state/const.h"

namespace kissa {

int Const::Language::fromSystemLanguage(std::string_view tag) {
    // Only the language part and, for Chinese, the script or region decide.
    const std::string_view lang = tag.substr(0, tag.find_first_of("-_"));
    if (lang == "ja") return JAPANESE;
    if (lang == "zh") {
        const std::string_view rest =
            lang.size() < tag.size() ? tag.substr(lang.size() + 1) : std::string_view{};
        if (rest == "Hant" || rest.starts_with("Hant") || rest == "TW" || rest == "HK" || rest == "MO")
            return CHINESE_TRADITIONAL;
        return CHINESE_SIMPLIFIED;  // also Chinese without a script
    }
    if (lang == "ko") return KOREAN;
    if (lang == "es") return SPANISH;
    if (lang == "de") return GERMAN;
    if (lang == "fr") return FRENCH;
    if (lang == "ru") return RUSSIAN;
    if (lang == "it") return ITALIAN;
    if (lang == "pt") return PORTUGUESE;
    if (lang == "ar") return ARABIC;
    return ENGLISH;
}

}  // namespace kissa
