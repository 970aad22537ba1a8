#include "frame/KeyNames.h"

#include <wx/intl.h>

#include <array>

#include "frame/ControlTables.h"
#include "keys/ChannelNames.h"
#include "keys/KeyLabel.h"
#include "model/ConfigImage.h"

namespace frame {

namespace {

// "Channel 3, DOWN or OFF: " for each slot, made once: a refresh renames up to 96 buttons, and
// formatting and translating the same words each time would double its cost.
const std::array<wxString, model::kKeySlots>& KeyButtonNamePrefixes() {
    static const std::array<wxString, model::kKeySlots> prefixes = [] {
        std::array<wxString, model::kKeySlots> made;
        for (int slot = 0; slot < model::kKeySlots; ++slot) {
            made[slot] =
                wxString::Format(_("Channel %d, %s: "), model::ChannelOfSlot(slot),
                                 wxGetTranslation(keys::KeyColumnName(model::ColumnOfSlot(slot))));
        }
        return made;
    }();
    return prefixes;
}

}  // namespace

wxString KeyButtonLabel(uint8_t modifier, std::string_view keyName) {
    const wxString name = wxGetTranslation(wxString::FromUTF8(keyName.data(), keyName.size()));
    return wxString::FromUTF8(keys::KeyLabel(modifier, name.utf8_string()));
}

wxString KeyButtonName(int slot, const wxString& label) {
    static const wxString notSet = _("not set");
    const size_t first = label.find_first_not_of(' ');
    if (first == wxString::npos) return KeyButtonNamePrefixes()[slot] + notSet;
    return KeyButtonNamePrefixes()[slot] +
           label.substr(first, label.find_last_not_of(' ') + 1 - first);
}

std::string SlotName(int slot) {
    return "channel " + std::to_string(model::ChannelOfSlot(slot)) + ", " +
           wxGetTranslation(keys::KeyColumnName(model::ColumnOfSlot(slot))).utf8_string();
}

}  // namespace frame
