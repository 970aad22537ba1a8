// The one platform-dependent step of key capture: a toolkit key event to the virtual-key code
// that indexes the key tables. Kept apart so the tables stay plain C++.
#pragma once

class wxKeyEvent;

namespace keys {

// The virtual-key code of a key event on the platform this program runs on; 0 for a key the
// tables cannot place.
int VirtualKeyOfEvent(const wxKeyEvent& event);

}  // namespace keys
