// Names for screen readers that say what a control of the channel grid is without seeing the
// grid: its channel, and for a key button its event column and keystroke. The visible texts and
// tooltips stay as they are.
#include <wx/intl.h>

#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "frame/platform/Toolkit.h"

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

}  // namespace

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

void ZUV_IrudFrm::ShowKeyLabel(int slot, const wxString& label, bool ownKey) {
    showsOwnKey_[slot] = ownKey;
    SetButtonText(keyButtons[slot], label);
    SetAccessibleName(keyButtons[slot], KeyButtonName(slot, label));
    ShowKeyButtonTip(slot);  // a key named by the layout names its US key there
}
