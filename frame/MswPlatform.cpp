// The window's look on Windows: the classic dialog font the fixed layout was drawn for, and the
// native controls as they are (no style sheet).
#include <wx/button.h>
#include <wx/font.h>
#include <wx/frame.h>

#include "frame/GtkPlatform.h"

void ApplyCompactStyle(wxFrame* frame) {
    // Windows' default dialog font; its controls then fit their fixed sizes as drawn.
    frame->SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          "MS Shell Dlg 2"));
}

void SetButtonText(wxButton* button, const wxString& label) {
    button->SetLabel(label);
}

void ExposeStatusText(wxWindow*, const wxString&) {
    // The native status bar already tells accessibility tools what it shows.
}
