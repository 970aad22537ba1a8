// Where a path leads when its links are followed as the system follows them, and only those:
// a link that another user planted in a shared folder stops the walk, wherever in the path it is.
#pragma once

#include <filesystem>

namespace file {

// Whether the walk follows a link that is the path's last name too.
enum class LastName { Follow, Keep };

// Where a walk ended.
struct WalkEnd {
    // The path with every link followed: only folders and, at the end, the file or a free name.
    // Empty when the walk stopped.
    std::filesystem::path path;
    // The link that stopped it (MayFollowLink in OsFile.h); empty when something else did.
    std::filesystem::path refusedLink;
};

// Follows every link of `path` in each folder on the way, relative and absolute ones and ".."
// after them, as the system does, and the last name's too with LastName::Follow. A last name
// whose links lead nowhere (to a free name, in a loop) is kept as it is: a save replaces it.
WalkEnd WalkLinks(const std::filesystem::path& path, LastName last);

}  // namespace file
