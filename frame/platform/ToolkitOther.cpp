// The window on a toolkit without a file of its own here: wx's portable defaults, with the
// classic small dialog font the fixed layout was drawn for.
#include <wx/button.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "frame/platform/Toolkit.h"

namespace frame {

TextScale UserTextScale(wxWindow*) {
    return {};
}

void ApplyCompactStyle(wxFrame* frame, double fontScale) {
    wxFont font(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    font.SetFractionalPointSize(8.0 * fontScale);
    frame->SetFont(font);
}

void FollowDisplayScaling(wxFrame*) {}

void ShowAsText(wxButton*) {}

void SetButtonText(wxButton* button, const wxString& label) {
    button->SetLabelText(label);
}

wxStatusBar* MakeStatusBar(wxFrame* frame, wxWindowID id, const wxString& name) {
    return new wxStatusBar(frame, id, kStatusBarStyle, name);
}

void ExposeStatusText(wxWindow*, const wxString&) {}

void StackGroupBoxesBehind(wxWindow*) {}

void FitItemsIn(std::span<wxChoice* const>) {}

int LeastWidthForText(wxWindow*) {
    return 0;
}

void SetAccessibleName(wxWindow*, const wxString&) {}

void SetAccessibleDescription(wxWindow*, const wxString&) {}

}  // namespace frame
