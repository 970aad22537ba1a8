// On GTK the hardware key code names the physical key; on Windows the raw code is the
// virtual-key code already.
#include <wx/event.h>

#include "keys/KeyEvent.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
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

bool IsModifierAlone(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int virtualKey = VirtualKeyOfEvent(event);
    return key == WXK_SHIFT || key == WXK_ALT || key == WXK_CONTROL || virtualKey == kVkShift ||
           virtualKey == kVkControl || virtualKey == kVkMenu;
}

uint8_t ModifierByteOfEvent(const wxKeyEvent& event) {
    const int modifiers = event.GetModifiers();
    return ModifierByte(modifiers & wxMOD_ALT, modifiers & wxMOD_CONTROL, modifiers & wxMOD_SHIFT);
}

}  // namespace keys
