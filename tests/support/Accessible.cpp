/*
 * Reads a control's accessible name and description back from the platform: through ATK on GTK,
 * through wxAccessible where wxWidgets is built with it. In a build with neither, both functions
 * return an empty string.
 */
#include "tests/support/Accessible.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#elif wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

namespace testsupport {

wxString AccessibleName(wxWindow* control) {
    wxString name;
#ifdef __WXGTK__
    AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(control->GetHandle()));
    // ATK returns null when no name is set; the result then stays empty.
    if (const char* text = atk_object_get_name(accessible)) name = wxString::FromUTF8(text);
#elif wxUSE_ACCESSIBILITY
    if (wxAccessible* accessible = control->GetAccessible()) {
        accessible->GetName(wxACC_SELF, &name);
    }
#endif
    return name;
}

wxString AccessibleDescription(wxWindow* control) {
    wxString description;
#ifdef __WXGTK__
    AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(control->GetHandle()));
    if (const char* text = atk_object_get_description(accessible)) {
        description = wxString::FromUTF8(text);
    }
#elif wxUSE_ACCESSIBILITY
    // A control without an accessible object gives an empty description.
    if (wxAccessible* accessible = control->GetAccessible()) {
        accessible->GetDescription(wxACC_SELF, &description);
    }
#endif
    return description;
}

}  // namespace testsupport
