// The key menu of a key button (right click, the menu key or Shift+F10): "Choose key…" sets the
// slot from lists, for a key the keyboard lacks; "Clear key" leaves the slot without a key.
// Both are offered only where a click would start a capture.
#include <wx/menu.h>

#include "frame/ControlTables.h"
#include "frame/KeyChooser.h"
#include "frame/KeyNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "keys/KeyTables.h"

using namespace frame;

void ZUV_IrudFrm::KeyButtonMenu(wxContextMenuEvent& event) {
    const int slot = SlotOfKeyButton(event.GetId());
    if (slot < 0 || !keyButtons[slot]->IsEnabled()) return;
    CancelWaiting();  // the menu's choice, not the next key, sets the slot
    wxMenu menu;
    // The ellipsis is UTF-8 in the source; the locale need not be.
    menu.Append(kChooseKeyItem, wxGetTranslation(wxString::FromUTF8("Choose key\u2026")));
    menu.Append(kClearKeyItem, _("Clear key"));
    wxButton* button = keyButtons[slot];
    // From the keyboard the menu opens below the button, not where the pointer happens to be.
    const wxPoint at = event.GetPosition() == wxDefaultPosition
                           ? wxPoint(0, button->GetSize().y)
                           : button->ScreenToClient(event.GetPosition());
    switch (promptForMenuItem(*button, menu, at)) {
        case kChooseKeyItem:
            CallAfter([this, slot] { ChooseKey(slot); });
            break;
        case kClearKeyItem:
            SetSlotKeystroke(slot, 0, 0);
            break;
        default:
            break;
    }
}

void ZUV_IrudFrm::ChooseKey(int slot) {
    if (closing_ || !keyButtons[slot]->IsEnabled()) return;
    std::optional<Keystroke> chosen;
    {
        KeyChooser chooser(this, wxString::FromUTF8(SlotName(slot)), image.Modifier[slot],
                           image.UsageID[slot]);
        chosen = promptForKey(chooser);
    }
    if (chosen) SetSlotKeystroke(slot, chosen->modifier, chosen->usage);
    keyButtons[slot]->SetFocus();
}

std::optional<ZUV_IrudFrm::Keystroke> ZUV_IrudFrm::AskForKey(KeyChooser& chooser) {
    const DialogScope boardsWait(*this);
    if (chooser.ShowModal() != wxID_OK) return std::nullopt;
    return Keystroke{chooser.Modifier(), chooser.Usage()};
}

void ZUV_IrudFrm::SetSlotKeystroke(int slot, uint8_t modifier, uint8_t usage) {
    // A wait on this button ends: the slot has its key.
    if (KeyButton == slot + 1) KeyButton = 0;
    image.Modifier[slot] = modifier;
    image.UsageID[slot] = usage;
    ShowWaiting(slot, false);
    ShowKeyLabel(slot, GetKeyInfo(slot), true);
    NoteChange("key of " + SlotName(slot));
}
