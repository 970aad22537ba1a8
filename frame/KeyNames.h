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

// What screen readers call a channel (1..16) of the name `name` (UTF-8, empty for none), before
// what they say of its controls: "Channel 3", "Channel 3 (HDG knob)".
wxString ChannelTitle(int channel, const std::string& name);

// What screen readers call the key button of `slot` while it shows `label`, its channel named
// `name`: "Channel 3, DOWN or OFF: ctl+F5", "Channel 3 (HDG knob), DOWN or OFF: ctl+F5".
wxString KeyButtonName(int slot, const std::string& name, const wxString& label);

// "channel 3, DOWN or OFF", with its channel's name "channel 3 HDG knob, DOWN or OFF"
std::string SlotName(int slot, const std::string& name);

}  // namespace frame
