#include "frame/platform/FileSystemPath.h"

namespace frame {

// The file system takes bytes in the locale's file name encoding, which wx converts to and from.
std::string FileSystemPath(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

wxString FromFileSystemPath(const std::string& path) {
    return wxString(path.c_str(), *wxConvFileName);
}

}  // namespace frame
