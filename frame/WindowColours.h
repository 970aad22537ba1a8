// The colours the window paints itself. A dark theme draws light text, which would vanish on the
// window's own light backgrounds: under a dark theme each has a dark counterpart that means the
// same, so that the theme's text reads on all of them.
#pragma once

#include <wx/colour.h>

namespace frame {

struct WindowColours {
    wxColour frame;        // behind the top bar
    wxColour notebook;     // behind the page tabs
    wxColour page;         // behind both pages
    wxColour waiting;      // a key button waiting for a key
    wxColour fixedLayout;  // the layout toggle while the board's fixed key layout is in use
    // The label of a key button whose keystroke another slot sends too, on the theme's button
    // and on the waiting colour.
    wxColour sameKeystroke;
    wxColour sameKeystrokeWaiting;
    wxColour refusedValue;  // the frame around a field whose typed text is not stored
};

// The colours for the theme in use: the window's own under a light theme, their dark
// counterparts under a dark one.
const WindowColours& ThemeColours();

}  // namespace frame
