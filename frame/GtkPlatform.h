// The few things the window does differently on GTK; elsewhere these do nothing.
#pragma once

#include <wx/string.h>

class wxFrame;
class wxWindow;

// Small dialog font and compact controls, so that every control fits the fixed layout.
void ApplyCompactStyle(wxFrame* frame);

// Tells accessibility tools that `statusBar` is a status bar and what it says.
void ExposeStatusText(wxWindow* statusBar, const wxString& text);
