// Key capture: a click makes a key button wait; the next key press is stored in its slot.
// Also the fixed key layout toggle, which enables or disables all key buttons at once.
#include <wx/intl.h>

#include "frame/ControlTables.h"
#include "frame/GtkPlatform.h"
#include "frame/ZUV_IrudFrm.h"
#include "keys/KeyEvent.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"

using namespace frame;

void ZUV_IrudFrm::KeyButtonClick(wxCommandEvent& event) {
    const int slot = SlotOfKeyButton(event.GetId());
    if (slot < 0) return;
    wxButton* button = keyButtons[slot];
    // The button's own colour decides, so a second click on a waiting button cancels it even
    // after the wait has moved to another button.
    if (button->GetBackgroundColour() == kWaitingColour) {
        button->SetBackgroundColour(wxNullColour);
        button->Refresh();
        KeyButton = 0;
    } else {
        button->SetBackgroundColour(kWaitingColour);
        button->Refresh();
        KeyButton = slot + 1;
        keyCatcher->SetFocus();
    }
}

void ZUV_IrudFrm::OnKeyDown(wxKeyEvent& event) {
    if (KeyButton == 0) return;
    const int keyCode = event.GetKeyCode();
    const int keyRawCode = keys::VirtualKeyOfEvent(event);
    // A modifier on its own leaves the slot waiting, whichever side of the keyboard it is on.
    if (keyCode == WXK_SHIFT || keyCode == WXK_ALT || keyCode == WXK_CONTROL ||
        keyRawCode == keys::kVkShift || keyRawCode == keys::kVkControl ||
        keyRawCode == keys::kVkMenu) {
        return;
    }
    const int modifiers = event.GetModifiers();
    const uint8_t keyModifier = keys::ModifierByte(modifiers & wxMOD_ALT, modifiers & wxMOD_CONTROL,
                                                   modifiers & wxMOD_SHIFT);
    UpdateArrays(keyModifier, keyRawCode, ButtonLabel(keyModifier, keys::KeyCodeName(keyRawCode)));
    KeyButton = 0;
}

wxString ZUV_IrudFrm::ButtonLabel(uint8_t modifier, std::string_view keyName) {
    const wxString name = wxGetTranslation(wxString::FromUTF8(keyName.data(), keyName.size()));
    return wxString::FromUTF8(keys::KeyLabel(modifier, name.utf8_string()));
}

void ZUV_IrudFrm::OnKeyUp(wxKeyEvent& event) {
    event.Skip();
}

void ZUV_IrudFrm::UpdateArrays(uint8_t keyModifier, int keyRawCode, const wxString& label) {
    if (KeyButton < 1 || KeyButton > model::kKeySlots) return;
    const int slot = KeyButton - 1;
    wxButton* button = keyButtons[slot];
    button->SetBackgroundColour(wxNullColour);
    SetButtonText(button, label);
    button->Refresh();
    image.Modifier[slot] = keyModifier;
    image.UsageID[slot] = keys::UsageIdOfKeyCode(keyRawCode);
}

void ZUV_IrudFrm::WxButton71Click(wxCommandEvent&) {
    uint8_t& flag = image.Configuration[model::kFixedLayoutByte];
    if (flag != 0) {
        flag = 0;
        WxButton71->SetBackgroundColour(wxNullColour);
        WxButton71->SetLabel(_("Use VozAvavir -->"));
        // Back to own keys: each row offers only the key buttons its function uses.
        for (int channel = 1; channel <= model::kChannels; ++channel) UpdateSelection(channel);
        ShowStatus(" Customer keys are used");
    } else {
        flag = 1;
        WxButton71->SetBackgroundColour(kFixedLayoutColour);
        WxButton71->SetLabel(_("Use My Own Keys -->"));
        DisableButtons();
        ShowStatus(" Default key set for VOZAvavir is used");
    }
}
