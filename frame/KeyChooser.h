// "Choose key": picks a key slot's keystroke from lists instead of pressing it, for keys the
// user's keyboard lacks (the keypad on a laptop) and for users who work by keyboard or screen
// reader alone.
#pragma once

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <array>
#include <cstdint>

namespace frame {

class KeyChooser : public wxDialog {
  public:
    // Starts at the slot's keystroke now: `modifier` and `usage` (0: no key, the first letter).
    KeyChooser(wxWindow* parent, const wxString& slotName, uint8_t modifier, uint8_t usage);

    // The keystroke chosen.
    uint8_t Modifier() const;
    uint8_t Usage() const;

    // The controls, for tests: the groups, the keys of the group chosen, a box per modifier bit
    // (keys::ModifierBits order) and the label the key button will get.
    wxListBox* groups = nullptr;
    wxListBox* keyList = nullptr;
    std::array<wxCheckBox*, 8> modifiers{};
    wxStaticText* preview = nullptr;

  private:
    void ShowGroup(int group, uint8_t usage);
    void ShowPreview();
};

}  // namespace frame
