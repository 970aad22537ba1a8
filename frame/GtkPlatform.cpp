#include "frame/GtkPlatform.h"

#include <wx/button.h>
#include <wx/frame.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

// The layout was drawn for a dialog font of about 8 points and controls with little padding;
// the default GTK theme's minimum sizes would not fit its 23-pixel rows.
constexpr const char kCompactCss[] = R"css(
#encoderboard * { font-family: Sans; font-size: 8pt; }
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
#ifdef __WXGTK__
    // The font comes with the style sheet: a wx font on the frame would give each of the
    // window's ~250 controls a style provider of its own, which doubles the start-up time.
    GtkWidget* window = static_cast<GtkWidget*>(frame->GetHandle());
    gtk_widget_set_name(window, "encoderboard");
    // One provider for the screen serves every window of ours; adding it again would only make
    // every later style lookup slower.
    static GtkCssProvider* provider = [] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_css_provider_load_from_data(p, kCompactCss, -1, nullptr);
        return p;
    }();
    static GdkScreen* styledScreen = nullptr;
    GdkScreen* screen = gtk_widget_get_screen(window);
    if (screen != styledScreen) {
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        styledScreen = screen;
    }
#else
    frame->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
#endif
}

void SetButtonText(wxButton* button, const wxString& label) {
#ifdef __WXGTK__
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    // Key names hold no mnemonics; anything else goes the toolkit's way.
    if (child != nullptr && GTK_IS_LABEL(child) && !label.Contains('&')) {
        button->wxControl::SetLabel(label);  // keeps GetLabel() right
        gtk_label_set_text(GTK_LABEL(child), label.utf8_str());
        return;
    }
#endif
    button->SetLabel(label);
}

#ifdef __WXGTK__
namespace {

AtkObject* AccessibleOf(wxWindow* window) {
    return gtk_widget_get_accessible(static_cast<GtkWidget*>(window->GetHandle()));
}

}  // namespace
#endif

void ExposeStatusText(wxWindow* statusBar, const wxString& text) {
#ifdef __WXGTK__
    AtkObject* accessible = AccessibleOf(statusBar);
    if (accessible == nullptr) return;
    atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
    atk_object_set_name(accessible, text.utf8_str());
#else
    (void)statusBar;
    (void)text;
#endif
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
#ifdef __WXGTK__
    // The toolkit's button and combo box accessibles give a name set here precedence over their
    // label or chosen item.
    if (AtkObject* accessible = AccessibleOf(control)) {
        atk_object_set_name(accessible, name.utf8_str());
    }
#else
    (void)control;
    (void)name;
#endif
}
