// On GTK the hardware key code names the physical key; on Windows the raw code is the
// virtual-key code already.
#include <wx/event.h>

#include "keys/KeyEvent.h"
#include "keys/PhysicalKeys.h"

namespace keys {

int VirtualKeyOfEvent(const wxKeyEvent& event) {
#if defined(__WXMSW__)
    // Windows already delivers the virtual-key code.
    return static_cast<int>(event.GetRawKeyCode() & 0xFF);
#elif defined(__WXGTK__)
    // GTK passes the X11/evdev hardware key code, which names the physical key.
    return KeyCodeOfX11Keycode(event.GetRawKeyFlags());
#else
    // Elsewhere the toolkit's own code is the best we have: letters and digits match the
    // virtual-key codes, other keys are not placed.
    const int code = event.GetKeyCode();
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ? code : 0;
#endif
}

}  // namespace keys
