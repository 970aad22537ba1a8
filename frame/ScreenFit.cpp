#include "frame/ScreenFit.h"

#include <wx/display.h>
#include <wx/frame.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace frame {

namespace {

// Scroll steps of a few pixels, as fine as the arrow keys of a list move.
constexpr int kScrollStep = 10;

}  // namespace

ScrollingContent::ScrollingContent(wxWindow* frame, const wxString& name)
    : wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxNO_BORDER | wxHSCROLL | wxVSCROLL, name) {
    SetScrollRate(kScrollStep, kScrollStep);
}

wxSize ScrollingContent::DoGetVirtualSize() const {
    if (!scrolls_) return wxScrolledWindow::DoGetVirtualSize();  // what it shows
    // What the controls cover: it follows any change of the layout's scale.
    wxSize covered;
    for (const wxWindow* child : GetChildren()) {
        if (!child->IsShown()) continue;
        const wxRect r = child->GetRect();
        covered.x = std::max(covered.x, r.GetRight() + 1);
        covered.y = std::max(covered.y, r.GetBottom() + 1);
    }
    // Children lie where the view shows them: with the view moved, add back how far.
    const wxPoint scrolled = CalcUnscrolledPosition(wxPoint(0, 0));
    return covered + wxSize(scrolled.x, scrolled.y);
}

bool ScrollingContent::ShouldScrollToChildOnFocus(wxWindow* child) {
    // A page that a window manager's activation hands the focus to, on its way to a control, is
    // no control to show.
    return child->CanAcceptFocusFromKeyboard() && child->GetChildren().empty() &&
           wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}

wxRect FrameRectIn(const wxRect& workArea, const wxSize& wanted) {
    const wxSize size(std::min(wanted.x, workArea.width), std::min(wanted.y, workArea.height));
    return wxRect(size).CenterIn(workArea);
}

namespace {

wxRect WorkAreaOf(wxWindow* window) {
    const int display = wxDisplay::GetFromWindow(window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
}

// A window manager may place a new window where it likes rather than where it was asked to
// (openbox: under the pointer, whatever the program asked): once shown, a frame that does not
// lie wholly on the work area is moved back onto it.
void KeepOnWorkArea(wxFrame* frame) {
    const wxRect workArea = WorkAreaOf(frame);
    const wxRect shown = frame->GetScreenRect();
    if (workArea.Contains(shown)) return;
    frame->Move(FrameRectIn(workArea, shown.GetSize()).GetPosition());
}

}  // namespace

void PlaceOnScreen(wxFrame* frame, ScrollingContent* content, const wxSize& wanted) {
    frame->SetSize(wanted);
    const wxRect workArea = WorkAreaOf(frame);
    // Where the window manager put it is known once the frame is first activated.
    auto placed = std::make_shared<bool>(false);
    frame->Bind(wxEVT_ACTIVATE, [frame, placed](wxActivateEvent& event) {
        event.Skip();
        if (!event.GetActive() || std::exchange(*placed, true)) return;
        frame->CallAfter([frame] { KeepOnWorkArea(frame); });
    });
    const wxRect fitted = FrameRectIn(workArea, wanted);
    if (fitted.GetSize() == wanted) {
        frame->Center();  // as it always was where it fits
    } else {
        content->ScrollOverControls();
        frame->SetSize(fitted);
    }
}

}  // namespace frame
