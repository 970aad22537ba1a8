// File names as the window hands them over: UTF-8 text.
#pragma once

#include <filesystem>
#include <string>

namespace file {

// The path a UTF-8 name stands for, whatever the locale's narrow encoding.
std::filesystem::path PathFromUtf8(const std::string& utf8Path);

}  // namespace file
