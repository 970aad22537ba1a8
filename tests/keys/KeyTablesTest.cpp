/*
 * Holds the tables that link virtual-key codes, usages and key names against each other. Full
 * sweeps over both code ranges check that the tables agree, and sample rows pin actual values,
 * since tables could agree and still be wrong together. A usage or key code of 0 and an empty name
 * stand for no entry throughout.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keys/KeyTables.h"

using namespace keys;

TEST(KeyTables, NameTablesAgreeForEveryListedKeyButTheModifiers) {
    int listed = 0;
    for (int vk = 0; vk < kVirtualKeyCodes; ++vk) {
        const uint8_t usage = UsageIdOfKeyCode(vk);
        if (usage == 0) {
            EXPECT_EQ(KeyCodeName(vk), "") << vk;
            continue;
        }
        // Counted before the modifiers are skipped, so the 107 includes Shift, Ctrl and Alt.
        ++listed;
        // These three have a name by key code, such as "Shift", but none by usage, so comparing
        // the two would fail.
        if (vk == kVkShift || vk == kVkControl || vk == kVkMenu) continue;
        EXPECT_EQ(UsageName(usage), KeyCodeName(vk)) << vk;
    }
    EXPECT_EQ(listed, 107);  // with F13 to F24
}

TEST(KeyTables, SampleRowsOfEveryKind) {
    struct Case {
        int vk;
        uint8_t usage;
        const char* name;
    };
    const Case cases[] = {
        {0x41, 0x04, "A"},     {0x5A, 0x1D, "Z"},     {0x30, 0x27, "0"},     {0x39, 0x26, "9"},
        {0x60, 0x62, "Num0"},  {0x69, 0x61, "Num9"},  {0x70, 0x3A, "F1"},    {0x7B, 0x45, "F12"},
        {0x74, 0x3E, "F5"},    {0x0D, 0x28, "Enter"}, {0x20, 0x2C, "Spc"},   {0x2E, 0x4C, "Del"},
        {0xBB, 0x2E, "=+key"}, {0xC0, 0x34, "'@key"}, {0xDE, 0x32, "#~key"}, {0x90, 0x53, "NumL"},
        {0x10, 0xE1, "Shift"}, {0x11, 0xE0, "Ctrl"},  {0x12, 0xE2, "Alt"},   {0x7C, 0x68, "F13"},
        {0x87, 0x73, "F24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsageIdOfKeyCode(c.vk), c.usage) << c.vk;
        EXPECT_EQ(KeyCodeName(c.vk), c.name) << c.vk;
    }
}

TEST(KeyTables, UnlistedAndOutOfTableCodesHaveNoEntry) {
    // The last values lie outside the tables on both sides; the lookups must answer them with no
    // entry instead of reading past an end.
    for (int vk :
         {0x00, 0x6C, 0x2C, 0x5B, 0x5D, 0x88, 0xDC, 0xDF, 0xE2, 0xF7, 0xF8, 0xFF, -1, 256, 1000}) {
        EXPECT_EQ(KeyCodeName(vk), "") << vk;
        EXPECT_EQ(UsageIdOfKeyCode(vk), 0) << vk;
    }
}

TEST(KeyTables, UsageNames) {
    EXPECT_EQ(UsageName(0x58), "Enter");
    EXPECT_EQ(UsageName(0x28), "Enter");
    EXPECT_EQ(UsageName(0x31), "\\key");
    EXPECT_EQ(UsageName(0x35), "^key");
    std::set<int> named;
    for (int u = 0; u < kUsageIds; ++u) {
        if (!UsageName(u).empty()) named.insert(u);
    }
    std::set<int> expected;
    for (int u = 0x04; u <= 0x63; ++u) {
        if (u != 0x46) expected.insert(u);
    }
    for (int u = 0x68; u <= 0x73; ++u) expected.insert(u);  // F13 to F24
    // Comparing whole sets catches a surplus name as well as a missing one; 0x46 and the gap from
    // 0x64 to 0x67 must stay unnamed.
    EXPECT_EQ(named, expected);
    EXPECT_EQ(UsageName(-1), "");
    EXPECT_EQ(UsageName(256), "");
}

TEST(KeyTables, KeyCodeOfUsageIsTheReverseOfTheTable) {
    for (int vk = 1; vk < kVirtualKeyCodes; ++vk) {
        const uint8_t usage = UsageIdOfKeyCode(vk);
        if (usage != 0) {
            // This also rules out two key codes sharing a usage, as the reverse lookup could
            // return only one of them.
            EXPECT_EQ(KeyCodeOfUsage(usage), vk) << vk;
        }
    }
    // From here on the mapping is one-way: 0x58 leads to Return, but Return leads to usage 0x28.
    // The right-hand modifiers likewise fold into the codes shared by both sides.
    EXPECT_EQ(KeyCodeOfUsage(0x58), kVkReturn);  // keypad Enter is Enter
    EXPECT_EQ(KeyCodeOfUsage(0xE4), kVkControl);
    EXPECT_EQ(KeyCodeOfUsage(0xE5), kVkShift);
    EXPECT_EQ(KeyCodeOfUsage(0xE6), kVkMenu);
    EXPECT_EQ(KeyCodeOfUsage(0x35), 0);  // no key press leads to it
    EXPECT_EQ(KeyCodeOfUsage(0x65), 0);
}
