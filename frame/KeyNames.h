// How the window names a key slot and its keystroke: on its button, to screen readers, and in
// the history and the test page.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// The text of a key button for a modifier byte and a key name.
wxString KeyButtonLabel(uint8_t modifier, std::string_view keyName);

// What screen readers call the key button of `slot` while it shows `label`:
// "Channel 3, DOWN or OFF: ctl+F5".
wxString KeyButtonName(int slot, const wxString& label);

// "channel 3, DOWN or OFF"
std::string SlotName(int slot);

}  // namespace frame
