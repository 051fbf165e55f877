#pragma once
// Checks for text that came from outside (saves, content, script lines) before it is shown
// or written as JSON, which only holds UTF-8.
#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray or truncated sequences, overlong forms, surrogates or code
// points past U+10FFFF.
bool isUtf8(std::string_view text);

// The text with each byte that is not part of well-formed UTF-8 written as "\xNN", so a log
// line can name the bad byte and still be valid text.
std::string escapeNonUtf8(std::string_view text);

}  // namespace engine
