#include <gtest/gtest.h>

#include "keys/KeyTables.h"
#include "keys/PhysicalKeys.h"

using namespace keys;

TEST(PhysicalKeys, EvdevCodesGiveTheVirtualKeyOfThePhysicalKey) {
    struct Case {
        unsigned evdev;
        int vk;
        const char* what;
    };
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
    EXPECT_EQ(KeyCodeOfX11Keycode(38), 0x41);  // A
    EXPECT_EQ(KeyCodeOfX11Keycode(36), 0x0D);  // Return
    EXPECT_EQ(KeyCodeOfX11Keycode(3), 0);
    EXPECT_EQ(KeyCodeOfX11Keycode(0), 0);
}
