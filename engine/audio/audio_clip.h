#pragma once
// A sound by resource path: "Sound/Se/Tap" is content/Sound/Se/Tap.wav (or .ogg).
// The length is read from a WAV header; for OGG, or a WAV whose header cannot be read,
// a clip counts as 1 second long (it only decides when a non-looping source stops playing).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string path;            // resource path, as named in content
    std::filesystem::path file;  // the .wav or .ogg on disk
    double length = 1.0;         // seconds
};

constexpr double kDefaultClipLength = 1.0;

// Length in seconds from a RIFF/WAVE file's "fmt " and "data" chunks; nullopt if unreadable.
// `head` is the start of the file; `fileSize` (0: head.size()) bounds a data chunk that
// claims more than the file holds.
std::optional<double> wavLength(std::span<const uint8_t> head, uint64_t fileSize = 0);

// The content folder clips are found under (default: the source tree's content/,
// or $KISSA_CONTENT_DIR). The resource loader sets it to its own root.
void setClipRoot(std::filesystem::path root);
const std::filesystem::path& clipRoot();

// Finds clips once and remembers them; one per world (inside AudioService).
class AudioClipRegistry {
public:
    // nullptr (logged once per path) when the path is bad or no file exists.
    const AudioClip* find(const std::string& path);
    void clear() { clips_.clear(); }

private:
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;  // null entry: known missing
};

}  // namespace engine
