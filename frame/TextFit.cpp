#include "frame/TextFit.h"

#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "frame/platform/Toolkit.h"
#include "texts/UserLanguage.h"

namespace frame {

namespace {

// Between a text that grew and what follows it on its line, and inside a group box's frame.
constexpr int kGap = 4;
// Each round moves something right; a layout settles in a few. The bound only ends a loop that
// would never settle.
constexpr int kMostRounds = 200;

bool IsBook(const wxWindow* window) {
    return dynamic_cast<const wxBookCtrlBase*>(window) != nullptr;
}

bool IsContainer(const wxWindow* window) {
    return (IsBook(window) || dynamic_cast<const wxPanel*>(window)) &&
           !window->GetChildren().empty();
}

// A text that takes its size from its text: it never needs to grow, but may reach into what
// follows it.
bool SizedByItsText(const wxWindow* window) {
    const auto* text = dynamic_cast<const wxStaticText*>(window);
    return text && !text->HasFlag(wxST_NO_AUTORESIZE);
}

bool IsFrameOnly(const wxWindow* window) {
    return dynamic_cast<const wxStaticBox*>(window) || dynamic_cast<const wxStaticLine*>(window);
}

std::vector<wxWindow*> Placed(wxWindow* parent) {
    std::vector<wxWindow*> placed;
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || dynamic_cast<wxStatusBar*>(child)) continue;
        placed.push_back(child);
    }
    return placed;
}

int ContentRight(wxWindow* parent) {
    int right = 0;
    for (wxWindow* child : Placed(parent)) right = std::max(right, child->GetRect().GetRight());
    return right;
}

// Opens `width` pixels at `at`: what starts there or further right moves right; what spans it
// and frames or holds others (a group box, a page, the book) grows, and so does `needing`, the
// control that needs the room. Other controls that span it keep their size and place.
void InsertSpace(wxWindow* parent, int at, int width, const wxWindow* needing) {
    for (wxWindow* child : Placed(parent)) {
        const wxRect r = child->GetRect();
        if (r.x >= at) {
            child->Move(r.x + width, r.y);
        } else if (r.GetRight() + 1 >= at &&
                   (child == needing || dynamic_cast<wxStaticBox*>(child) || IsContainer(child))) {
            child->SetSize(r.width + width, r.height);
        }
    }
}

// The first place where a control's text does not fit: a control narrower than its text, a
// text that reaches into the control after it, or one that reaches out of the group box it was
// drawn in. Returns false when every text fits.
struct Shortfall {
    int at = 0;
    int width = 0;
    const wxWindow* needing = nullptr;
};

// Two controls side by side on one line: each one's middle lies within the other's height. Rows
// that touch at a large text size are not on one line.
bool OnOneLine(const wxRect& a, const wxRect& b) {
    const auto within = [](const wxRect& r, int y) { return y >= r.y && y <= r.GetBottom(); };
    return within(a, b.y + b.height / 2) || within(b, a.y + a.height / 2);
}

// A control drawn inside a group box, and how far inside its right edge it was drawn.
struct InBox {
    wxWindow* control;
    wxWindow* box;
    int margin;
};

// How far a text sized by its text reaches into the control after it on its line (less than 0:
// how far it stays clear of it); nothing when no control follows it that closely.
std::optional<int> Reach(const wxWindow* text, const wxWindow* next) {
    if (next == text || !text->IsShown() || !next->IsShown() || !SizedByItsText(text) ||
        IsFrameOnly(next)) {
        return std::nullopt;
    }
    const wxRect a = text->GetRect();
    const wxRect b = next->GetRect();
    const bool sideBySide = a.y <= b.GetBottom() && b.y <= a.GetBottom() && OnOneLine(a, b);
    if (b.x <= a.x || b.x > a.GetRight() + kGap || !sideBySide) return std::nullopt;
    return a.GetRight() + 1 - b.x;
}

bool FindShortfall(const std::vector<wxWindow*>& placed, const std::vector<InBox>& inBox,
                   Shortfall& found) {
    for (wxWindow* control : placed) {
        if (!control->IsShown() || IsContainer(control) || SizedByItsText(control)) continue;
        const wxRect r = control->GetRect();
        if (const int least = LeastWidthForText(control); least > r.width) {
            found = {r.GetRight() + 1, least - r.width, control};
            return true;
        }
    }
    // Only a text sized by its text draws past what it was given; other controls cut their text,
    // which their width settles.
    for (wxWindow* text : placed) {
        for (wxWindow* next : placed) {
            if (const std::optional<int> reach = Reach(text, next); reach && *reach > -kGap) {
                found = {next->GetRect().x, *reach + kGap, nullptr};
                return true;
            }
        }
    }
    for (const InBox& in : inBox) {
        const int inside = in.box->GetRect().GetRight() - in.margin;
        if (in.control->IsShown() && in.control->GetRect().GetRight() > inside) {
            // The box grows around what reaches out of it.
            found = {in.box->GetRect().GetRight(), in.control->GetRect().GetRight() - inside,
                     nullptr};
            return true;
        }
    }
    return false;
}

// The controls drawn inside a group box, each with its innermost box.
std::vector<InBox> InBoxes(const std::vector<wxWindow*>& placed) {
    std::vector<InBox> inBox;
    for (wxWindow* control : placed) {
        if (IsFrameOnly(control)) continue;
        wxWindow* innermost = nullptr;
        for (wxWindow* box : placed) {
            // Its start inside the box: its text may already reach out of it.
            if (!dynamic_cast<wxStaticBox*>(box) ||
                !box->GetRect().Contains(control->GetPosition())) {
                continue;
            }
            if (!innermost || innermost->GetRect().Contains(box->GetRect())) innermost = box;
        }
        if (innermost) {
            const int margin = innermost->GetRect().GetRight() - control->GetRect().GetRight();
            inBox.push_back({control, innermost, std::clamp(margin, 0, kGap)});
        }
    }
    return inBox;
}

}  // namespace

int GrowToFitTexts(wxWindow* parent) {
    // The layout was drawn for the English texts, at every text size.
    if (texts::LanguageInUse().empty()) return 0;
    const int before = ContentRight(parent);
    if (IsBook(parent)) {
        // The book lays out its pages: it grows as the widest page grew.
        int grown = 0;
        for (wxWindow* page : Placed(parent)) grown = std::max(grown, GrowToFitTexts(page));
        return grown;
    }
    const std::vector<wxWindow*> placed = Placed(parent);
    std::vector<int> widthAsDrawn;
    for (const wxWindow* child : placed) widthAsDrawn.push_back(child->GetSize().x);
    const auto inBox = InBoxes(placed);
    Shortfall shortfall;
    for (int round = 0; round < kMostRounds && FindShortfall(placed, inBox, shortfall); ++round) {
        InsertSpace(parent, shortfall.at, shortfall.width, shortfall.needing);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        wxWindow* child = placed[i];
        if (!IsContainer(child)) continue;
        // As wide as its content needs: what it grew by already around the controls beside it
        // counts towards that.
        const int needed = widthAsDrawn[i] + GrowToFitTexts(child);
        const wxRect r = child->GetRect();
        if (needed > r.width) child->SetSize(needed, r.height);
    }
    return std::max(0, ContentRight(parent) - before);
}

void WrapToFit(wxStaticText* text, int room, int wrapAt, wxWindow* filler) {
    const wxRect before = text->GetRect();
    if (before.width <= room || texts::LanguageInUse().empty()) return;
    text->Wrap(wrapAt);
    const int grown = text->GetSize().y - before.height;
    if (grown <= 0) return;
    for (wxWindow* sibling : Placed(text->GetParent())) {
        const wxRect r = sibling->GetRect();
        if (sibling == text || r.y < before.GetBottom()) continue;
        if (sibling == filler) {
            sibling->SetSize(r.x, r.y + grown, r.width, r.height - grown);
        } else {
            sibling->Move(r.x, r.y + grown);
        }
    }
}

void KeepRightOfTabs(wxWindow* line, wxBookCtrlBase* book) {
    if (texts::LanguageInUse().empty()) return;
    // A tab is its title and the toolkit's padding on either side, at most this much.
    const int padding = 2 * line->GetCharWidth() + kGap;
    int tabsEnd = book->GetPosition().x;
    for (size_t page = 0; page < book->GetPageCount(); ++page) {
        tabsEnd += line->GetTextExtent(book->GetPageText(page)).x + 2 * padding;
    }
    const wxRect r = line->GetRect();
    if (tabsEnd + kGap <= r.x) return;
    const int right = r.GetRight();
    line->SetSize(tabsEnd + kGap, r.y, right + 1 - tabsEnd - kGap, r.height);
}

}  // namespace frame
