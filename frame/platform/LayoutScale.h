// The fixed layout was drawn for an 8-point dialog font at 96 dots per inch. When the user's text
// is larger (the desktop's text scaling, a larger desktop font, a scaled display on Windows),
// every position and size grows by the same factor, so that no text is cut.
#pragma once

class wxWindow;

namespace frame {

struct TextScale {
    double layout = 1.0;  // positions and sizes
    double font = 1.0;    // point sizes the toolkit does not already scale with the resolution
};

// `value` of the layout at `factor`; exact at 1.0.
int Scaled(int value, double factor);

// Moves and sizes every control below `root` by `factor` (pages stay where their book puts
// them; a text sized by its font keeps that size), and widens list columns alike. At 1.0
// nothing changes.
void ScaleChildren(wxWindow* root, double factor);

}  // namespace frame
