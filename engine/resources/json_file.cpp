#include "engine/resources/json_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

JsonRead readJsonFile(const std::string& path, const std::string& display, Json& out,
                      std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return JsonRead::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) return JsonRead::Missing;
    std::string text{std::istreambuf_iterator<char>(in), {}};
    try {
        out = Json::parse(text);
        return JsonRead::Ok;
    } catch (const Json::parse_error& e) {
        // The library's text already says "parse error at line L, column C: ..."; drop its id prefix.
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        errors.push_back(display + ": malformed JSON: " + what);
        return JsonRead::Malformed;
    }
}

}  // namespace engine
