// The window's look on Windows: the classic dialog font the fixed layout was drawn for, and the
// native controls as they are (no style sheet).
#include <wx/button.h>
#include <wx/font.h>
#include <wx/frame.h>
#if wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

#include "frame/GtkPlatform.h"

void ApplyCompactStyle(wxFrame* frame) {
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

#if wxUSE_ACCESSIBILITY
namespace {

// A control's own name for accessibility tools; everything else Windows' description of the
// native control answers, as for any other control.
class NamedAccessible : public wxAccessible {
  public:
    NamedAccessible(wxWindow* control, const wxString& name) : wxAccessible(control), name_(name) {}
    void Rename(const wxString& name) { name_ = name; }
    wxAccStatus GetName(int childId, wxString* name) override {
        if (childId != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
        *name = name_;
        return wxACC_OK;
    }

  private:
    wxString name_;
};

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    if (auto* named = dynamic_cast<NamedAccessible*>(control->GetAccessible())) {
        named->Rename(name);
        wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, control, wxOBJID_CLIENT,
                                  wxACC_SELF);
    } else {
        control->SetAccessible(new NamedAccessible(control, name));
    }
}
#else
void SetAccessibleName(wxWindow*, const wxString&) {
    // Without wx's accessibility classes, Windows names a control by its own text.
}
#endif
