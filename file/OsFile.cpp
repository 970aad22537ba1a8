// What OsFile does alike on every system; the system calls are in OsFilePosix.cpp and
// OsFileWindows.cpp.
#include "file/OsFile.h"

#include <utility>

namespace file {

OsFile::OsFile(OsFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

OsFile& OsFile::operator=(OsFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

OsFile::~OsFile() {
    Close();
}

}  // namespace file
