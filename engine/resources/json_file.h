#pragma once
// Reading content JSON with errors that say where the text is broken.
#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

enum class JsonRead { Ok, Missing, Malformed };

// Parses the file at path; on a syntax error appends "<display>: malformed JSON: ..." (with line
// and column) to errors.
JsonRead readJsonFile(const std::string& path, const std::string& display, Json& out,
                      std::vector<std::string>& errors);

}  // namespace engine
