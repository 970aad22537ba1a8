// What screen readers hear of a control, as the toolkit hands it on.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace testsupport {

wxString AccessibleName(wxWindow* control);
wxString AccessibleDescription(wxWindow* control);

}  // namespace testsupport
