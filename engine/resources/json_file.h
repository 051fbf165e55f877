#pragma once
// Reading content JSON with errors that say where the text is broken.
#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

enum class JsonRead { Ok, Missing, Malformed };

// Arrays and objects nest at most this deep in a content file. Everything that walks the
// decoded document recurses, so a deeper file is refused as a whole.
inline constexpr int kMaxJsonNesting = 256;

// Parses the file at path; on an error appends "<display>: malformed JSON: ..." (a syntax
// error, with line and column, the bytes that are not UTF-8 written "\xNN") or
// "<display>: <JSON path>: ..." (a number too large for a double, nesting deeper than
// kMaxJsonNesting) to errors.
JsonRead readJsonFile(const std::string& path, const std::string& display, Json& out,
                      std::vector<std::string>& errors);
// The same for text already read.
JsonRead parseJsonText(const std::string& text, const std::string& display, Json& out,
                       std::vector<std::string>& errors);

}  // namespace engine
