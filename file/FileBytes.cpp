/*
 * Reads a regular file whole, or gives nothing.
 */
#include "file/FileBytes.h"

#include "file/OsFile.h"

namespace file {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, size_t limit) {
    OsFile in = OsFile::OpenToRead(path);
    if (!in.IsOpen()) return std::nullopt;
    const std::optional<std::uintmax_t> size = in.RegularFileSize();
    if (!size || *size > limit) return std::nullopt;  // a huge file is refused unread
    // The limit is applied again because the file may have grown since its size was taken.
    return in.ReadAtMost(limit);
}

}  // namespace file
