// Turns a physical key into the virtual-key code that indexes the key tables, so that a key
// press stores the usage ID of the key actually pressed, whatever the keyboard layout.
#pragma once

#include <cstdint>

namespace keys {

// Linux input (evdev) key code -> virtual-key code; 0 for a key the tables cannot place.
uint8_t KeyCodeOfEvdev(unsigned evdevCode);

// X11 hardware key code (evdev code + 8) -> virtual-key code.
uint8_t KeyCodeOfX11Keycode(unsigned hardwareKeycode);

// A Windows key message -> virtual-key code of the key's position. `keyFlags` is the message's
// flags word (scan code in bits 16-23, extended key in bit 24); `layoutVirtualKey` is the code the
// user's layout gave the key, used only for input that carries no scan code (keys sent by
// software have no position).
uint8_t KeyCodeOfWindowsKey(uint32_t keyFlags, unsigned layoutVirtualKey);

// Linux input (evdev) key code of the key that stores `usage`, 0 when no key does. Windows' scan
// codes are the same numbers for the letter, digit and punctuation keys.
unsigned EvdevOfUsage(uint8_t usage);

}  // namespace keys
