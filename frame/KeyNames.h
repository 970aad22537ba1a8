// How the window names a key slot and its keystroke: on its button, to screen readers, and in
// the history and the test page.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ConfigImage.h"
#include "texts/Translate.h"

namespace frame {

// The name of the key that stores `usage`: what it types on the user's keyboard layout where
// that differs from the US layout's key of the same position, the key tables' name otherwise
// (in every language: key names are not translated).
wxString KeyNameShown(uint8_t usage);

// The text of a key button for a modifier byte and a stored usage, named as KeyNameShown does.
wxString KeystrokeLabel(uint8_t modifier, uint8_t usage);

// "Q position" when the key of `usage` is named by the user's layout, so that a label can be
// read on any keyboard; empty otherwise.
wxString UsPositionNote(uint8_t usage);

// A key list's entry: the key's name, and where the user's layout renames it, its US key too:
// "A (Q position)".
wxString KeyEntry(uint8_t usage);

// What screen readers call the key button of `slot` while it shows `label`, its channel named
// `name` (UTF-8, empty for none): "Channel 3, DOWN or OFF: ctl+F5", "Channel 3 (HDG knob), DOWN
// or OFF: ctl+F5".
wxString KeyButtonName(int slot, const std::string& name, const wxString& label);

// The heading of the event column of `slot`, translated: "DOWN or OFF".
const wxString& ColumnNameShown(int slot);

// A sentence that names a key slot, in English and marked for the catalogue, in two forms: for
// a channel without a name ("%d": its number, "%s": the event column) and for one with a name
// ("%d": its number, the first "%s": its name, the second: the event column). Placeholders of
// the sentence's own follow.
struct SlotSentence {
    const char* unnamed;
    const char* named;
};

// `sentence` for `slot`, its channel named `name` (UTF-8, empty for none), in the user's
// language, with `more` for the sentence's own placeholders.
template <typename... More>
wxString AboutSlot(const SlotSentence& sentence, int slot, const std::string& name,
                   const More&... more) {
    const int channel = model::ChannelOfSlot(slot);
    if (name.empty())
        return texts::FormatWx(sentence.unnamed, channel, ColumnNameShown(slot), more...);
    return texts::FormatWx(sentence.named, channel, std::string_view(name), ColumnNameShown(slot),
                           more...);
}

// The slot as the test page's list names it: "channel 3, DOWN or OFF", with its channel's name
// "channel 3 HDG knob, DOWN or OFF".
wxString SlotName(int slot, const std::string& name);

}  // namespace frame
