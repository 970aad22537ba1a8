#include "frame/GtkPlatform.h"

#include <wx/frame.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

// The layout was drawn for a dialog font of about 8 points and controls with little padding;
// the default GTK theme's minimum sizes would not fit its 23-pixel rows.
constexpr const char kCompactCss[] = R"css(
#encoderboard button { padding: 0 4px; min-height: 0; min-width: 0; }
#encoderboard combobox button { padding: 0 1px 0 3px; min-height: 0; min-width: 0; }
#encoderboard combobox arrow { min-height: 0; min-width: 8px; -gtk-icon-transform: scale(0.75); }
#encoderboard combobox cellview { min-height: 0; padding: 0; }
#encoderboard entry { padding: 0 2px; min-height: 0; min-width: 0; }
#encoderboard checkbutton { padding: 0; min-height: 0; }
#encoderboard check { min-height: 13px; min-width: 13px; margin: 0; }
#encoderboard notebook tab { padding: 2px 8px; min-height: 0; }
#encoderboard statusbar { padding: 0; min-height: 0; }
)css";

}  // namespace

void ApplyCompactStyle(wxFrame* frame) {
    frame->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
#ifdef __WXGTK__
    GtkWidget* window = static_cast<GtkWidget*>(frame->GetHandle());
    gtk_widget_set_name(window, "encoderboard");
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
#endif
}

void ExposeStatusText(wxWindow* statusBar, const wxString& text) {
#ifdef __WXGTK__
    AtkObject* accessible =
        gtk_widget_get_accessible(static_cast<GtkWidget*>(statusBar->GetHandle()));
    if (accessible == nullptr) return;
    atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
    atk_object_set_name(accessible, text.utf8_str());
#else
    (void)statusBar;
    (void)text;
#endif
}
