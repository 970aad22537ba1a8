#include "keys/KeyGroups.h"

#include <algorithm>
#include <iterator>

#include <wx/translation.h>

#include "keys/KeyTables.h"

namespace keys {

namespace {

// Marked for the catalogue; the key chooser looks them up.
constexpr const char* kGroupNames[kKeyGroups] = {
    // TRANSLATORS: the groups of keys in the key chooser.
    wxTRANSLATE("Letters"),
    wxTRANSLATE("Digits"),
    wxTRANSLATE("Function keys"),
    // TRANSLATORS: the keys of the numeric keypad.
    wxTRANSLATE("Keypad"),
    // TRANSLATORS: the keys that move the cursor: arrows, Home, End, page up and down.
    wxTRANSLATE("Navigation"),
    // TRANSLATORS: Enter, Backspace, Tab, Space, Insert and Delete.
    wxTRANSLATE("Editing"),
    // TRANSLATORS: the keys of no other group.
    wxTRANSLATE("Others"),
};

// Home, PgUp, End, PgDn and the arrows; Enter, Bspc, Tab, Spc, Ins and Del.
constexpr uint8_t kNavigationKeys[] = {0x4A, 0x4B, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52};
constexpr uint8_t kEditingKeys[] = {0x28, 0x2A, 0x2B, 0x2C, 0x49, 0x4C};

bool IsModifierUsage(uint8_t usage) {
    return usage >= 0xE0 && usage <= 0xE7;
}

KeyGroup GroupOfListed(uint8_t usage) {
    if (usage >= 0x04 && usage <= 0x1D) return KeyGroup::Letters;
    if (usage >= 0x1E && usage <= 0x27) return KeyGroup::Digits;
    if ((usage >= 0x3A && usage <= 0x45) || (usage >= 0x68 && usage <= 0x73)) {
        return KeyGroup::FunctionKeys;  // F1 to F12, F13 to F24
    }
    if (usage >= 0x53 && usage <= 0x63) return KeyGroup::Keypad;
    if (std::ranges::find(kNavigationKeys, usage) != std::end(kNavigationKeys)) {
        return KeyGroup::Navigation;
    }
    if (std::ranges::find(kEditingKeys, usage) != std::end(kEditingKeys)) return KeyGroup::Editing;
    return KeyGroup::Others;
}

// Each group's usages, made once from the key tables.
const std::array<std::vector<uint8_t>, kKeyGroups>& Groups() {
    static const std::array<std::vector<uint8_t>, kKeyGroups> groups = [] {
        std::array<std::vector<uint8_t>, kKeyGroups> made;
        for (const KeyRow& row : KeyRows()) {
            if (IsModifierUsage(row.usageId)) continue;
            made[static_cast<int>(GroupOfListed(row.usageId))].push_back(row.usageId);
        }
        return made;
    }();
    return groups;
}

}  // namespace

const char* KeyGroupName(KeyGroup group) {
    return kGroupNames[static_cast<int>(group)];
}

std::span<const uint8_t> KeysOf(KeyGroup group) {
    // The span stays valid, since the static lists do not change once made.
    return Groups()[static_cast<int>(group)];
}

// Searches the lists instead of calling GroupOfListed, so a usage outside the tables, such as
// 0x64, gives Letters and not Others.
KeyGroup GroupOf(uint8_t usage) {
    for (int g = 0; g < kKeyGroups; ++g) {
        for (const uint8_t listed : Groups()[g]) {
            if (listed == usage) return static_cast<KeyGroup>(g);
        }
    }
    return KeyGroup::Letters;
}

const std::array<ModifierBit, 8>& ModifierBits() {
    static constexpr std::array<ModifierBit, 8> kBits{{
        // The key names stay as the key tables name them; the right-hand keys' word "Right" is
        // translated.
        {0x01, "Ctrl"},
        {0x02, "Shift"},
        {0x04, "Alt"},
        {0x08, "Win"},
        // TRANSLATORS: the Ctrl key on the right of the keyboard: keep the key's name "Ctrl".
        {0x10, wxTRANSLATE("Right Ctrl")},
        // TRANSLATORS: the Shift key on the right of the keyboard: keep the key's name "Shift".
        {0x20, wxTRANSLATE("Right Shift")},
        // TRANSLATORS: the Alt key on the right of the keyboard (AltGr on many): keep "Alt".
        {0x40, wxTRANSLATE("Right Alt")},
        // TRANSLATORS: the Windows key on the right of the keyboard: keep the key's name "Win".
        {0x80, wxTRANSLATE("Right Win")},
    }};
    return kBits;
}

}  // namespace keys
