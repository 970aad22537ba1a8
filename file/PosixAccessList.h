// A file's access control list beyond its permissions (a POSIX ACL: rights for named users and
// groups), read from the file a save replaces and given to the new one, for OsFilePosix.cpp.
#pragma once

#include <optional>
#include <string>

namespace file {

// The extended access control list of the open file `descriptor`, in the system's own form:
// empty when it has none, its permissions saying everything, or its file system keeps none;
// nothing when it can't be read.
std::optional<std::string> ExtendedAccessListOf(int descriptor);

// Gives the open file `descriptor` the access control list `list` (from ExtendedAccessListOf),
// its permissions with it. Where the file could not be given the old file's group, the entry of
// its group gets the rights of others and no more. False when the list can't be given.
bool GiveAccessList(int descriptor, const std::string& list, bool groupKept);

}  // namespace file
