/*
 * Builds a modal dialog that turns a choice of group, key and modifier boxes into a modifier byte
 * and a usage. Choosing a group refills the key list through ShowGroup, and a change of group, key
 * or box ends in ShowPreview, which reads the choice back through Modifier() and Usage(). The rows
 * of the key list and shownKeys_ run in parallel, so a row number is enough to find its usage. The
 * caller reads the two getters after ShowModal, while the dialog still exists.
 */
#include "frame/KeyChooser.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

#include "frame/KeyNames.h"
#include "frame/platform/Toolkit.h"
#include "keys/KeyGroups.h"
#include "texts/Translate.h"

namespace frame {

KeyChooser::KeyChooser(wxWindow* parent, const wxString& title, uint8_t modifier, uint8_t usage)
    : wxDialog(parent, wxID_ANY, title) {
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto addList = [&](const wxString& title, wxListBox* list) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, title), 0, wxBOTTOM, FromDIP(4));
        column->Add(list, 1, wxEXPAND);
        lists->Add(column, 1, wxEXPAND | wxALL, FromDIP(6));
        SetAccessibleName(list, wxStripMenuCodes(title));
    };
    wxArrayString groupNames;
    for (int g = 0; g < keys::kKeyGroups; ++g) {
        groupNames.Add(texts::TrWx(keys::KeyGroupName(static_cast<keys::KeyGroup>(g))));
    }
    // Rows are added in enum order, so a row number converts straight to a KeyGroup in ShowGroup.
    groups = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(140, 220)), groupNames,
                           wxLB_SINGLE);
    keyList = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(180, 220)), 0,
                            nullptr, wxLB_SINGLE);
    // TRANSLATORS: the heading of the list of groups of keys (letters, digits, function keys...).
    addList(_("Group"), groups);
    // TRANSLATORS: the heading of the list of the keys of the group chosen.
    addList(_("Key"), keyList);

    auto* boxes = new wxGridSizer(2, FromDIP(wxSize(12, 4)));
    // Box i stands for ModifierBits()[i]; Modifier() relies on the same pairing.
    for (size_t i = 0; i < modifiers.size(); ++i) {
        const keys::ModifierBit& bit = keys::ModifierBits()[i];
        modifiers[i] = new wxCheckBox(this, wxID_ANY, texts::TrWx(bit.name));
        modifiers[i]->SetValue((modifier & bit.bit) != 0);
        boxes->Add(modifiers[i]);
    }
    preview = new wxStaticText(this, wxID_ANY, wxString());

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(lists, 1, wxEXPAND);
    page->Add(boxes, 0, wxALL, FromDIP(6));
    page->Add(preview, 0, wxALL | wxEXPAND, FromDIP(6));
    page->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, FromDIP(6));
    SetSizerAndFit(page);

    const int group = static_cast<int>(GroupShown(usage));
    groups->SetSelection(group);
    // SetSelection sends no wxEVT_LISTBOX, so the key list has to be filled by hand. ShowGroup
    // also reads the boxes and writes the preview, so those must exist by now.
    ShowGroup(group, usage);
    for (wxListBox* list : {groups, keyList}) {
        list->Bind(wxEVT_CHAR, [this, list](wxKeyEvent& event) { TypeAhead(list, event); });
    }
    groups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowGroup(groups->GetSelection(), 0); });
    keyList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowPreview(); });
    // Enter or a double click on a key takes it, as OK does.
    keyList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    for (wxCheckBox* box : modifiers) {
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ShowPreview(); });
    }
    groups->SetFocus();  // a keyboard user picks the group, then Tab to its keys
    CentreOnParent();
}

uint8_t KeyChooser::Modifier() const {
    uint8_t modifier = 0;
    for (size_t i = 0; i < modifiers.size(); ++i) {
        if (modifiers[i]->GetValue()) modifier |= keys::ModifierBits()[i].bit;
    }
    return modifier;
}

uint8_t KeyChooser::Usage() const {
    const int key = keyList->GetSelection();
    // 0 means no key, also when no row is selected.
    if (key == wxNOT_FOUND || static_cast<size_t>(key) >= shownKeys_.size()) return 0;
    return shownKeys_[static_cast<size_t>(key)];
}

keys::KeyGroup KeyChooser::GroupShown(uint8_t usage) {
    const keys::KeyGroup group = keys::GroupOf(usage);
    // Only these two groups depend on the keyboard layout. A key from Others that is named "ö"
    // moves to Letters, and one from Letters that is named ";" moves to Others.
    if (group != keys::KeyGroup::Letters && group != keys::KeyGroup::Others) return group;
    const wxString name = KeyNameShown(usage);
    return name.length() == 1 && wxIsalpha(name[0]) ? keys::KeyGroup::Letters
                                                    : keys::KeyGroup::Others;
}

std::vector<uint8_t> KeyChooser::KeysShownIn(keys::KeyGroup group) {
    std::vector<uint8_t> shown;
    // Walks every group, not just the one asked for, because GroupShown can move a key out of its
    // own group.
    for (int g = 0; g < keys::kKeyGroups; ++g) {
        for (const uint8_t usage : keys::KeysOf(static_cast<keys::KeyGroup>(g))) {
            if (GroupShown(usage) == group) shown.push_back(usage);
        }
    }
    // Letters in the order of what they type.
    if (group == keys::KeyGroup::Letters) {
        std::stable_sort(shown.begin(), shown.end(), [](uint8_t a, uint8_t b) {
            return KeyNameShown(a).CmpNoCase(KeyNameShown(b)) < 0;
        });
    }
    return shown;
}

void KeyChooser::TypeAhead(wxListBox* list, wxKeyEvent& event) {
    const wxChar typed = static_cast<wxChar>(event.GetUnicodeKey());
    // Control characters such as Tab and Enter, and keys held with a modifier, Shift included, go
    // on to the default handling.
    if (typed == WXK_NONE || typed < ' ' || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // "n" then "u" within a second searches for "nu"; after a longer pause, or in the other list,
    // "u" starts a new search.
    if (now - lastTyped_ > std::chrono::seconds(1) || list != typedIn_) typed_.clear();
    lastTyped_ = now;
    typedIn_ = list;
    typed_ += typed;
    for (unsigned entry = 0; entry < list->GetCount(); ++entry) {
        if (!list->GetString(entry).Lower().StartsWith(typed_.Lower())) continue;
        list->SetSelection(static_cast<int>(entry));
        // Selecting a row from code raises no event, so this does what the list's own handler
        // would do.
        if (list == groups) {
            ShowGroup(static_cast<int>(entry), 0);
        } else {
            ShowPreview();
        }
        return;
    }
}

void KeyChooser::ShowGroup(int group, uint8_t usage) {
    // Must be replaced before ShowPreview runs, since Usage() looks up the selected row here.
    shownKeys_ = KeysShownIn(static_cast<keys::KeyGroup>(group));
    wxArrayString entries;
    // A usage that is not in the group leaves the first row selected.
    int selected = 0;
    for (size_t i = 0; i < shownKeys_.size(); ++i) {
        entries.Add(KeyEntry(shownKeys_[i]));
        if (shownKeys_[i] == usage) selected = static_cast<int>(i);
    }
    keyList->Set(entries);
    keyList->SetSelection(selected);
    ShowPreview();
}

void KeyChooser::ShowPreview() {
    const wxString label = KeystrokeLabel(Modifier(), Usage()).Strip(wxString::leading);
    // TRANSLATORS: %s: the keystroke as the key button will show it, e.g. "ctl+Num5".
    preview->SetLabel(texts::FormatWx("The key button will show: %s", label));
}

}  // namespace frame
