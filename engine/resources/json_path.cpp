/*
 * Builds JSON Pointers one step at a time and rewrites dotted or bracketed paths into the same
 * form. The parent goes in unchanged, so it must already be a pointer, or empty for the document's
 * root.
 */
#include "engine/resources/json_path.h"

#include <cctype>

namespace engine {

std::string jsonPointer(std::string_view parent, std::string_view key) {
    std::string out(parent);
    out += '/';
    for (char c : key) {
        // The key "a/b~c" becomes "/a~1b~0c", so a slash in a key isn't read as a step.
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string jsonPointer(std::string_view parent, size_t index) {
    return std::string(parent) + "/" + std::to_string(index);
}

std::string toJsonPointer(std::string_view path) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto startsName = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    std::string out;
    out.reserve(path.size() + 4);
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        // The dot in "0.m_No" becomes a slash; the one in "1.5" stays.
        if (c == '.' && i > 0 && i + 1 < path.size() && startsName(path[i + 1])) {
            out += '/';
            continue;
        }
        if (c == '[') {
            size_t end = i + 1;
            while (end < path.size() && isDigit(path[end])) ++end;
            // Needs a digit and a closing bracket; "[]" and "[3" are copied literally.
            if (end > i + 1 && end < path.size() && path[end] == ']') {
                out += '/';
                out.append(path.substr(i + 1, end - i - 1));
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
