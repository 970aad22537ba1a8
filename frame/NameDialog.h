// "Name this channel": a small dialog of one text field, OK and Cancel, used wholly from the
// keyboard (Enter takes the name, Escape cancels).
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

namespace frame {

class NameDialog : public wxDialog {
  public:
    // Starts at the channel's name now, `name` (empty: none).
    NameDialog(wxWindow* parent, int channel, const wxString& name);

    // What the field holds.
    wxString Name() const;

    // The field, for tests.
    wxTextCtrl* field = nullptr;
};

}  // namespace frame
