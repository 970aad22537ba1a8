// The keys of the key tables sorted into groups a user looks for them in, for picking a key
// without pressing it (a keypad key on a laptop, say).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace keys {

enum class KeyGroup { Letters, Digits, FunctionKeys, Keypad, Navigation, Editing, Others };
inline constexpr int kKeyGroups = 7;

// The group's name in English, marked for the catalogue (looked up where it is shown):
// "Letters", "Function keys", ...
const char* KeyGroupName(KeyGroup group);

// The usage IDs of the keys in `group`, in the key tables' order. The modifier keys are in no
// group: they are the modifier bits of a keystroke.
std::span<const uint8_t> KeysOf(KeyGroup group);

// The group that holds `usage`; Letters for a usage in none.
KeyGroup GroupOf(uint8_t usage);

// The modifier bits a keystroke can hold, in the order of the HID modifier byte, and their names
// (English; the right-hand keys' names are marked for the catalogue, looked up where shown).
struct ModifierBit {
    uint8_t bit;
    const char* name;
};
const std::array<ModifierBit, 8>& ModifierBits();

}  // namespace keys
