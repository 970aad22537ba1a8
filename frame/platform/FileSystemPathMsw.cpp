#include "frame/platform/FileSystemPath.h"

namespace frame {

// Windows names files in UTF-16, which the file code makes from UTF-8.
std::string FileSystemPath(const wxString& path) {
    return path.utf8_string();
}

wxString FromFileSystemPath(const std::string& path) {
    return wxString::FromUTF8(path);
}

}  // namespace frame
