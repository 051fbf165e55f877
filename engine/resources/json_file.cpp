#include "engine/resources/json_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>

#include "engine/platform/utf8.h"
#include "engine/resources/json_path.h"

namespace engine {

namespace {

// The library's text says "[json.exception.parse_error.101] parse error at ..."; drop its id.
std::string withoutId(const std::string& what) {
    auto p = what.find("] ");
    return escapeNonUtf8(p == std::string::npos ? what : what.substr(p + 2));
}

// Builds the document as the parser reads it, knowing the JSON path of the value being read,
// so that an error can name it. (The library's own callback parser rescans every array on
// each element and so reads a long list in quadratic time.)
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool v) { return add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return add(Json(v)); }
    bool string(std::string& v) { return add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool key(std::string& k) {
        levels_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        error_ = withoutId(e.what());
        syntax_ = std::is_same_v<Exception, Json::parse_error>;
        return false;
    }

    // Where the failed value is, and why. It is not placed yet; the arrays around it already
    // hold the element it is read in.
    std::string path() const {
        std::string p;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Json& n = *levels_[i].node;
            const size_t inner = i + 1 == levels_.size() ? 0 : 1;
            p = n.is_array() ? jsonPointer(p, n.size() - inner) : jsonPointer(p, levels_[i].key);
        }
        return p.empty() ? "/" : p;
    }
    const std::string& error() const { return error_; }
    bool syntaxError() const { return syntax_; }

private:
    struct Level {
        Json* node;
        std::string key;  // of the value being read, in an object
    };
    // Where the next value goes.
    Json* place() {
        if (levels_.empty()) return &root_;
        Level& l = levels_.back();
        if (l.node->is_array()) return &l.node->emplace_back();
        return &(*l.node)[l.key];
    }
    bool add(Json v) {
        *place() = std::move(v);
        return true;
    }
    bool open(Json container) {
        if (levels_.size() >= size_t(kMaxJsonNesting)) {
            error_ = "arrays and objects nest deeper than " + std::to_string(kMaxJsonNesting) + " levels";
            syntax_ = false;
            return false;
        }
        Json* at = place();
        *at = std::move(container);
        levels_.push_back({at, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Level> levels_;
    std::string error_;
    bool syntax_ = false;
};

}  // namespace

JsonRead parseJsonText(const std::string& text, const std::string& display, Json& out,
                       std::vector<std::string>& errors) {
    out = Json();
    DocumentBuilder builder(out);
    if (Json::sax_parse(text, &builder)) return JsonRead::Ok;
    if (builder.syntaxError())
        errors.push_back(display + ": malformed JSON: " + builder.error());
    else  // a number too large for a double ("1e400"), nesting too deep
        errors.push_back(display + ": " + builder.path() + ": " + builder.error());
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
