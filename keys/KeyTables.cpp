#include "keys/KeyTables.h"

namespace keys {

namespace {

constexpr KeyRow kKeyRows[] = {
    // virtual key        code   usage  name
    {/* VK_BACK      */ 0x08, 0x2A, "Bspc"},
    {/* VK_TAB       */ 0x09, 0x2B, "Tab"},
    {/* VK_RETURN    */ 0x0D, 0x28, "Enter"},
    {/* VK_SHIFT     */ 0x10, 0xE1, "Shift"},
    {/* VK_CONTROL   */ 0x11, 0xE0, "Ctrl"},
    {/* VK_MENU      */ 0x12, 0xE2, "Alt"},
    {/* VK_PAUSE     */ 0x13, 0x48, "Pause"},
    {/* VK_CAPITAL   */ 0x14, 0x39, "CapL"},
    {/* VK_ESCAPE    */ 0x1B, 0x29, "Esc"},
    {/* VK_SPACE     */ 0x20, 0x2C, "Spc"},
    {/* VK_PRIOR     */ 0x21, 0x4B, "PgUp"},
    {/* VK_NEXT      */ 0x22, 0x4E, "PgDn"},
    {/* VK_END       */ 0x23, 0x4D, "End"},
    {/* VK_HOME      */ 0x24, 0x4A, "Home"},
    {/* VK_LEFT      */ 0x25, 0x50, "Left"},
    {/* VK_UP        */ 0x26, 0x52, "Up"},
    {/* VK_RIGHT     */ 0x27, 0x4F, "Right"},
    {/* VK_DOWN      */ 0x28, 0x51, "Down"},
    {/* VK_INSERT    */ 0x2D, 0x49, "Ins"},
    {/* VK_DELETE    */ 0x2E, 0x4C, "Del"},
    {/* '0'          */ 0x30, 0x27, "0"},
    {/* '1'          */ 0x31, 0x1E, "1"},
    {/* '2'          */ 0x32, 0x1F, "2"},
    {/* '3'          */ 0x33, 0x20, "3"},
    {/* '4'          */ 0x34, 0x21, "4"},
    {/* '5'          */ 0x35, 0x22, "5"},
    {/* '6'          */ 0x36, 0x23, "6"},
    {/* '7'          */ 0x37, 0x24, "7"},
    {/* '8'          */ 0x38, 0x25, "8"},
    {/* '9'          */ 0x39, 0x26, "9"},
    {/* 'A'          */ 0x41, 0x04, "A"},
    {/* 'B'          */ 0x42, 0x05, "B"},
    {/* 'C'          */ 0x43, 0x06, "C"},
    {/* 'D'          */ 0x44, 0x07, "D"},
    {/* 'E'          */ 0x45, 0x08, "E"},
    {/* 'F'          */ 0x46, 0x09, "F"},
    {/* 'G'          */ 0x47, 0x0A, "G"},
    {/* 'H'          */ 0x48, 0x0B, "H"},
    {/* 'I'          */ 0x49, 0x0C, "I"},
    {/* 'J'          */ 0x4A, 0x0D, "J"},
    {/* 'K'          */ 0x4B, 0x0E, "K"},
    {/* 'L'          */ 0x4C, 0x0F, "L"},
    {/* 'M'          */ 0x4D, 0x10, "M"},
    {/* 'N'          */ 0x4E, 0x11, "N"},
    {/* 'O'          */ 0x4F, 0x12, "O"},
    {/* 'P'          */ 0x50, 0x13, "P"},
    {/* 'Q'          */ 0x51, 0x14, "Q"},
    {/* 'R'          */ 0x52, 0x15, "R"},
    {/* 'S'          */ 0x53, 0x16, "S"},
    {/* 'T'          */ 0x54, 0x17, "T"},
    {/* 'U'          */ 0x55, 0x18, "U"},
    {/* 'V'          */ 0x56, 0x19, "V"},
    {/* 'W'          */ 0x57, 0x1A, "W"},
    {/* 'X'          */ 0x58, 0x1B, "X"},
    {/* 'Y'          */ 0x59, 0x1C, "Y"},
    {/* 'Z'          */ 0x5A, 0x1D, "Z"},
    {/* VK_NUMPAD0   */ 0x60, 0x62, "Num0"},
    {/* VK_NUMPAD1   */ 0x61, 0x59, "Num1"},
    {/* VK_NUMPAD2   */ 0x62, 0x5A, "Num2"},
    {/* VK_NUMPAD3   */ 0x63, 0x5B, "Num3"},
    {/* VK_NUMPAD4   */ 0x64, 0x5C, "Num4"},
    {/* VK_NUMPAD5   */ 0x65, 0x5D, "Num5"},
    {/* VK_NUMPAD6   */ 0x66, 0x5E, "Num6"},
    {/* VK_NUMPAD7   */ 0x67, 0x5F, "Num7"},
    {/* VK_NUMPAD8   */ 0x68, 0x60, "Num8"},
    {/* VK_NUMPAD9   */ 0x69, 0x61, "Num9"},
    {/* VK_MULTIPLY  */ 0x6A, 0x55, "Num*"},
    {/* VK_ADD       */ 0x6B, 0x57, "Num+"},
    {/* VK_SUBTRACT  */ 0x6D, 0x56, "Num-"},
    {/* VK_DECIMAL   */ 0x6E, 0x63, "Num."},
    {/* VK_DIVIDE    */ 0x6F, 0x54, "Num/"},
    {/* VK_F1        */ 0x70, 0x3A, "F1"},
    {/* VK_F2        */ 0x71, 0x3B, "F2"},
    {/* VK_F3        */ 0x72, 0x3C, "F3"},
    {/* VK_F4        */ 0x73, 0x3D, "F4"},
    {/* VK_F5        */ 0x74, 0x3E, "F5"},
    {/* VK_F6        */ 0x75, 0x3F, "F6"},
    {/* VK_F7        */ 0x76, 0x40, "F7"},
    {/* VK_F8        */ 0x77, 0x41, "F8"},
    {/* VK_F9        */ 0x78, 0x42, "F9"},
    {/* VK_F10       */ 0x79, 0x43, "F10"},
    {/* VK_F11       */ 0x7A, 0x44, "F11"},
    {/* VK_F12       */ 0x7B, 0x45, "F12"},
    // F13 to F24: keys no game uses, which panel builders take to avoid clashes.
    {/* VK_F13       */ 0x7C, 0x68, "F13"},
    {/* VK_F14       */ 0x7D, 0x69, "F14"},
    {/* VK_F15       */ 0x7E, 0x6A, "F15"},
    {/* VK_F16       */ 0x7F, 0x6B, "F16"},
    {/* VK_F17       */ 0x80, 0x6C, "F17"},
    {/* VK_F18       */ 0x81, 0x6D, "F18"},
    {/* VK_F19       */ 0x82, 0x6E, "F19"},
    {/* VK_F20       */ 0x83, 0x6F, "F20"},
    {/* VK_F21       */ 0x84, 0x70, "F21"},
    {/* VK_F22       */ 0x85, 0x71, "F22"},
    {/* VK_F23       */ 0x86, 0x72, "F23"},
    {/* VK_F24       */ 0x87, 0x73, "F24"},
    {/* VK_NUMLOCK   */ 0x90, 0x53, "NumL"},
    {/* VK_SCROLL    */ 0x91, 0x47, "ScrL"},
    {/* VK_OEM_1     */ 0xBA, 0x33, ";key"},
    {/* VK_OEM_PLUS  */ 0xBB, 0x2E, "=+key"},
    {/* VK_OEM_COMMA */ 0xBC, 0x36, ",<key"},
    {/* VK_OEM_MINUS */ 0xBD, 0x2D, "-_key"},
    {/* VK_OEM_PERIOD */ 0xBE, 0x37, ".>key"},
    {/* VK_OEM_2     */ 0xBF, 0x38, "/?key"},
    {/* VK_OEM_3     */ 0xC0, 0x34, "'@key"},
    {/* VK_OEM_4     */ 0xDB, 0x2F, "[key"},
    {/* VK_OEM_6     */ 0xDD, 0x30, "]key"},
    {/* VK_OEM_7     */ 0xDE, 0x32, "#~key"},
    // Usages that no key press leads to; they reach a slot only from the board or a file.
    {/* none         */ 0x00, 0x31, "\\key"},
    {/* none         */ 0x00, 0x35, "^key"},
    {/* none         */ 0x00, 0x58, "Enter"},
};

constexpr bool IsModifierUsage(uint8_t usage) {
    return usage >= 0xE0 && usage <= 0xE7;
}

struct Tables {
    std::array<std::string_view, kVirtualKeyCodes> KeyCodeArray{};
    std::array<uint8_t, kVirtualKeyCodes> UsageIDArray{};
    std::array<std::string_view, kUsageIds> InvKeyCodeArray{};
};

// Both directions come from the one row table; modifier keys have a key name but their
// usages stay unnamed, so a stored Ctrl alone labels as nothing.
constexpr Tables BuildTables() {
    Tables t;
    for (const KeyRow& row : kKeyRows) {
        if (row.virtualKey != 0) {
            t.KeyCodeArray[row.virtualKey] = row.name;
            t.UsageIDArray[row.virtualKey] = row.usageId;
        }
        if (!IsModifierUsage(row.usageId)) t.InvKeyCodeArray[row.usageId] = row.name;
    }
    return t;
}

constexpr Tables kTables = BuildTables();

}  // namespace

std::span<const KeyRow> KeyRows() {
    return kKeyRows;
}

std::string_view KeyCodeName(int virtualKey) {
    return virtualKey >= 0 && virtualKey < kVirtualKeyCodes ? kTables.KeyCodeArray[virtualKey]
                                                            : std::string_view{};
}

uint8_t UsageIdOfKeyCode(int virtualKey) {
    return virtualKey >= 0 && virtualKey < kVirtualKeyCodes ? kTables.UsageIDArray[virtualKey] : 0;
}

std::string_view UsageName(int usageId) {
    return usageId >= 0 && usageId < kUsageIds ? kTables.InvKeyCodeArray[usageId]
                                               : std::string_view{};
}

uint8_t KeyCodeOfUsage(uint8_t usageId) {
    switch (usageId) {
        case 0x58:
            return kVkReturn;  // keypad Enter
        case 0xE0:
        case 0xE4:
            return kVkControl;
        case 0xE1:
        case 0xE5:
            return kVkShift;
        case 0xE2:
        case 0xE6:
            return kVkMenu;
        default:
            break;
    }
    for (const KeyRow& row : kKeyRows) {
        if (row.virtualKey != 0 && row.usageId == usageId) return row.virtualKey;
    }
    return 0;
}

}  // namespace keys
