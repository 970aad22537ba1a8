/*
 * Decides which key slots send something by combining the fixed-layout byte with the columns each
 * channel's function uses, then searches those slots for equal keystrokes. Nothing is cached, so
 * results follow the image passed in.
 */
#include "model/Keystrokes.h"

namespace model {

bool FixedLayoutInUse(const ConfigImage& image) {
    return image.Configuration[kFixedLayoutByte] == 1;
}

int FunctionOf(const ConfigImage& image, int channel) {
    return Encoder(image.Configuration[kFunctionByte + channel - 1]);
}

bool SlotUsedByFunction(const ConfigImage& image, int slot) {
    // Must precede the slot arithmetic: slot -1 would give channel 0 and read before the array.
    if (slot < 0 || slot >= kKeySlots) return false;
    const unsigned used = UsedEventColumns(FunctionOf(image, ChannelOfSlot(slot)));
    // Slot 35 is channel 4, column 3; a dual encoder's mask 0b001111 has bit 2 set, so the slot is
    // used.
    return (used >> (ColumnOfSlot(slot) - 1)) & 1u;
}

bool SlotInUse(const ConfigImage& image, int slot) {
    return !FixedLayoutInUse(image) && SlotUsedByFunction(image, slot);
}

std::array<int, kKeySlots> SameKeystrokeSlots(const ConfigImage& image) {
    std::array<int, kKeySlots> same;
    same.fill(kNoSlot);
    // At most 96 slots: comparing each pair costs a few microseconds and needs no table.
    std::array<bool, kKeySlots> sends{};
    for (int slot = 0; slot < kKeySlots; ++slot) {
        sends[slot] = image.UsageID[slot] != 0 && SlotInUse(image, slot);
    }
    for (int slot = 0; slot < kKeySlots; ++slot) {
        if (!sends[slot]) continue;
        // Links need not be mutual: if slots 2, 5 and 9 match, 2 points to 5, while 5 and 9 both
        // point to 2.
        for (int other = 0; other < kKeySlots; ++other) {
            if (other != slot && sends[other] && image.UsageID[other] == image.UsageID[slot] &&
                image.Modifier[other] == image.Modifier[slot]) {
                same[slot] = other;
                break;
            }
        }
    }
    return same;
}

std::vector<int> SlotsSending(const ConfigImage& image, uint8_t modifier, uint8_t usage) {
    std::vector<int> slots;
    for (int slot = 0; slot < kKeySlots; ++slot) {
        // Usage 0 is not excluded here, so asking for it lists the empty slots in use with that
        // modifier byte.
        if (image.Modifier[slot] == modifier && image.UsageID[slot] == usage &&
            SlotInUse(image, slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

}  // namespace model
