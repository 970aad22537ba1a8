// The one platform-dependent step of key capture: a toolkit key event to the virtual-key code
// that indexes the key tables. Kept apart so the tables stay plain C++.
#pragma once

#include <cstdint>

class wxKeyEvent;

namespace keys {

// The virtual-key code of a key event on the platform this program runs on; 0 for a key the
// tables cannot place.
int VirtualKeyOfEvent(const wxKeyEvent& event);

// True for Shift, Ctrl or Alt pressed on its own, whichever side of the keyboard it is on.
bool IsModifierAlone(const wxKeyEvent& event);

// The HID modifier byte of the modifiers held with the key of `event`.
uint8_t ModifierByteOfEvent(const wxKeyEvent& event);

}  // namespace keys
