// "Choose key": picks a key slot's keystroke from lists instead of pressing it, for keys the
// user's keyboard lacks (the keypad on a laptop) and for users who work by keyboard or screen
// reader alone.
#pragma once

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "keys/KeyGroups.h"

namespace frame {

class KeyChooser : public wxDialog {
  public:
    // Titled `title` (which names the slot), starts at the slot's keystroke now: `modifier` and
    // `usage` (0: no key, the first letter).
    KeyChooser(wxWindow* parent, const wxString& title, uint8_t modifier, uint8_t usage);

    // The keystroke chosen.
    uint8_t Modifier() const;
    uint8_t Usage() const;

    // The controls, for tests: the groups, the keys of the group chosen, a box per modifier bit
    // (keys::ModifierBits order) and the label the key button will get.
    wxListBox* groups = nullptr;
    wxListBox* keyList = nullptr;
    std::array<wxCheckBox*, 8> modifiers{};
    wxStaticText* preview = nullptr;

    // The keys the chooser lists in `group`, in the order it lists them: grouped by what they
    // type on the user's layout, so that a key typing a letter is among the letters and a key
    // at a letter's position typing something else among the others.
    static std::vector<uint8_t> KeysShownIn(keys::KeyGroup group);
    static keys::KeyGroup GroupShown(uint8_t usage);

  private:
    void ShowGroup(int group, uint8_t usage);
    void ShowPreview();
    // Typing in a list chooses the first entry that begins with what was typed (a pause of a
    // second starts anew).
    void TypeAhead(wxListBox* list, wxKeyEvent& event);

    std::vector<uint8_t> shownKeys_;  // of the group shown, in the key list's order
    wxString typed_;
    wxListBox* typedIn_ = nullptr;
    std::chrono::steady_clock::time_point lastTyped_{};
};

}  // namespace frame
