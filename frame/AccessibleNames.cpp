// Names for screen readers that say what a control of the channel grid is without seeing the
// grid: its channel, and for a key button its event column and keystroke. The visible texts and
// tooltips stay as they are.
#include <wx/intl.h>

#include "frame/ControlTables.h"
#include "frame/Toolkit.h"
#include "frame/ZUV_IrudFrm.h"

using namespace frame;

namespace {

using ChannelRow = ZUV_IrudFrm::ChannelRow;

struct RowControlName {
    wxWindow* (*control)(const ChannelRow& row);
    const char* format;  // of the channel number
};

// clang-format off
const RowControlName kRowControlNames[] = {
    // control                                                       name
    {[](const ChannelRow& r) -> wxWindow* { return r.function; },   "Channel %d function"},
    {[](const ChannelRow& r) -> wxWindow* { return r.reduction; },  "Channel %d pulse reduction"},
    {[](const ChannelRow& r) -> wxWindow* { return r.phaseB; },     "Channel %d phase A only"},
    {[](const ChannelRow& r) -> wxWindow* { return r.overrun; },    "Channel %d overrun on"},
};
// clang-format on

// "Channel 3, DOWN or OFF: " for each slot, made once: a refresh renames up to 96 buttons, and
// formatting and translating the same words each time would double its cost.
const std::array<wxString, model::kKeySlots>& KeyButtonNamePrefixes() {
    static const std::array<wxString, model::kKeySlots> prefixes = [] {
        std::array<wxString, model::kKeySlots> made;
        for (int slot = 0; slot < model::kKeySlots; ++slot) {
            made[slot] =
                wxString::Format(_("Channel %d, %s: "), model::ChannelOfSlot(slot),
                                 wxGetTranslation(KeyColumnName(model::ColumnOfSlot(slot))));
        }
        return made;
    }();
    return prefixes;
}

}  // namespace

wxString ZUV_IrudFrm::KeyButtonName(int slot, const wxString& label) {
    static const wxString notSet = _("not set");
    const size_t first = label.find_first_not_of(' ');
    if (first == wxString::npos) return KeyButtonNamePrefixes()[slot] + notSet;
    return KeyButtonNamePrefixes()[slot] +
           label.substr(first, label.find_last_not_of(' ') + 1 - first);
}

void ZUV_IrudFrm::NameChannelControls() {
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        for (const RowControlName& n : kRowControlNames) {
            SetAccessibleName(n.control(rows[channel - 1]),
                              wxString::Format(wxGetTranslation(n.format), channel));
        }
    }
    // The key buttons start without a keystroke.
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        SetAccessibleName(keyButtons[slot], KeyButtonName(slot, wxString()));
    }
}

void ZUV_IrudFrm::ShowKeyLabel(int slot, const wxString& label) {
    SetButtonText(keyButtons[slot], label);
    SetAccessibleName(keyButtons[slot], KeyButtonName(slot, label));
}
