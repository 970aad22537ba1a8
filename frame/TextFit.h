// Texts longer than the ones the fixed layout was drawn for, as a translation's may be: each
// control whose text needs more room than it has grows to the width it needs, and everything
// right of it on its page moves right as much (what spans that place, as a column's box, grows
// with it). Columns stay columns, and no text is cut or covers another. In English, for which
// the layout was drawn, nothing moves.
#pragma once

class wxBookCtrlBase;
class wxStaticText;
class wxWindow;

namespace frame {

// Grows and moves the controls below `parent` so that every text fits; a book grows as wide as
// its widest page needs. Returns how much wider `parent`'s content became.
int GrowToFitTexts(wxWindow* parent);

// A help line longer than `room` (from where it starts) takes as many lines as it needs, each at
// most `wrapAt` wide; what lies below it moves down as far, and `filler`, the page's list or
// view below it, gets shorter by as much. A line that fits stays as it is.
void WrapToFit(wxStaticText* text, int room, int wrapAt, wxWindow* filler);

// Keeps `line`, a text drawn in the free strip right of `book`'s tabs, clear of longer tab titles:
// it starts where the tabs end, its right edge where it was.
void KeepRightOfTabs(wxWindow* line, wxBookCtrlBase* book);

}  // namespace frame
