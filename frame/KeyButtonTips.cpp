// What a key button's tooltip and accessible description say: the event column, a wiring hint
// when another slot sends the same keystroke, the US key of a key named by the user's layout,
// and while the button waits, how to end the wait.
#include <wx/intl.h>

#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "frame/platform/Toolkit.h"
#include "model/Keystrokes.h"

using namespace frame;

void ZUV_IrudFrm::ShowKeyButtonTip(int slot) {
    wxString tip;
    if (showsWaiting_[slot]) {
        tip = _("Press the key to assign, or click again to cancel");
    } else {
        tip = wxGetTranslation(KeyColumnTooltip(model::ColumnOfSlot(slot)));
        if (sameShown_[slot] != model::kNoSlot) {
            tip += "\n" + wxString::Format(_("Same keystroke as %s"),
                                           wxString::FromUTF8(SlotName(sameShown_[slot])));
        }
        if (showsOwnKey_[slot]) {
            const wxString position = UsPositionNote(image.UsageID[slot]);
            if (!position.empty()) tip += "\n" + position;
        }
    }
    wxButton* button = keyButtons[slot];
    if (button->GetToolTipText() == tip) return;  // a refresh touches 96 buttons
    button->SetToolTip(tip);
    SetAccessibleDescription(button, tip);
}

void ZUV_IrudFrm::RenameLayoutKeys() {
    if (closing_) return;
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (showsOwnKey_[slot]) ShowKeyLabel(slot, GetKeyInfo(slot), true);
    }
    RefreshSheet();
}
