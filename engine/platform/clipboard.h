#pragma once
// The system clipboard (text only). Headless it is a string in memory.
#include <functional>
#include <string>

namespace engine {

std::string clipboardText();
void setClipboardText(const std::string& text);

// The windowed backend plugs in the system clipboard; empty functions go back to memory.
struct ClipboardBackend {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};
void setClipboardBackend(ClipboardBackend backend);

}  // namespace engine
