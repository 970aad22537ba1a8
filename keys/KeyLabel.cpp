#include "keys/KeyLabel.h"

#include "model/ConfigImage.h"

namespace keys {

namespace {

struct ModifierWord {
    uint8_t bit;
    const char* word;
};

// The three of the left hand first, in their order; then the others, so that two keystrokes that
// differ in any bit never read alike.
constexpr ModifierWord kModifierWords[] = {
    {model::kModAlt, "alt+"}, {model::kModCtrl, "ctl+"}, {model::kModShift, "shft+"},
    {0x08, "win+"},           {0x10, "rctl+"},           {0x20, "rshft+"},
    {0x40, "ralt+"},          {0x80, "rwin+"},
};

}  // namespace

std::string KeyLabel(uint8_t modifier, std::string_view keyName) {
    std::string label = " ";
    for (const ModifierWord& m : kModifierWords) {
        if (modifier & m.bit) label += m.word;
    }
    label += keyName;
    return label;
}

uint8_t ModifierByte(bool alt, bool ctrl, bool shift) {
    return static_cast<uint8_t>((alt ? model::kModAlt : 0) | (ctrl ? model::kModCtrl : 0) |
                                (shift ? model::kModShift : 0));
}

}  // namespace keys
