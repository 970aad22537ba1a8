/*
 * Turns a modifier byte and a key name into button text, and three modifier flags into such a
 * byte.
 */
#include "keys/KeyLabel.h"

#include "model/ConfigImage.h"

namespace keys {

// 0x03 with "A" gives " ctl+shft+A"; other bits add nothing.
std::string KeyLabel(uint8_t modifier, std::string_view keyName) {
    std::string label = " ";
    if (modifier & model::kModAlt) label += "alt+";
    if (modifier & model::kModCtrl) label += "ctl+";
    if (modifier & model::kModShift) label += "shft+";
    label += keyName;
    return label;
}

uint8_t ModifierByte(bool alt, bool ctrl, bool shift) {
    return static_cast<uint8_t>((alt ? model::kModAlt : 0) | (ctrl ? model::kModCtrl : 0) |
                                (shift ? model::kModShift : 0));
}

}  // namespace keys
