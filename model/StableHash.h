// A hash of a text that is the same on every system and in every version of the program (64-bit
// FNV-1a), for names that must stay the same: a board's backup folder, a board's lock. Not for
// anything an attacker may choose to collide.
#pragma once

#include <cstdint>
#include <string_view>

namespace model {

inline std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace model
