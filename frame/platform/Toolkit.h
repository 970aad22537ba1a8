// The few things the window does differently per toolkit: GTK (ToolkitGtk.cpp), Windows
// (ToolkitMsw.cpp), and any other (ToolkitOther.cpp, wx's portable defaults). Where a toolkit
// needs nothing, they do nothing.
#pragma once

#include <wx/defs.h>
#include <wx/statusbr.h>
#include <wx/string.h>

#include <span>

#include "frame/platform/LayoutScale.h"

class wxButton;
class wxChoice;
class wxFrame;
class wxStatusBar;
class wxWindow;

namespace frame {

// How much larger than the layout's design the user's text is: on GTK the screen's resolution
// (the desktop's text scaling) and a desktop font above the usual size, on Windows the display's
// scaling.
TextScale UserTextScale(wxWindow* window);

// Small dialog font and compact controls, so that every control fits the fixed layout. The font
// grows by `fontScale`.
void ApplyCompactStyle(wxFrame* frame, double fontScale);

// Keeps the layout at the display's scaling when the window moves to another display (Windows);
// nothing elsewhere, where positions do not depend on the display.
void FollowDisplayScaling(wxFrame* frame);

// Draws a button made with wxBORDER_NONE as its text alone on its parent's background (a
// channel's number), as a label looks, where the toolkit would still frame it (Windows).
void ShowAsText(wxButton* button);

// Relabels a button with `label` as it stands: a key named "&" shows "&" (GetLabelText() gives
// it back; GetLabel() the text with "&" doubled, as wx keeps labels). On GTK, replacing the text of
// the button's label widget is hundreds of times cheaper than the toolkit's relabelling, which
// rebuilds the button's contents.
void SetButtonText(wxButton* button, const wxString& label);

// The frame's status bar. wx's own on GTK repaints the whole window at once after every new text,
// in the middle of the handler that sets it; this one paints the text with the rest of a change,
// at the next paint. Elsewhere the toolkit's own status bar. Its tooltip is left to the status
// line (StatusLine.h), which shows the whole text there, a cut one too, and why it came about.
wxStatusBar* MakeStatusBar(wxFrame* frame, wxWindowID id, const wxString& name);
inline constexpr long kStatusBarStyle = wxSTB_DEFAULT_STYLE & ~wxSTB_SHOW_TIPS;

// Tells accessibility tools that `statusBar` is a status bar and what it says.
void ExposeStatusText(wxWindow* statusBar, const wxString& text);

// Puts the group boxes among `parent`'s children behind the controls they surround. Called once
// all of them are made.
void StackGroupBoxesBehind(wxWindow* parent);

// Makes the longest item of each of `alike`, choices with the same items at the same size, show
// whole: on Windows in a smaller font at the choice's fixed size, on GTK by widening the choice
// about its middle to the width the first asks for (asking costs a style pass of its own).
void FitItemsIn(std::span<wxChoice* const> alike);

// The least width `control` needs to show its text whole, as the toolkit draws it: a button's,
// check box's or text's label, a group box's title. 0 for a control that has no text of its own
// to fit (a list, an edit field) or that fits its items itself (a choice).
int LeastWidthForText(wxWindow* control);

// The name accessibility tools give `control` in place of its visible text, which alone may not
// say what it is ("ctl+F5" for a key button, nothing for a choice).
void SetAccessibleName(wxWindow* control, const wxString& name);

// What accessibility tools read as `control`'s description: on a key button, how to end a wait.
void SetAccessibleDescription(wxWindow* control, const wxString& description);

}  // namespace frame
