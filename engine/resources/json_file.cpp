#include "engine/resources/json_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/utf8.h"
#include "engine/resources/json_path.h"

namespace engine {

namespace {

// The library's text says "[json.exception.parse_error.101] parse error at ..."; drop its id.
std::string withoutId(const std::string& what) {
    auto p = what.find("] ");
    return escapeNonUtf8(p == std::string::npos ? what : what.substr(p + 2));
}

// Follows the parser through the document so that an error can name its JSON path.
class PathTracker {
public:
    struct TooDeep {
        std::string path;
    };

    bool onEvent(Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (levels_.size() >= size_t(kMaxJsonNesting)) throw TooDeep{path()};
                levels_.push_back({event == Json::parse_event_t::array_start, 0, {}, false});
                break;
            case Json::parse_event_t::key:
                levels_.back().key = parsed.get<std::string>();
                levels_.back().hasKey = true;
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                levels_.pop_back();
                elementDone();
                break;
            case Json::parse_event_t::value:
                elementDone();
                break;
        }
        return true;
    }

    // The path of the value being read.
    std::string path() const {
        std::string p;
        for (const Level& l : levels_) {
            if (l.array)
                p = jsonPointer(p, l.index);
            else if (l.hasKey)
                p = jsonPointer(p, l.key);
        }
        return p.empty() ? "/" : p;
    }

private:
    struct Level {
        bool array;
        size_t index;  // elements read so far
        std::string key;
        bool hasKey;
    };
    void elementDone() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    }
    std::vector<Level> levels_;
};

}  // namespace

JsonRead parseJsonText(const std::string& text, const std::string& display, Json& out,
                       std::vector<std::string>& errors) {
    PathTracker tracker;
    try {
        out = Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
            return tracker.onEvent(event, parsed);
        });
        return JsonRead::Ok;
    } catch (const Json::parse_error& e) {
        errors.push_back(display + ": malformed JSON: " + withoutId(e.what()));
    } catch (const Json::out_of_range& e) {
        // A number too large for a double ("1e400"): the parser stops on it.
        errors.push_back(display + ": " + tracker.path() + ": " + withoutId(e.what()));
    } catch (const PathTracker::TooDeep& e) {
        errors.push_back(display + ": " + e.path + ": arrays and objects nest deeper than " +
                         std::to_string(kMaxJsonNesting) + " levels");
    } catch (const Json::exception& e) {
        errors.push_back(display + ": malformed JSON: " + withoutId(e.what()));
    }
    out = Json();
    return JsonRead::Malformed;
}

JsonRead readJsonFile(const std::string& path, const std::string& display, Json& out,
                      std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return JsonRead::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) return JsonRead::Missing;
    std::string text{std::istreambuf_iterator<char>(in), {}};
    return parseJsonText(text, display, out, errors);
}

}  // namespace engine
