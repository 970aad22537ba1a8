// Replacing a file so that it is either wholly old or wholly new, never half written.
#pragma once

#include <filesystem>
#include <string_view>

namespace file {

// Writes `bytes` to a new file beside `target` and renames it over `target` only once the
// write is complete. False, with `target` untouched and no file left behind, when the folder
// can't take a new file, the write fails, or `target` exists but is not a writable regular
// file. A replaced file keeps its permissions; a symbolic link keeps pointing at its file.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

}  // namespace file
