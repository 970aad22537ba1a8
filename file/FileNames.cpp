#include "file/FileNames.h"

#include "file/ConfigFile.h"

namespace file {

std::filesystem::path PathFromUtf8(const std::string& utf8Path) {
    return std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end()));
}

std::string WithXmlExtension(const std::string& utf8Path) {
    const std::filesystem::path name = PathFromUtf8(utf8Path).filename();
    if (name.empty() || name == "." || name == "..") return utf8Path;  // a folder, not a file
    const std::filesystem::path extension = name.extension();
    if (extension.empty()) return utf8Path + ".xml";
    if (extension == ".") return utf8Path + "xml";  // "name." has a dot but no extension
    return utf8Path;
}

}  // namespace file
