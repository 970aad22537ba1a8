// How the window names a key slot and its keystroke: on its button, to screen readers, and in
// the history and the test page.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// The name of the key that stores `usage`: what it types on the user's keyboard layout where
// that differs from the US layout's key of the same position, the key tables' name otherwise.
wxString KeyNameShown(uint8_t usage);

// The text of a key button for a modifier byte and a stored usage, named as KeyNameShown does.
wxString KeystrokeLabel(uint8_t modifier, uint8_t usage);

// "Q position" when the key of `usage` is named by the user's layout, so that a label can be
// read on any keyboard; empty otherwise.
wxString UsPositionNote(uint8_t usage);

// What screen readers call the key button of `slot` while it shows `label`:
// "Channel 3, DOWN or OFF: ctl+F5".
wxString KeyButtonName(int slot, const wxString& label);

// "channel 3, DOWN or OFF"
std::string SlotName(int slot);

}  // namespace frame
