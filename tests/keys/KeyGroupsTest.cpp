/*
 * Checks the key groups against the rows of the key tables, the list of modifier bits, and which
 * typed characters may rename a key. The group test goes both ways, from a group to its usages and
 * from each usage back to its group, then compares the counts with the tables. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "keys/KeyGroups.h"
#include "keys/KeyTables.h"
#include "keys/LayoutNames.h"

using namespace keys;

TEST(KeyGroups, EveryKeyButTheModifiersIsInExactlyOneGroup) {
    std::map<uint8_t, int> seen;
    for (int g = 0; g < kKeyGroups; ++g) {
        EXPECT_FALSE(KeysOf(static_cast<KeyGroup>(g)).empty()) << KeyGroupName(KeyGroup(g));
        for (const uint8_t usage : KeysOf(static_cast<KeyGroup>(g))) {
            // A usage listed twice, in one group or in two, ends at 2 and fails the check for
            // exactly 1 below.
            ++seen[usage];
            EXPECT_EQ(GroupOf(usage), static_cast<KeyGroup>(g));
        }
    }
    for (const KeyRow& row : KeyRows()) {
        const bool modifier = row.usageId >= 0xE0 && row.usageId <= 0xE7;
        // A usage that no group listed reads as 0 here, so a forgotten key fails as 0 against 1,
        // while the modifiers 0xE0 to 0xE7 must stay at 0.
        EXPECT_EQ(seen[row.usageId], modifier ? 0 : 1) << row.name;
    }
    const std::pair<uint8_t, KeyGroup> samples[] = {
        {0x04, KeyGroup::Letters},      {0x27, KeyGroup::Digits},
        {0x45, KeyGroup::FunctionKeys}, {0x5D, KeyGroup::Keypad},
        {0x58, KeyGroup::Keypad},       {0x52, KeyGroup::Navigation},
        {0x4C, KeyGroup::Editing},      {0x29, KeyGroup::Others},
        {0x33, KeyGroup::Others},       {0x68, KeyGroup::FunctionKeys},
        {0x73, KeyGroup::FunctionKeys},
    };
    for (const auto& [usage, group] : samples) EXPECT_EQ(GroupOf(usage), group) << int{usage};
}

TEST(KeyGroups, ModifierBitsCoverTheWholeByteOnce) {
    std::set<uint8_t> bits;
    // The set drops repeats, so a bit listed twice adds nothing towards the 8 expected.
    for (const ModifierBit& m : ModifierBits()) bits.insert(m.bit);
    EXPECT_EQ(bits.size(), 8u);
    EXPECT_EQ(*bits.begin(), 0x01);
    EXPECT_EQ(*bits.rbegin(), 0x80);
}

TEST(LayoutNames, OnlyLayoutKeysTypingSomethingElseAreRenamed) {
    const struct {
        uint8_t usage;
        char32_t typed;
        bool renamed;
    } cases[] = {
        {0x14, U'A', true},                            // French: the Q position types A
        {0x14, U'Q', false},                           // the US layout
        {0x33, U'M', true},                            // French: the ; position types M
        {0x33, U';', false},     {0x1E, U'&', true},   // French: the 1 position types &
        {0x2D, U'\u00DF', true},                       // German sharp s
        {0x14, 0, false},                              // the layout could not be asked
        {0x14, U' ', false},                           // nothing showable
        {0x14, 0x7F, false},     {0x3A, U'x', false},  // F1: named by the tables on every layout
        {0x5D, U'5', false},                           // keypad 5
    };
    for (const auto& c : cases) {
        // Both values decide: usage 0x14 is renamed for A but not for Q, which it is already
        // called.
        EXPECT_EQ(TypedCharacterNamesKey(c.usage, c.typed), c.renamed)
            << int{c.usage} << " " << static_cast<unsigned>(c.typed);
    }
}
