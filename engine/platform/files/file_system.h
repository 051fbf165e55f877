#pragma once
// What kind of file system holds a folder: a durable save (or a figure of what one costs)
// only means something on one that reaches a disk.
#include <string>

namespace engine {

struct FileSystemInfo {
    std::string type;         // "ext4", "tmpfs", ... ("type 0x1234" for one this list does not know)
    bool reachesDisk = true;  // false for the file systems that keep files in memory only
    bool known = false;       // false when the folder could not be asked
};

FileSystemInfo fileSystemOf(const std::string& folder);

}  // namespace engine
