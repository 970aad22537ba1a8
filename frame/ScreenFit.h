// A window larger than the screen: at a large text size the layout can outgrow the screen. The
// frame then takes the screen's work area and its content scrolls; where it fits, nothing changes.
#pragma once

#include <wx/scrolwin.h>

class wxFrame;

namespace frame {

// The frame's content. In a frame cut to the screen it scrolls over the room its controls cover;
// in a frame of its own size it never scrolls, whatever the system's borders leave of it, so that
// the window looks exactly as it always did.
class ScrollingContent : public wxScrolledWindow {
  public:
    ScrollingContent(wxWindow* frame, const wxString& name);

    // The frame was cut to the screen: scroll from now on.
    void ScrollOverControls() { scrolls_ = true; }

  protected:
    wxSize DoGetVirtualSize() const override;
    // Only a control the keyboard reaches is scrolled into view when it takes the focus: the
    // window that catches a key button's key takes it on a click and must not move the view,
    // nor a page that holds controls.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;

  private:
    bool scrolls_ = false;
};

// The frame's rectangle: `wanted` when the work area holds it, else as much of it as the work
// area holds, centred in it.
wxRect FrameRectIn(const wxRect& workArea, const wxSize& wanted);

// Gives `frame` the size `wanted` and centres it, on the work area of the display it is on, cut
// to that work area where it would not fit; then its `content` scrolls.
void PlaceOnScreen(wxFrame* frame, ScrollingContent* content, const wxSize& wanted);

}  // namespace frame
