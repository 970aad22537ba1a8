// Names of keys whose character depends on the keyboard layout. The image stores the key's
// position (as the board sends it); its name on a key button is what that key types on the
// user's keyboard, so that a French user who sets the key marked "A" reads "A", not "Q".
#pragma once

#include <cstdint>

namespace keys {

// What the US layout types with the key of `usage` without modifiers, letters as capitals;
// 0 for keys whose name does not depend on the layout (function keys, keypad, navigation, ...).
char32_t UsCharacterOfUsage(uint8_t usage);

// True when the key of `usage` is named by `typed`, the character a layout types with it (0:
// none): its name depends on the layout, and the layout types something showable other than
// what the US layout does. Otherwise the key keeps the key tables' name.
bool TypedCharacterNamesKey(uint8_t usage, char32_t typed);

}  // namespace keys
