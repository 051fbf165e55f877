/*
 * Asks statfs which file system holds a folder and turns its magic number into a name and a
 * memory-only flag.
 */
#include "engine/platform/files/file_system.h"

#include <sys/vfs.h>

#include <cstdio>

namespace engine {

FileSystemInfo fileSystemOf(const std::string& folder) {
    struct statfs st {};
    FileSystemInfo info;
    // For a path that does not exist, say, the defaults go back: known false, type empty,
    // reachesDisk true.
    if (statfs(folder.c_str(), &st) != 0) return info;
    info.known = true;
    // Magic numbers from the kernel's magic.h.
    const struct {
        unsigned long magic;
        const char* name;
        bool memory;
    } kinds[] = {
        {0x01021994, "tmpfs", true}, {0x858458f6, "ramfs", true}, {0x958458f6, "hugetlbfs", true},
        {0xEF53, "ext4", false},     {0x58465342, "xfs", false},  {0x9123683E, "btrfs", false},
        {0xF2F52010, "f2fs", false}, {0x2FC12FC1, "zfs", false},  {0x794C7630, "overlayfs", false},
        {0x6969, "nfs", false},      {0xFE534D42, "smb2", false}, {0x65735546, "fuse", false},
        {0x4D44, "vfat", false},     {0x5346544E, "ntfs", false}, {0x2011BAB0, "exfat", false},
    };
    // Where f_type is a signed 32-bit value, a magic with its top bit set, such as 0x9123683E,
    // would widen to a different 64-bit number; the mask makes it match the table again.
    const unsigned long magic = static_cast<unsigned long>(st.f_type) & 0xFFFFFFFFul;
    for (const auto& k : kinds)
        if (k.magic == magic) {
            info.type = k.name;
            info.reachesDisk = !k.memory;
            return info;
        }
    // An unlisted type still counts as known and keeps reachesDisk true.
    char text[32];
    std::snprintf(text, sizeof text, "type 0x%lX", magic);
    info.type = text;
    return info;
}

}  // namespace engine
