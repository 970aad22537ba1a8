#include "file/FileNames.h"

#include <wx/string.h>

#include <algorithm>
#include <string_view>

namespace file {
namespace {

// Long enough for any serial number, short enough for any file system's names.
constexpr size_t kLongestProposedName = 60;

bool IsControl(wchar_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Half of a surrogate pair stands for no character where wchar_t holds whole code points.
bool IsCharacter(wchar_t c) {
    if constexpr (sizeof(wchar_t) >= 4) {
        const auto code = static_cast<unsigned long>(c);
        return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }
    return true;
}

// Separators on any system, and what Windows refuses in a name.
bool IsForbiddenInName(wchar_t c) {
    return std::wstring_view(L"/\\:*?\"<>|").find(c) != std::wstring_view::npos;
}

}  // namespace

std::filesystem::path PathFromUtf8(const std::string& utf8Path) {
    return std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::string WithXmlExtension(const std::string& utf8Path) {
    const std::filesystem::path name = PathFromUtf8(utf8Path).filename();
    if (name.empty() || name == "." || name == "..") return utf8Path;  // a folder, not a file
    const std::filesystem::path extension = name.extension();
    if (extension.empty()) return utf8Path + ".xml";
    if (extension == ".") return utf8Path + "xml";  // "name." has a dot but no extension
    return utf8Path;
}

std::string ProposedFileName(const std::wstring& serial) {
    std::wstring name;
    for (const wchar_t c : serial) {
        if (IsControl(c) || !IsCharacter(c)) continue;
        name += IsForbiddenInName(c) ? L'_' : c;
    }
    // A leading dot hides the file or names a folder ("..").
    const size_t first = name.find_first_not_of(L". ");
    if (first == std::wstring::npos) return {};
    const size_t last = name.find_last_not_of(L' ');
    name = name.substr(first, std::min(last + 1 - first, kLongestProposedName));
    return wxString(name).utf8_string() + ".xml";
}

}  // namespace file
