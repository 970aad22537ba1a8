// File names as the window hands them over: UTF-8 text.
#pragma once

#include <filesystem>
#include <string>

namespace file {

// The path a UTF-8 name stands for, whatever the locale's narrow encoding.
std::filesystem::path PathFromUtf8(const std::string& utf8Path);

// The UTF-8 name of a path, whatever the locale's narrow encoding.
std::string Utf8FromPath(const std::filesystem::path& path);

// Appends ".xml" when the file name has no extension, so the "*.xml" load dialog finds it.
std::string WithXmlExtension(const std::string& utf8Path);

// The name the save dialog proposes for a board's serial number, in UTF-8: the serial made
// safe as the name of a file in the chosen folder, plus ".xml". Path separators and the
// characters other systems forbid in names become '_', control characters and leading dots
// are dropped, and blanks at either end go. Empty when nothing usable is left.
std::string ProposedFileName(const std::wstring& serial);

}  // namespace file
