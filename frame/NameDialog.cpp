/*
 * Lays out a question, a text field holding the current name and the standard OK and Cancel
 * buttons; Name() then reads the field back.
 */
#include "frame/NameDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/platform/Toolkit.h"
#include "model/NamedImage.h"
#include "texts/Translate.h"

namespace frame {

NameDialog::NameDialog(wxWindow* parent, int channel, const wxString& name)
    : wxDialog(parent, wxID_ANY, _("Name this channel")) {
    const wxString question = texts::FormatWx(
        // TRANSLATORS: the first %d is the channel's number, the second the longest name it
        // takes.
        "The name of channel %d, up to %d characters (none: the channel has no "
        "name):",
        channel, static_cast<int>(model::kLongestChannelName));
    field = new wxTextCtrl(this, wxID_ANY, name, wxDefaultPosition, FromDIP(wxSize(280, -1)));
    // Caps typing at the same constant the question quotes, so the two cannot disagree.
    field->SetMaxLength(model::kLongestChannelName);
    SetAccessibleName(field, texts::FormatWx("Name of channel %d", channel));

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(new wxStaticText(this, wxID_ANY, question), 0, wxALL, FromDIP(6));
    page->Add(field, 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(6));
    page->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, FromDIP(6));
    SetSizerAndFit(page);
    // With the old name selected, the first character typed replaces it.
    field->SelectAll();
    field->SetFocus();
    CentreOnParent();
}

wxString NameDialog::Name() const {
    // The text as it stands, untrimmed and whichever button closed the dialog: ShowModal's result
    // tells whether to use it.
    return field->GetValue();
}

}  // namespace frame
