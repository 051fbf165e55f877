/*
 * Finds audio clips by resource path under a root folder and measures WAV files from their
 * headers. The first lookup of a path does the disk work and stores its result, a miss included;
 * later lookups return that stored result. A new root therefore has no effect on paths already
 * looked up, so setClipRoot belongs before the first find.
 */
#include "engine/audio/audio_clip.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path defaultRoot() {
    // An empty variable counts as unset.
    if (const char* d = std::getenv("KISSA_CONTENT_DIR"); d && *d) return fs::path(d);
#ifdef KISSA_SOURCE_DIR
    return fs::path(KISSA_SOURCE_DIR) / "content";
#else
    return fs::path("content");
#endif
}

fs::path& rootSlot() {
    static fs::path root = defaultRoot();
    return root;
}

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool safeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Whole path parts are compared, so "a/../b" is refused but "a..b" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

// `b` may hold just the front of the file; `fileSize` then bounds the sound data that lies beyond
// it.
std::optional<double> wavLength(std::span<const uint8_t> b, uint64_t fileSize) {
    // Keeps fileSize at or above any body offset reached below, so `fileSize - body` cannot wrap
    // around.
    if (fileSize < b.size()) fileSize = b.size();
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        uint64_t size = le32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            byteRate = le32(b.data() + body + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The byte rate comes from the "fmt " chunk, so a data chunk that precedes it gives no
            // length.
            if (byteRate == 0) return std::nullopt;
            // Streaming writers leave the size at 0 or 0xFFFFFFFF; the file's end bounds it.
            uint64_t avail = fileSize - body;
            if (size == 0 || size > avail) size = avail;
            // For example, 176400 bytes at 88200 bytes per second last 2 s.
            return double(size) / double(byteRate);
        }
        // A 5-byte chunk whose body starts at 20 puts the next one at 26. A position beyond the
        // buffer ends the loop without a length.
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

void setClipRoot(fs::path root) {
    rootSlot() = std::move(root);
}
const fs::path& clipRoot() {
    return rootSlot();
}

const AudioClip* AudioClipRegistry::find(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    // The empty slot goes in before the checks, so each early return below leaves a null behind: a
    // missing clip is searched for and warned about once.
    auto& slot = clips_[path];
    if (!safeResourcePath(path)) {
        Log::error("audio clip \"" + path + "\": not a resource path");
        return nullptr;
    }
    std::error_code ec;
    fs::path file;
    // With both files present, the .wav wins.
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path f = clipRoot() / (path + ext);
        if (fs::is_regular_file(f, ec)) {
            file = f;
            break;
        }
    }
    if (file.empty()) {
        Log::warning("audio clip \"" + path + "\" not found (no " + path + ".wav or .ogg under " +
                     clipRoot().string() + ")");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->path = path;
    clip->file = file;
    if (file.extension() == ".wav") {
        // The header and the chunk list sit at the front; the data chunk's size is in its header.
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> head(64 * 1024);
        in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
        // Cuts the buffer to the bytes really read, so a short file's zero filling is not parsed
        // as chunks.
        head.resize(size_t(in.gcount()));
        uint64_t fileSize = fs::file_size(file, ec);
        std::optional<double> len = ec ? std::nullopt : wavLength(head, fileSize);
        if (len && *len > 0)
            clip->length = *len;
        else
            Log::warning("audio clip \"" + path + "\": unreadable WAV header, length taken as 1 s");
    }
    slot = std::move(clip);
    return slot.get();
}

}  // namespace engine
