#pragma once
// Whole-file reads and writes, and the same for files named relative to the data folder.
// Writes go to a temporary file renamed over the target, so a crash leaves the old file or
// the new one, never half of one.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kMaxFileRead = 64u << 20;

// nullopt (with a log line) when missing, unreadable or larger than maxBytes.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, size_t maxBytes = kMaxFileRead);
// Creates the parent folders. False (with a log line) on failure; the old file is then untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The same without logging, for worker threads: the reason for a failure goes to `why`. The
// file is synced before the rename and the folder after it, so once this returns true the new
// file survives a crash or a power cut.
bool writeFileDurablyQuietly(const std::filesystem::path& path, std::string_view bytes, std::string& why);

// "photo.png", "photos/1.png": relative, no "..", not empty. nullopt (logged) for anything else,
// so a name from outside cannot reach beyond the folder.
std::optional<std::filesystem::path> dataFilePath(std::string_view name);

bool writeDataFile(std::string_view name, std::string_view bytes);
std::optional<std::string> readDataFile(std::string_view name, size_t maxBytes = kMaxFileRead);
bool dataFileExists(std::string_view name);
// True when the file is gone afterwards (also when it never existed).
bool deleteDataFile(std::string_view name);

}  // namespace engine
