#include "frame/KeyChooser.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "frame/KeyNames.h"
#include "frame/platform/Toolkit.h"
#include "keys/KeyGroups.h"

namespace frame {

namespace {

// A list entry: the key's name, and where the user's layout renames it, its US key too.
wxString KeyEntry(uint8_t usage) {
    const wxString position = UsPositionNote(usage);
    const wxString name = KeyNameShown(usage);
    return position.empty() ? name : name + " (" + position + ")";
}

}  // namespace

KeyChooser::KeyChooser(wxWindow* parent, const wxString& slotName, uint8_t modifier, uint8_t usage)
    : wxDialog(parent, wxID_ANY, wxString::Format(_("Choose key for %s"), slotName)) {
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
        groupNames.Add(wxGetTranslation(keys::KeyGroupName(static_cast<keys::KeyGroup>(g))));
    }
    groups = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(140, 220)), groupNames,
                           wxLB_SINGLE);
    keyList = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(180, 220)), 0,
                            nullptr, wxLB_SINGLE);
    addList(_("Group"), groups);
    addList(_("Key"), keyList);

    auto* boxes = new wxGridSizer(2, FromDIP(wxSize(12, 4)));
    for (size_t i = 0; i < modifiers.size(); ++i) {
        const keys::ModifierBit& bit = keys::ModifierBits()[i];
        modifiers[i] = new wxCheckBox(this, wxID_ANY, wxGetTranslation(bit.name));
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

    const int group = static_cast<int>(keys::GroupOf(usage));
    groups->SetSelection(group);
    ShowGroup(group, usage);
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
    const int group = groups->GetSelection();
    const int key = keyList->GetSelection();
    if (group == wxNOT_FOUND || key == wxNOT_FOUND) return 0;
    return keys::KeysOf(static_cast<keys::KeyGroup>(group))[static_cast<size_t>(key)];
}

void KeyChooser::ShowGroup(int group, uint8_t usage) {
    const auto usages = keys::KeysOf(static_cast<keys::KeyGroup>(group));
    wxArrayString entries;
    int selected = 0;
    for (size_t i = 0; i < usages.size(); ++i) {
        entries.Add(KeyEntry(usages[i]));
        if (usages[i] == usage) selected = static_cast<int>(i);
    }
    keyList->Set(entries);
    keyList->SetSelection(selected);
    ShowPreview();
}

void KeyChooser::ShowPreview() {
    const wxString label = KeystrokeLabel(Modifier(), Usage()).Strip(wxString::leading);
    preview->SetLabel(wxString::Format(_("The key button will show: %s"), label));
}

}  // namespace frame
