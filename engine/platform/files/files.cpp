/*
 * Reads and writes whole files, either by path or by a name inside the data folder. The data-file
 * calls all pass the name through dataFilePath first and stop if it is refused; reads then go to
 * readFileBytes and writes to writeFileAtomic. That one only adds logging around
 * writeFileDurablyQuietly, which writes a temporary file, syncs it, renames it over the target and
 * syncs the folder, in that order.
 */
#include "engine/platform/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/platform/files/data_folder.h"
#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readFileBytes(const fs::path& path, size_t maxBytes) {
    std::error_code ec;
    // A missing file is only a warning, while the later failures are errors. An empty file is
    // neither: it comes back as an empty string.
    if (!fs::is_regular_file(path, ec)) {
        Log::warning("read \"" + path.string() + "\": no such file");
        return std::nullopt;
    }
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        Log::error("read \"" + path.string() +
                   "\": " + (ec ? ec.message() : "larger than " + std::to_string(maxBytes) + " bytes"));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string out(size, '\0');
    // The size was taken before opening, so a file that shrank in between fails here instead of
    // returning a padded tail.
    if (!in || !in.read(out.data(), std::streamsize(size))) {
        Log::error("read \"" + path.string() + "\": read failed");
        return std::nullopt;
    }
    return out;
}

bool writeFileDurablyQuietly(const fs::path& path, std::string_view bytes, std::string& why) {
    // Process id plus serial gives each call its own temporary name; atomic because worker threads
    // may write at once.
    static std::atomic<unsigned> serial{0};
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target so that the rename stays within one file system.
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (!ok) why = "cannot create " + tmp.string();
    if (ok && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) ok = false, why = "write failed";
    // fflush must come first: fsync only covers what has already left the stdio buffer.
    if (ok && (std::fflush(f) != 0 || ::fsync(fileno(f)) != 0)) ok = false, why = "sync failed";
    // Closes even after an earlier failure, but then keeps the first reason.
    if (f && std::fclose(f) != 0 && ok) ok = false, why = "close failed";
    if (ok) {
        fs::rename(tmp, path, ec);
        if (ec) ok = false, why = "rename failed: " + ec.message();
    }
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    // The rename itself is durable only once the folder is.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::fsync(dir) != 0) ok = false, why = "cannot sync the folder " + folder.string();
    if (dir >= 0) ::close(dir);
    return ok;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::string why;
    if (writeFileDurablyQuietly(path, bytes, why)) return true;
    Log::error("write \"" + path.string() + "\" failed: " + why);
    return false;
}

std::optional<fs::path> dataFilePath(std::string_view name) {
    fs::path rel(name);
    bool ok = !name.empty() && rel.is_relative() && !rel.has_root_name() && rel.has_filename();
    // Whole components are compared, so "a..b.png" passes and "photos/../x.png" does not.
    for (const auto& part : rel)
        if (part == "..") ok = false;
    if (!ok) {
        Log::error("data file name \"" + std::string(name) + "\" refused");
        return std::nullopt;
    }
    // Joining an absolute path would replace the data folder, hence the is_relative test above.
    return dataFolder() / rel;
}

bool writeDataFile(std::string_view name, std::string_view bytes) {
    auto p = dataFilePath(name);
    return p && writeFileAtomic(*p, bytes);
}

std::optional<std::string> readDataFile(std::string_view name, size_t maxBytes) {
    auto p = dataFilePath(name);
    if (!p) return std::nullopt;
    return readFileBytes(*p, maxBytes);
}

bool dataFileExists(std::string_view name) {
    auto p = dataFilePath(name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool deleteDataFile(std::string_view name) {
    auto p = dataFilePath(name);
    if (!p) return false;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it counts as success.
    fs::remove(*p, ec);
    if (ec) Log::error("delete \"" + p->string() + "\": " + ec.message());
    return !ec;
}

}  // namespace engine
