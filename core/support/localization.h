#pragma once
// The localisation language the game's texts are shown in ("en", "ja", "zh-CN", ...).
#include <string>
#include <string_view>

namespace kissa {

class Localization {
public:
    static void SetCurrentLanguage(std::string_view code) { current() = std::string(code); }
    static const std::string& CurrentLanguage() { return current(); }

private:
    static std::string& current() {
        static std::string code = "en";
        return code;
    }
};

}  // namespace kissa
