#include <wx/event.h>

#include "keys/KeyEvent.h"
#include "keys/PhysicalKeys.h"

namespace keys {

int VirtualKeyOfEvent(const wxKeyEvent& event) {
    // GTK passes the X11/evdev hardware key code, which names the physical key.
    return KeyCodeOfX11Keycode(event.GetRawKeyFlags());
}

}  // namespace keys
