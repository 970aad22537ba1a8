/*
 * Checks that a key press from evdev, X11 or Windows is identified by the key's position and not
 * by the character the layout puts there. The evdev and X11 tests compare virtual-key codes
 * directly. The Windows test packs a scan code into message flags, converts it to a key code and
 * takes that on to a usage, so it also relies on the key tables. A result of 0 means that the key
 * has no entry.
 */
#include <gtest/gtest.h>

#include "keys/KeyTables.h"
#include "keys/PhysicalKeys.h"
#include "tests/support/WindowsKeyFlags.h"

using namespace keys;

TEST(PhysicalKeys, EvdevCodesGiveTheVirtualKeyOfThePhysicalKey) {
    struct Case {
        unsigned evdev;
        int vk;
        const char* what;
    };
    // Left and right modifiers share one key code, and so do both Enter keys, so the side is lost
    // in this step. The keypad digits keep codes of their own: 71 gives 0x67, not the code of the
    // digit row.
    const Case cases[] = {
        {30, 0x41, "A"},
        {16, 0x51, "Q stays Q on any layout"},
        {44, 0x5A, "Z"},
        {11, 0x30, "0"},
        {2, 0x31, "1"},
        {28, 0x0D, "Enter"},
        {96, 0x0D, "keypad Enter is Enter"},
        {29, 0x11, "left Ctrl"},
        {97, 0x11, "right Ctrl"},
        {42, 0x10, "left Shift"},
        {54, 0x10, "right Shift"},
        {56, 0x12, "left Alt"},
        {100, 0x12, "right Alt"},
        {57, 0x20, "Space"},
        {63, 0x74, "F5"},
        {88, 0x7B, "F12"},
        {183, 0x7C, "F13"},
        {194, 0x87, "F24"},
        {71, 0x67, "keypad 7 as with Num Lock on"},
        {83, 0x6E, "keypad ."},
        {98, 0x6F, "keypad /"},
        {55, 0x6A, "keypad *"},
        {111, 0x2E, "Delete"},
        {40, 0xC0, "apostrophe key"},
        {43, 0xDE, "hash / backslash key"},
        {127, 0, "context menu key has no entry"},
        {125, 0, "logo key has no entry"},
        {41, 0, "grave key: its usage has no virtual key"},
        {0, 0, "no key"},
        {5000, 0, "beyond any table"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCodeOfEvdev(c.evdev), c.vk) << c.what;
}

TEST(PhysicalKeys, X11KeycodesAreEvdevPlusEight) {
    // 38 - 8 = 30, the evdev code of A in the test above. Keycodes below 8 have no evdev
    // counterpart and must give 0.
    EXPECT_EQ(KeyCodeOfX11Keycode(38), 0x41);  // A
    EXPECT_EQ(KeyCodeOfX11Keycode(36), 0x0D);  // Return
    EXPECT_EQ(KeyCodeOfX11Keycode(3), 0);
    EXPECT_EQ(KeyCodeOfX11Keycode(0), 0);
}

// Windows reports the position as a scan code and the layout's character as the virtual-key
// code; on French and German layouts the two disagree, and the position is what the board sends.
TEST(PhysicalKeys, WindowsKeysAreReadByTheirScanCodeWhateverTheLayout) {
    struct Case {
        unsigned scan;  // 0x100 marks an extended key
        unsigned layoutVk;
        uint8_t usage;
        const char* what;
    };
    // The extended bit can change the key: 0x48 is keypad 8 and 0x148 is Up, 0x45 is Pause and
    // 0x145 is Num Lock. For Enter it makes no difference, as 0x1C and 0x11C both end at usage
    // 0x28.
    const Case cases[] = {
        {0x10, 'A', 0x14, "French a is the Q position"},
        {0x11, 'Z', 0x1A, "French z is the W position"},
        {0x27, 'M', 0x33, "French m is the ; position"},
        {0x1E, 'Q', 0x04, "French q is the A position"},
        {0x15, 'Z', 0x1C, "German z is the Y position"},
        {0x2C, 'Y', 0x1D, "German y is the Z position"},
        {0x0C, 0xDB, 0x2D, "German sharp s (VK_OEM_4) is the - position"},
        {0x2B, 0xBF, 0x32, "German # (VK_OEM_2) is the ISO #~ position"},
        {0x1E, 'A', 0x04, "US a"},
        {0x3F, 0x74, 0x3E, "F5"},
        {0x1C, 0x0D, 0x28, "Enter"},
        {0x11C, 0x0D, 0x28, "keypad Enter counts as Enter"},
        {0x48, 0x68, 0x60, "keypad 8"},
        {0x148, 0x26, 0x52, "Up, the extended twin of keypad 8"},
        {0x53, 0x6E, 0x63, "keypad ."},
        {0x153, 0x2E, 0x4C, "Delete"},
        {0x135, 0x6F, 0x54, "keypad /"},
        {0x45, 0x13, 0x48, "Pause comes without the extended bit"},
        {0x64, 0x7C, 0x68, "F13"},
        {0x6E, 0x86, 0x72, "F23"},
        {0x76, 0x87, 0x73, "F24, apart from the others"},
        {0x145, 0x90, 0x53, "Num Lock comes with it"},
        {0x15D, 0x5D, 0x00, "context menu key has no entry"},
        {0x15B, 0x5B, 0x00, "logo key has no entry"},
        {0x59, 0x0C, 0x00, "scan code beyond the table"},
        {0x00, 'A', 0x04, "input sent by software has no position: the layout's code counts"},
        {0x00, 0x00, 0x00, "no key"},
    };
    for (const auto& c : cases) {
        const uint32_t flags = testsupport::WindowsKeyFlags(c.scan);
        // For the French a, scan code 0x10 must win over the layout's 'A' and give usage 0x14;
        // going by the layout would give 0x04. The layout's code counts in the row with 'A' and
        // scan code 0, where there is no position to go by.
        EXPECT_EQ(UsageIdOfKeyCode(KeyCodeOfWindowsKey(flags, c.layoutVk)), c.usage) << c.what;
    }
    // Flags written out by hand: the low word is the repeat count 1, bits 16 to 23 hold the scan
    // code 0x1D, and bit 24 marks the key as extended. Right Shift needs no such bit, since it has
    // its own scan code, 0x36.
    EXPECT_EQ(KeyCodeOfWindowsKey(0x11D0001u, 0x11), kVkControl) << "right Ctrl";
    EXPECT_EQ(KeyCodeOfWindowsKey(0x0360001u, 0x10), kVkShift) << "right Shift";
}
