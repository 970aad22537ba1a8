// Key capture: a click makes a key button wait; the next key press is stored in its slot and
// labels the button. The same label is built from the image for any slot (GetKeyInfo).
#include <wx/intl.h>

#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "keys/KeyEvent.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"

using namespace frame;

void ZUV_IrudFrm::KeyButtonClick(wxCommandEvent& event) {
    const int slot = SlotOfKeyButton(event.GetId());
    if (slot < 0) return;
    // A button that still shows the waiting colour cancels, even after the wait has moved on to
    // another button.
    if (showsWaiting_[slot]) {
        ShowWaiting(slot, false);
        KeyButton = 0;
    } else {
        ShowWaiting(slot, true);
        KeyButton = slot + 1;
        keyCatcher->SetFocus();
    }
}

void ZUV_IrudFrm::ShowWaiting(int slot, bool waiting) {
    showsWaiting_[slot] = waiting;
    ShowKeyButtonColours(slot);
    ShowKeyButtonTip(slot);
}

void ZUV_IrudFrm::ShowKeyButtonColours(int slot) {
    const bool waiting = showsWaiting_[slot];
    wxButton* button = keyButtons[slot];
    button->SetBackgroundColour(waiting ? colours.waiting : wxNullColour);
    if (sameShown_[slot] == model::kNoSlot) {
        button->SetForegroundColour(wxNullColour);
    } else {
        button->SetForegroundColour(waiting ? colours.sameKeystrokeWaiting : colours.sameKeystroke);
    }
    button->Refresh();
}

void ZUV_IrudFrm::CancelWaiting() {
    KeyButton = 0;
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (showsWaiting_[slot]) ShowWaiting(slot, false);
    }
}

void ZUV_IrudFrm::OnKeyDown(wxKeyEvent& event) {
    if (KeyButton == 0) {
        // The catcher may keep the focus after a wait that a click ended: from there, Tab moves
        // on as anywhere else.
        if (event.GetEventObject() == keyCatcher && !MoveFocusOnTab(event)) event.Skip();
        return;
    }
    // A modifier on its own leaves the slot waiting.
    if (keys::IsModifierAlone(event)) return;
    const int keyRawCode = keys::VirtualKeyOfEvent(event);
    const uint8_t keyModifier = keys::ModifierByteOfEvent(event);
    const int slot = KeyButton - 1;
    UpdateArrays(keyModifier, keyRawCode);
    KeyButton = 0;
    // Back to the button just set, so that Tab and Shift+Tab go on through the grid from there.
    keyButtons[slot]->SetFocus();
}

bool ZUV_IrudFrm::MoveFocusOnTab(const wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB) return false;
    // The catcher wants every key, so on Windows no Tab reaches its panel's navigation: ask the
    // panel here. Where the toolkit moves the focus itself (GTK) this does nothing.
    int flags = wxNavigationKeyEvent::FromTab;
    flags |= event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward;
    if (event.ControlDown()) flags |= wxNavigationKeyEvent::WinChange;
    return keyCatcher->Navigate(flags);
}

void ZUV_IrudFrm::OnKeyUp(wxKeyEvent& event) {
    event.Skip();
}

void ZUV_IrudFrm::UpdateArrays(uint8_t keyModifier, int keyRawCode) {
    if (KeyButton < 1 || KeyButton > model::kKeySlots) return;
    SetSlotKeystroke(KeyButton - 1, keyModifier, keys::UsageIdOfKeyCode(keyRawCode));
}

wxString ZUV_IrudFrm::GetKeyInfo(int keyIndex) const {
    return KeystrokeLabel(image.Modifier[keyIndex], image.UsageID[keyIndex]);
}
