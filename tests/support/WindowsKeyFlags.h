// The flags word of a Windows key message, as the tests build it from a scan code.
#pragma once

#include <cstdint>

namespace testsupport {

// `scan` with 0x100 marking an extended key -> scan code in bits 16-23, the extended bit 24 and a
// repeat count of one, as Windows sends a key press.
constexpr uint32_t WindowsKeyFlags(unsigned scan) {
    return ((scan & 0xFFu) << 16) | ((scan & 0x100u) ? 1u << 24 : 0u) | 1u;
}

}  // namespace testsupport
