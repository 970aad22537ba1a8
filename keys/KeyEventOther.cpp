#include <wx/event.h>

#include "keys/KeyEvent.h"

namespace keys {

int VirtualKeyOfEvent(const wxKeyEvent& event) {
    // The toolkit's own code is the best we have: letters and digits match the virtual-key
    // codes, other keys are not placed.
    const int code = event.GetKeyCode();
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ? code : 0;
}

}  // namespace keys
