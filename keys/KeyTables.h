// Key names and HID usage IDs, looked up by Windows virtual-key code (the code a key press is
// turned into on every platform) or by usage ID (what the image stores for a key slot).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace keys {

inline constexpr int kVirtualKeyCodes = 248;  // 0x00..0xF7; 0xF8..0xFF have no entry
inline constexpr int kUsageIds = 256;

struct KeyRow {
    uint8_t virtualKey;  // Windows virtual-key code; 0 for a usage no key press leads to
    uint8_t usageId;     // HID Keyboard/Keypad page
    const char* name;
};

// Every key the program knows, one row per key.
std::span<const KeyRow> KeyRows();

// Name and usage ID of a virtual-key code: empty and 0 for an unlisted code, including any
// code outside the tables.
std::string_view KeyCodeName(int virtualKey);
uint8_t UsageIdOfKeyCode(int virtualKey);

// Name of a usage ID: empty for an unnamed usage (the modifier usages included).
std::string_view UsageName(int usageId);

// Virtual-key code whose table entry carries `usageId`, 0 when none does. The keypad Enter
// counts as Enter and either side's Ctrl, Shift and Alt as that modifier, as Windows reports them.
uint8_t KeyCodeOfUsage(uint8_t usageId);

// Virtual-key codes of the modifier keys.
inline constexpr uint8_t kVkShift = 0x10;
inline constexpr uint8_t kVkControl = 0x11;
inline constexpr uint8_t kVkMenu = 0x12;
inline constexpr uint8_t kVkReturn = 0x0D;

}  // namespace keys
