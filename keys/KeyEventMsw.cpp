#include <wx/event.h>

#include "keys/KeyEvent.h"
#include "keys/PhysicalKeys.h"

namespace keys {

int VirtualKeyOfEvent(const wxKeyEvent& event) {
    // The message's scan code names the key's position; its virtual-key code follows the layout.
    return KeyCodeOfWindowsKey(event.GetRawKeyFlags(), event.GetRawKeyCode() & 0xFF);
}

}  // namespace keys
