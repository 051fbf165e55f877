#pragma once
// Where in a content file an error is: a JSON Pointer (RFC 6901), "/components/0/m_Speed",
// one form for every error the loader, the validator and the game's checks report.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// parent + "/" + key, with "~" and "/" in the key written "~0" and "~1".
std::string jsonPointer(std::string_view parent, std::string_view key);
// parent + "/" + index.
std::string jsonPointer(std::string_view parent, size_t index);

// Rewrites the ".name" and "[index]" steps older checks still build ("/components/0.m_No",
// "/onClick[1].message") into pointer steps; a pointer passes through as it is. Names are
// setting and field names, so a "." only starts a step when a letter or "_" follows it.
std::string toJsonPointer(std::string_view path);

}  // namespace engine
