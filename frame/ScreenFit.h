// A window larger than the screen: at a large text size the layout can outgrow the screen. The
// frame then takes the screen's work area and its content scrolls; where it fits, nothing changes.
#pragma once

#include <wx/scrolwin.h>

class wxFrame;

namespace frame {

// The frame's content: it scrolls over the room its controls cover once the frame is smaller
// than that, and shows no scroll bar while the frame holds it all.
class ScrollingContent : public wxScrolledWindow {
  public:
    ScrollingContent(wxWindow* frame, const wxString& name);

  protected:
    wxSize DoGetVirtualSize() const override;
    // Only a control the keyboard reaches is scrolled into view when it takes the focus: the
    // window that catches a key button's key takes it on a click and must not move the view.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;
};

// The frame's rectangle: `wanted` when the work area holds it, else as much of it as the work
// area holds, centred in it.
wxRect FrameRectIn(const wxRect& workArea, const wxSize& wanted);

// Gives `frame` the size `wanted` and centres it, on the work area of the display it is on, cut
// to that work area where it would not fit.
void PlaceOnScreen(wxFrame* frame, const wxSize& wanted);

}  // namespace frame
