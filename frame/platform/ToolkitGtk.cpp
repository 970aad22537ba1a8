#include "frame/platform/Toolkit.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtk/gtk.h>

#include "texts/UserLanguage.h"

namespace frame {

namespace {

// The layout was drawn for a dialog font of about 8 points and controls with little padding;
// the default GTK theme's minimum sizes would not fit its 23-pixel rows. A flat button (a
// channel's number) takes no more room than its text.
// The font size is added in front (CompactCss).
constexpr const char kCompactCss[] = R"css(
#encoderboard button { padding: 0 4px; min-height: 0; min-width: 0; }
#encoderboard button.flat { padding: 0; border-width: 0; }
#encoderboard combobox button { padding: 0 1px 0 3px; min-height: 0; min-width: 0; }
#encoderboard combobox arrow { min-height: 0; min-width: 8px; -gtk-icon-transform: scale(0.75); }
#encoderboard combobox cellview { min-height: 0; padding: 0; }
#encoderboard entry { padding: 0 2px; min-height: 0; min-width: 0; }
#encoderboard checkbutton { padding: 0; min-height: 0; }
#encoderboard check { min-height: 13px; min-width: 13px; margin: 0; }
#encoderboard notebook tab { padding: 2px 8px; min-height: 0; }
#encoderboard statusbar { padding: 0; min-height: 0; }
)css";

std::string CompactCss(double fontScale) {
    // Whole hundredths, written without the locale's decimal comma, which CSS would not read.
    const long hundredths = std::lround(800.0 * fontScale);
    char font[96];
    std::snprintf(font, sizeof font,
                  "#encoderboard * { font-family: Sans; font-size: %ld.%02ldpt; }",
                  hundredths / 100, hundredths % 100);
    return font + std::string(kCompactCss);
}

// Desktop fonts up to this size are the usual ones that the layout's small font was chosen
// beside; a larger one is the user asking for larger text.
constexpr double kUsualDesktopFontPoints = 11.0;
constexpr double kDesignDotsPerInch = 96.0;

}  // namespace

TextScale UserTextScale(wxWindow*) {
    double resolution = kDesignDotsPerInch;
    if (GdkScreen* screen = gdk_screen_get_default()) {
        // The desktop's text scaling and GDK_DPI_SCALE both show here; -1 when unset.
        const double r = gdk_screen_get_resolution(screen);
        if (r > 0) resolution = r;
    }
    double points = 0;
    gchar* fontName = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &fontName, nullptr);
    if (fontName != nullptr) {
        PangoFontDescription* font = pango_font_description_from_string(fontName);
        points = pango_font_description_get_size(font) / double(PANGO_SCALE);
        if (pango_font_description_get_size_is_absolute(font)) {
            points = points * 72.0 / resolution;  // pixels
        }
        pango_font_description_free(font);
        g_free(fontName);
    }
    const double font = std::max(1.0, points / kUsualDesktopFontPoints);
    return {resolution / kDesignDotsPerInch * font, font};
}

void FollowDisplayScaling(wxFrame*) {
    // GTK scales whole displays itself; positions stay in the layout's own pixels.
}

void ApplyCompactStyle(wxFrame* frame, double fontScale) {
    // The font comes with the style sheet: a wx font on the frame would give each of the
    // window's ~250 controls a style provider of its own, which doubles the start-up time.
    GtkWidget* window = static_cast<GtkWidget*>(frame->GetHandle());
    gtk_widget_set_name(window, "encoderboard");
    // One provider for the screen serves every window of ours; adding it again would only make
    // every later style lookup slower.
    // The user's text size is read once per run, so one style sheet serves every window.
    static GtkCssProvider* provider = [fontScale] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_css_provider_load_from_data(p, CompactCss(fontScale).c_str(), -1, nullptr);
        return p;
    }();
    static GdkScreen* styledScreen = nullptr;
    GdkScreen* screen = gtk_widget_get_screen(window);
    if (screen != styledScreen) {
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        styledScreen = screen;
    }
}

void ShowAsText(wxButton*) {
    // A button without a border is a flat one, which the compact style gives no padding.
}

void SetButtonText(wxButton* button, const wxString& label) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    if (child != nullptr && GTK_IS_LABEL(child)) {
        // Keeps GetLabel() and GetLabelText() as wx's own relabelling would.
        button->wxControl::SetLabel(wxControl::EscapeMnemonics(label));
        gtk_label_set_text(GTK_LABEL(child), label.utf8_str());
        return;
    }
    button->SetLabelText(label);
}

namespace {

AtkObject* AccessibleOf(wxWindow* window) {
    return gtk_widget_get_accessible(static_cast<GtkWidget*>(window->GetHandle()));
}

}  // namespace

namespace {

class StatusBarPaintedLater : public wxStatusBar {
  public:
    using wxStatusBar::wxStatusBar;

  protected:
    // wx's refreshes the field and then calls Update(), which paints every window of the frame
    // that a change invalidated, there and then.
    void DoUpdateStatusText(int field) override {
        wxRect rect;
        if (GetFieldRect(field, rect)) RefreshRect(rect);
    }
};

}  // namespace

wxStatusBar* MakeStatusBar(wxFrame* frame, wxWindowID id, const wxString& name) {
    return new StatusBarPaintedLater(frame, id, kStatusBarStyle, name);
}

void ExposeStatusText(wxWindow* statusBar, const wxString& text) {
    AtkObject* accessible = AccessibleOf(statusBar);
    if (accessible == nullptr) return;
    atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
    atk_object_set_name(accessible, text.utf8_str());
}

void StackGroupBoxesBehind(wxWindow*) {
    // GTK draws a parent's children in the order they were made: each box lies under the
    // controls made after it.
}

void FitItemsIn(std::span<wxChoice* const> alike) {
    if (alike.empty()) return;
    // A combo box asks for the width of its longest item with its arrow and padding. One given
    // less cuts that item short: it grows to that width about its middle, which keeps it inside
    // its column's box (the function choice at the usual size: 4 pixels, one inside each border
    // of its box).
    gint least = 0;
    gint natural = 0;
    gtk_widget_get_preferred_width(static_cast<GtkWidget*>(alike.front()->GetHandle()), &least,
                                   &natural);
    for (wxChoice* choice : alike) {
        const wxRect slot = choice->GetRect();
        const int missing = natural - slot.width;
        // A translation's longer items widen it to the right, where its column's box grows to
        // hold it (frame/TextFit.h).
        const int left = texts::LanguageInUse().empty() ? missing / 2 : 0;
        if (missing > 0) choice->SetSize(slot.x - left, slot.y, natural, slot.height);
    }
}

int LeastWidthForText(wxWindow* control) {
    if (dynamic_cast<wxChoice*>(control) || !dynamic_cast<wxControl*>(control)) return 0;
    if (dynamic_cast<wxTextCtrl*>(control)) return 0;
    // What GTK itself asks for at the least: less than that cuts the text.
    gint least = 0;
    gint natural = 0;
    gtk_widget_get_preferred_width(static_cast<GtkWidget*>(control->GetHandle()), &least, &natural);
    return least;
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
    // The toolkit's button and combo box accessibles give a name set here precedence over their
    // label or chosen item. A list sits in a scrolled window: the list itself, which takes the
    // focus, is named too.
    for (GtkWidget* widget :
         {static_cast<GtkWidget*>(control->GetHandle()), control->GetConnectWidget()}) {
        if (AtkObject* accessible = widget ? gtk_widget_get_accessible(widget) : nullptr) {
            atk_object_set_name(accessible, name.utf8_str());
        }
    }
}

void SetAccessibleDescription(wxWindow* control, const wxString& description) {
    if (AtkObject* accessible = AccessibleOf(control)) {
        atk_object_set_description(accessible, description.utf8_str());
    }
}

}  // namespace frame
