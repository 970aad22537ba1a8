#include "file/FileBytes.h"

#include <fstream>

namespace file {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string bytes;
    char chunk[16 * 1024];
    while (bytes.size() <= limit) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad() || bytes.size() > limit) return std::nullopt;  // a folder fails as a read error
    return bytes;
}

}  // namespace file
