// What a top-level window shows, read back from the display, and where its controls draw their
// texts, from the toolkit's own placement of each control's text.
#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include "tests/themes/Contrast.h"

class wxNotebook;
class wxTopLevelWindow;
class wxWindow;

namespace themes {

// The window's pixels as they are on the display now.
Pixels WindowShot(wxTopLevelWindow* window);

// Waits, with a bound, until the shot stays the same for a while (nothing left to paint), and
// returns it. Nothing when the window kept changing.
std::optional<Pixels> SettledShot(wxTopLevelWindow* window);

// Saves `picture` as a PNG file; false on failure.
bool SavePng(const Pixels& picture, const wxString& path);

// A text and where it is drawn, in the coordinates of its top-level window.
struct PlacedText {
    wxString what;  // the control's name and text, for messages
    Area area;
    // The window whose own background colour lies under the text, or nothing where the theme
    // paints it (a button's face).
    wxWindow* paintedBy;
};

// The texts that `root` and its children draw themselves, shown and enabled: static texts, the
// labels of group boxes, buttons and notebook tabs.
std::vector<PlacedText> TextsOf(wxWindow* root);

}  // namespace themes
