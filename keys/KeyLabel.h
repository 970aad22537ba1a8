// The text of a key button: a blank, the held modifiers as "alt+", "ctl+", "shft+" (always in
// this order) and then, for the other bits of the modifier byte, "win+", "rctl+", "rshft+",
// "ralt+", "rwin+"; then the key's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keys {

std::string KeyLabel(uint8_t modifier, std::string_view keyName);

// Modifier byte of a keystroke (0x01 Ctrl, 0x02 Shift, 0x04 Alt).
uint8_t ModifierByte(bool alt, bool ctrl, bool shift);

}  // namespace keys
