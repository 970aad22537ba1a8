// Which key slots the board really sends from, and which of them send the same keystroke: two
// inputs with one keystroke almost always mean a wiring mistake.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/ConfigImage.h"

namespace model {

// True when the board's own fixed key set replaces the key slots.
bool FixedLayoutInUse(const ConfigImage& image);

// The choice index of the function of `channel` (1..16): Encoder() of its byte.
int FunctionOf(const ConfigImage& image, int channel);

// True when `slot` is one of the event columns its channel's function uses, whatever the key
// layout: its button shows its keystroke.
bool SlotUsedByFunction(const ConfigImage& image, int slot);

// True when `slot` is used by its channel's function and the fixed layout is not in use: the
// board sends its keystroke.
bool SlotInUse(const ConfigImage& image, int slot);

inline constexpr int kNoSlot = -1;

// For each slot in use holding a keystroke (usage ID not 0), the lowest other slot in use with
// the same modifier byte and usage ID; kNoSlot for every other slot.
std::array<int, kKeySlots> SameKeystrokeSlots(const ConfigImage& image);

// The slots in use that send the keystroke `modifier` + `usage`, lowest first.
std::vector<int> SlotsSending(const ConfigImage& image, uint8_t modifier, uint8_t usage);

}  // namespace model
