// Reading a whole file into memory, with a bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace file {

// The file's bytes; nothing when it can't be opened or read, or holds more than `limit` bytes
// (a device such as /dev/zero never ends).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, size_t limit);

}  // namespace file
