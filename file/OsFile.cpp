// What OsFile does alike on every system; the system calls are in OsFilePosix.cpp and
// OsFileWindows.cpp.
#include "file/OsFile.h"

#include <utility>

namespace file {

// The source is left at -1, so its destructor does not close the descriptor that moved here.
OsFile::OsFile(OsFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

OsFile& OsFile::operator=(OsFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

// An error from this Close is lost, so a writer that needs to know calls Close itself first.
OsFile::~OsFile() {
    Close();
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::optional<std::string> OsFile::ReadAtMost(size_t limit) {
    std::string bytes;
    char chunk[16 * 1024];
    // A file of exactly limit bytes gets one more read, which has to report the end for it to be
    // accepted.
    while (bytes.size() <= limit) {
        const std::ptrdiff_t got = ReadSome(chunk, sizeof chunk);
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return std::nullopt;
}

}  // namespace file
