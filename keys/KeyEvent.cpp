// What key capture reads from a key event the same way on every toolkit; the virtual-key code
// of the key pressed is read per toolkit (KeyEventGtk.cpp, KeyEventMsw.cpp, KeyEventOther.cpp).
#include <wx/event.h>

#include "keys/KeyEvent.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"

namespace keys {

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
