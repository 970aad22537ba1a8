/*
 * Pins the label text made from a modifier byte and a key name, and the modifier byte made from
 * held keys.
 */
#include <gtest/gtest.h>

#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"

using namespace keys;

TEST(KeyLabel, EveryModifierBitInFixedOrderThenName) {
    struct Case {
        uint8_t modifier;
        uint8_t usage;
        const char* label;
    };
    // The names don't follow the bit values: 0x05 is 0x04 (alt) plus 0x01 (ctl), and alt comes
    // first. Each label starts with a space, and a key without a name leaves the last "+"
    // standing.
    const Case cases[] = {
        {0x00, 0x04, " A"},
        {0x02, 0x3A, " shft+F1"},
        {0x05, 0x4C, " alt+ctl+Del"},
        {0x03, 0x04, " ctl+shft+A"},
        {0x07, 0x04, " alt+ctl+shft+A"},
        {0x08, 0x00, " win+"},  // every bit is named
        {0x01, 0x00, " ctl+"},  // a key without a name
        {0x08, 0x04, " win+A"},
        {0x40, 0x42, " ralt+F9"},
        {0x10, 0x04, " rctl+A"},
        {0x20, 0x04, " rshft+A"},
        {0x80, 0x04, " rwin+A"},
        {0xFF, 0x62, " alt+ctl+shft+win+rctl+rshft+ralt+rwin+Num0"},
        {0x07, 0x2E, " alt+ctl+shft+=+key"},  // the longest with the left hand's three
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyLabel(c.modifier, UsageName(c.usage)), c.label) << int(c.modifier);
    }
    // The leading space, "alt+", "ctl+", "shft+" and "=+key" add up to 1 + 4 + 4 + 5 + 5 = 19.
    EXPECT_EQ(KeyLabel(0x07, UsageName(0x2E)).size(), 19u);
}

TEST(KeyLabel, ModifierByteFromHeldKeys) {
    // The arguments are alt, ctrl, shift in that order; setting one at a time shows up a swap.
    EXPECT_EQ(ModifierByte(false, false, false), 0x00);
    EXPECT_EQ(ModifierByte(false, true, false), 0x01);
    EXPECT_EQ(ModifierByte(false, false, true), 0x02);
    EXPECT_EQ(ModifierByte(true, false, false), 0x04);
    EXPECT_EQ(ModifierByte(true, true, true), 0x07);
}
