#include "keys/PhysicalKeys.h"

#include "keys/KeyTables.h"

namespace keys {

namespace {

// Linux input key codes and the HID usage of the same physical key. The ISO key beside Enter
// and the US backslash share one input code; it stores the "#~" usage, which has a name.
struct EvdevRow {
    uint16_t evdev;
    uint8_t usage;
};

constexpr EvdevRow kEvdevRows[] = {
    // evdev  usage      key
    {1, 0x29},                                                       // Esc
    {2, 0x1E},   {3, 0x1F},   {4, 0x20},   {5, 0x21},   {6, 0x22},   // 1..5
    {7, 0x23},   {8, 0x24},   {9, 0x25},   {10, 0x26},  {11, 0x27},  // 6..9, 0
    {12, 0x2D},                                                      // -_
    {13, 0x2E},                                                      // =+
    {14, 0x2A},                                                      // Backspace
    {15, 0x2B},                                                      // Tab
    {16, 0x14},  {17, 0x1A},  {18, 0x08},  {19, 0x15},  {20, 0x17},  // Q W E R T
    {21, 0x1C},  {22, 0x18},  {23, 0x0C},  {24, 0x12},  {25, 0x13},  // Y U I O P
    {26, 0x2F},                                                      // [
    {27, 0x30},                                                      // ]
    {28, 0x28},                                                      // Enter
    {29, 0xE0},                                                      // left Ctrl
    {30, 0x04},  {31, 0x16},  {32, 0x07},  {33, 0x09},  {34, 0x0A},  // A S D F G
    {35, 0x0B},  {36, 0x0D},  {37, 0x0E},  {38, 0x0F},               // H J K L
    {39, 0x33},                                                      // ;
    {40, 0x34},                                                      // '
    {41, 0x35},                                                      // `
    {42, 0xE1},                                                      // left Shift
    {43, 0x32},                                                      // \ (ISO #~)
    {44, 0x1D},  {45, 0x1B},  {46, 0x06},  {47, 0x19},  {48, 0x05},  // Z X C V B
    {49, 0x11},  {50, 0x10},                                         // N M
    {51, 0x36},                                                      // ,
    {52, 0x37},                                                      // .
    {53, 0x38},                                                      // /
    {54, 0xE5},                                                      // right Shift
    {55, 0x55},                                                      // keypad *
    {56, 0xE2},                                                      // left Alt
    {57, 0x2C},                                                      // Space
    {58, 0x39},                                                      // Caps Lock
    {59, 0x3A},  {60, 0x3B},  {61, 0x3C},  {62, 0x3D},  {63, 0x3E},  // F1..F5
    {64, 0x3F},  {65, 0x40},  {66, 0x41},  {67, 0x42},  {68, 0x43},  // F6..F10
    {69, 0x53},                                                      // Num Lock
    {70, 0x47},                                                      // Scroll Lock
    {71, 0x5F},  {72, 0x60},  {73, 0x61},                // keypad 7 8 9 (read as with Num Lock on)
    {74, 0x56},                                          // keypad -
    {75, 0x5C},  {76, 0x5D},  {77, 0x5E},                // keypad 4 5 6
    {78, 0x57},                                          // keypad +
    {79, 0x59},  {80, 0x5A},  {81, 0x5B},                // keypad 1 2 3
    {82, 0x62},                                          // keypad 0
    {83, 0x63},                                          // keypad .
    {86, 0x64},                                          // ISO \|
    {87, 0x44},                                          // F11
    {88, 0x45},                                          // F12
    {96, 0x58},                                          // keypad Enter
    {97, 0xE4},                                          // right Ctrl
    {98, 0x54},                                          // keypad /
    {99, 0x46},                                          // Print Screen
    {100, 0xE6},                                         // right Alt
    {102, 0x4A},                                         // Home
    {103, 0x52},                                         // Up
    {104, 0x4B},                                         // Page Up
    {105, 0x50},                                         // Left
    {106, 0x4F},                                         // Right
    {107, 0x4D},                                         // End
    {108, 0x51},                                         // Down
    {109, 0x4E},                                         // Page Down
    {110, 0x49},                                         // Insert
    {111, 0x4C},                                         // Delete
    {119, 0x48},                                         // Pause
    {183, 0x68}, {184, 0x69}, {185, 0x6A}, {186, 0x6B},  // F13..F16
    {187, 0x6C}, {188, 0x6D}, {189, 0x6E}, {190, 0x6F},  // F17..F20
    {191, 0x70}, {192, 0x71}, {193, 0x72}, {194, 0x73},  // F21..F24
};

// PC scan codes (set 1) as Windows reports them, where they differ from the evdev code: those of
// the extended keys (E0 prefix), Pause, which Windows reports as 0x45 without the extended bit
// while Num Lock carries it, and F13 to F24. Every other scan code up to 88 is its evdev code.
struct ScanRow {
    uint8_t scan;
    bool extended;
    uint16_t evdev;
};

constexpr ScanRow kScanRows[] = {
    {0x45, false, 119},  // Pause
    {0x54, false, 99},   // Alt+Print Screen
    {0x1C, true, 96},    // keypad Enter
    {0x1D, true, 97},    // right Ctrl
    {0x35, true, 98},    // keypad /
    {0x37, true, 99},    // Print Screen
    {0x38, true, 100},   // right Alt
    {0x45, true, 69},    // Num Lock
    {0x47, true, 102},   // Home
    {0x48, true, 103},   // Up
    {0x49, true, 104},   // Page Up
    {0x4B, true, 105},   // Left
    {0x4D, true, 106},   // Right
    {0x4F, true, 107},   // End
    {0x50, true, 108},   // Down
    {0x51, true, 109},   // Page Down
    {0x52, true, 110},   // Insert
    {0x53, true, 111},   // Delete
    {0x64, false, 183},  // F13 ...
    {0x65, false, 184}, {0x66, false, 185}, {0x67, false, 186}, {0x68, false, 187},
    {0x69, false, 188}, {0x6A, false, 189}, {0x6B, false, 190}, {0x6C, false, 191},
    {0x6D, false, 192}, {0x6E, false, 193},  // ... F23
    {0x76, false, 194},                      // F24
};

constexpr unsigned kLastPlainScanCode = 88;

unsigned EvdevOfScanCode(unsigned scan, bool extended) {
    for (const ScanRow& row : kScanRows) {
        if (row.scan == scan && row.extended == extended) return row.evdev;
    }
    return extended || scan > kLastPlainScanCode ? 0 : scan;
}

}  // namespace

uint8_t KeyCodeOfEvdev(unsigned evdevCode) {
    for (const EvdevRow& row : kEvdevRows) {
        if (row.evdev == evdevCode) return KeyCodeOfUsage(row.usage);
    }
    return 0;
}

unsigned EvdevOfUsage(uint8_t usage) {
    for (const EvdevRow& row : kEvdevRows) {
        if (row.usage == usage) return row.evdev;
    }
    return 0;
}

uint8_t KeyCodeOfX11Keycode(unsigned hardwareKeycode) {
    return hardwareKeycode >= 8 ? KeyCodeOfEvdev(hardwareKeycode - 8) : 0;
}

uint8_t KeyCodeOfWindowsKey(uint32_t keyFlags, unsigned layoutVirtualKey) {
    const unsigned scan = (keyFlags >> 16) & 0xFF;
    const bool extended = (keyFlags >> 24) & 1;
    if (scan == 0) return layoutVirtualKey < kVirtualKeyCodes ? layoutVirtualKey : 0;
    return KeyCodeOfEvdev(EvdevOfScanCode(scan, extended));
}

}  // namespace keys
