// A context menu of the window's controls (a key button's, a channel number's), and the seam
// through which tests answer it in the user's place.
#pragma once

#include <functional>

class wxMenu;
class wxPoint;
class wxWindow;

namespace frame {

// Pops `menu` up at `at` in `owner` and answers the item chosen (wxID_NONE: none).
using MenuPrompt = std::function<int(wxWindow& owner, wxMenu& menu, const wxPoint& at)>;

// The real popup, which returns once the menu has gone.
int ShowPopupMenu(wxWindow& owner, wxMenu& menu, const wxPoint& at);

}  // namespace frame
