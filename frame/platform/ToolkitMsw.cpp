// The window's look on Windows: the classic dialog font the fixed layout was drawn for, the native
// controls as they are (no style sheet), group boxes behind the controls they surround, and
// choices whose longest item shows whole.
#include <windows.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/sysopt.h>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <algorithm>
#if wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

#include "frame/platform/LayoutScale.h"
#include "frame/platform/Toolkit.h"
#include "texts/UserLanguage.h"

namespace frame {

namespace {

// Below this a choice's text gets hard to read; the layout's sizes leave room well above it.
constexpr double kSmallestChoicePoints = 6;
constexpr int kUsualSpareHeight = 2;

void FitItemsOf(wxChoice* choice) {
    const wxRect slot = choice->GetRect();
    // A translation's longer items widen it to the right, where its column's box grows to hold
    // it (frame/TextFit.h).
    const bool translated = !texts::LanguageInUse().empty();
    const int width = translated ? std::max(slot.width, choice->GetBestSize().x) : slot.width;
    // Windows cuts a choice's text where its arrow begins, and the dialog font's width differs
    // between systems: a smaller font, half a point at a time, lets the longest item show whole.
    wxFont font = choice->GetFont();
    while (!translated && choice->GetBestSize().x > slot.width &&
           font.GetFractionalPointSize() - 0.5 >= kSmallestChoicePoints) {
        font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
        choice->SetFont(font);
    }
    // Windows draws a choice's text at the top of a box taller than its font needs: the box
    // takes the height Windows gives its font (set anew, the font sets it), centred in the row,
    // so that its text stays level with its neighbours' at any scaling.
    const HWND box = static_cast<HWND>(choice->GetHandle());
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(choice->GetFont().GetHFONT()), FALSE);
    RECT shown{};
    GetWindowRect(box, &shown);
    const int height = std::min<int>(slot.height, shown.bottom - shown.top);
    // At the usual size a box is at most this much shorter than its row and keeps its top.
    const int spare = slot.height - height;
    choice->SetSize(slot.x, slot.y + (spare > kUsualSpareHeight ? spare / 2 : 0), width, height);
}

void FitEveryChoiceIn(wxWindow* root) {
    for (wxWindow* child : root->GetChildren()) {
        if (auto* choice = dynamic_cast<wxChoice*>(child)) FitItemsOf(choice);
        FitEveryChoiceIn(child);
    }
}

}  // namespace

TextScale UserTextScale(wxWindow* window) {
    // Windows scales the fonts' points with the display; the positions are pixels.
    return {window->GetDPIScaleFactor(), 1.0};
}

void FollowDisplayScaling(wxFrame* frame) {
    // Moved to a display with another scaling: Windows resizes the frame and wx the fonts; the
    // fixed positions follow here.
    frame->Bind(wxEVT_DPI_CHANGED, [frame](wxDPIChangedEvent& event) {
        event.Skip();
        frame::ScaleChildren(frame, double(event.GetNewDPI().y) / event.GetOldDPI().y);
        FitEveryChoiceIn(frame);
    });
}

void ApplyCompactStyle(wxFrame* frame, double) {
    // The channel page's group boxes overlap: each column's box reaches into the boxes above it.
    // wx's own drawing of a box fills its whole inside, over the frames and labels of the boxes
    // stacked under it; the classic group box (transparent: drawn after what lies beneath it,
    // which it does not hide) leaves them visible. Read when each box is made, so set before any.
    wxSystemOptions::SetOption("msw.staticbox.optimized-paint", 0);
    // Windows' own point sizes already follow the display's scaling.
    // Windows' default dialog font; its controls then fit their fixed sizes as drawn.
    frame->SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          "MS Shell Dlg 2"));
}

void StackGroupBoxesBehind(wxWindow* parent) {
    // Windows stacks each new child under those made before it, so a box made before the controls
    // it surrounds lies over them and hides them. Each box goes to the bottom in the order they
    // were made, which keeps their order among themselves (in which a column's label shows over
    // the frames of the boxes above it), and clips itself against every control above it, so
    // that its background never covers one. The window's list of children, and with it the
    // keyboard order, stays as made.
    for (wxWindow* child : parent->GetChildren()) {
        if (!dynamic_cast<wxStaticBox*>(child)) continue;
        const HWND box = static_cast<HWND>(child->GetHandle());
        SetWindowLongPtrW(box, GWL_STYLE, GetWindowLongPtrW(box, GWL_STYLE) | WS_CLIPSIBLINGS);
        child->Lower();  // moves it, and makes the new style take effect
    }
}

void FitItemsIn(std::span<wxChoice* const> alike) {
    for (wxChoice* choice : alike) FitItemsOf(choice);
}

void ShowAsText(wxButton* button) {
    // Colours of its own make wx draw the button itself, and without a border it draws the
    // label alone.
    button->SetBackgroundColour(button->GetParent()->GetBackgroundColour());
    button->SetForegroundColour(button->GetForegroundColour());
}

void SetButtonText(wxButton* button, const wxString& label) {
    button->SetLabelText(label);
}

wxStatusBar* MakeStatusBar(wxFrame* frame, wxWindowID id, const wxString& name) {
    return new wxStatusBar(frame, id, kStatusBarStyle, name);
}

void ExposeStatusText(wxWindow*, const wxString&) {
    // The native status bar already tells accessibility tools what it shows.
}

int LeastWidthForText(wxWindow* control) {
    auto* withText = dynamic_cast<wxControl*>(control);
    if (!withText || dynamic_cast<wxChoice*>(control) || dynamic_cast<wxTextCtrl*>(control)) {
        return 0;
    }
    if (dynamic_cast<wxCheckBox*>(control)) return control->GetBestSize().x;
    const wxString text = withText->GetLabelText();
    if (text.empty()) return 0;
    wxClientDC dc(control);
    dc.SetFont(control->GetFont());
    const int width = dc.GetMultiLineTextExtent(text).x;
    // A framed button's frame and margins, a group box's title inset from its frame on either
    // side; a flat button (a channel's number) is its text.
    if (dynamic_cast<wxButton*>(control) && !control->HasFlag(wxBORDER_NONE)) {
        return width + control->GetCharWidth();
    }
    if (dynamic_cast<wxStaticBox*>(control)) return width + control->GetCharWidth();
    return width;
}

#if wxUSE_ACCESSIBILITY
namespace {

// A control's own name for accessibility tools; everything else Windows' description of the
// native control answers, as for any other control.
class NamedAccessible : public wxAccessible {
  public:
    NamedAccessible(wxWindow* control, const wxString& name) : wxAccessible(control), name_(name) {}
    void Rename(const wxString& name) { name_ = name; }
    void Describe(const wxString& description) { description_ = description; }
    wxAccStatus GetName(int childId, wxString* name) override {
        if (childId != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
        *name = name_;
        return wxACC_OK;
    }
    wxAccStatus GetDescription(int childId, wxString* description) override {
        if (childId != wxACC_SELF || description_.empty()) return wxACC_NOT_IMPLEMENTED;
        *description = description_;
        return wxACC_OK;
    }

  private:
    wxString name_;
    wxString description_;
};

NamedAccessible& AccessibleOf(wxWindow* control) {
    if (auto* named = dynamic_cast<NamedAccessible*>(control->GetAccessible())) return *named;
    auto* named = new NamedAccessible(control, control->GetLabel());
    control->SetAccessible(named);
    return *named;
}

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    AccessibleOf(control).Rename(name);
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, control, wxOBJID_CLIENT, wxACC_SELF);
}

void SetAccessibleDescription(wxWindow* control, const wxString& description) {
    AccessibleOf(control).Describe(description);
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_DESCRIPTIONCHANGE, control, wxOBJID_CLIENT,
                              wxACC_SELF);
}
#else
// Without wx's accessibility classes, Windows names a control by its own text and describes it
// by nothing.
void SetAccessibleName(wxWindow*, const wxString&) {}
void SetAccessibleDescription(wxWindow*, const wxString&) {}
#endif

}  // namespace frame
