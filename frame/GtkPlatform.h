// The few things the window does differently on GTK; elsewhere these do nothing.
#pragma once

#include <wx/string.h>

class wxButton;
class wxFrame;
class wxWindow;

// Small dialog font and compact controls, so that every control fits the fixed layout.
void ApplyCompactStyle(wxFrame* frame);

// Relabels a button. On GTK, replacing the text of the button's label widget is hundreds of
// times cheaper than the toolkit's relabelling, which rebuilds the button's contents.
void SetButtonText(wxButton* button, const wxString& label);

// Tells accessibility tools that `statusBar` is a status bar and what it says.
void ExposeStatusText(wxWindow* statusBar, const wxString& text);

// The name accessibility tools give `control` in place of its visible text, which alone may not
// say what it is ("ctl+F5" for a key button, nothing for a choice).
void SetAccessibleName(wxWindow* control, const wxString& name);
