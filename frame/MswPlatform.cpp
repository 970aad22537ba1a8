// The window's look on Windows: the classic dialog font the fixed layout was drawn for, and the
// native controls as they are (no style sheet).
#include <wx/button.h>
#include <wx/font.h>
#include <wx/frame.h>

#include "frame/GtkPlatform.h"

frame::TextScale UserTextScale(wxWindow* window) {
    // Windows scales the fonts' points with the display; the positions are pixels.
    return {window->GetDPIScaleFactor(), 1.0};
}

void FollowDisplayScaling(wxFrame* frame) {
    // Moved to a display with another scaling: Windows resizes the frame and wx the fonts; the
    // fixed positions follow here.
    frame->Bind(wxEVT_DPI_CHANGED, [frame](wxDPIChangedEvent& event) {
        event.Skip();
        frame::ScaleChildren(frame, double(event.GetNewDPI().y) / event.GetOldDPI().y);
    });
}

void ApplyCompactStyle(wxFrame* frame, double) {
    // Windows' own point sizes already follow the display's scaling.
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
