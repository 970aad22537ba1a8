#include <wx/event.h>

#include "keys/KeyEvent.h"

namespace keys {

int VirtualKeyOfEvent(const wxKeyEvent& event) {
    // Windows already delivers the virtual-key code.
    return static_cast<int>(event.GetRawKeyCode() & 0xFF);
}

}  // namespace keys
