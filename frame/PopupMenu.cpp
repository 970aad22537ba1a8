/*
 * Wraps wxWidgets' blocking popup call in a function that fits MenuPrompt.
 */
#include "frame/PopupMenu.h"

#include <wx/window.h>

namespace frame {

int ShowPopupMenu(wxWindow& owner, wxMenu& menu, const wxPoint& at) {
    return owner.GetPopupMenuSelectionFromUser(menu, at);
}

}  // namespace frame
