// Reading a whole file into memory, with a bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace file {

// The bytes of a regular file (links followed); nothing when it can't be opened or read, holds
// more than `limit` bytes, or is no regular file at all: a folder, a FIFO, a device. Never
// waits for a FIFO's writer or a device.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, size_t limit);

}  // namespace file
