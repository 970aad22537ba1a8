#include "tests/gui/CutTexts.h"

#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#else
#include "frame/platform/Toolkit.h"
#endif

namespace testsupport {

namespace {

// The two lines of a heading, each a text of its own, touch by a few pixels.
constexpr int kLinesTouching = 3;

std::string Described(wxWindow* control) {
    return control->GetName().utf8_string() + " \"" + control->GetLabel().utf8_string() + "\"";
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void CollectCutTexts(wxWindow* root, std::vector<std::string>& cut, bool withFields) {
    for (wxWindow* child : root->GetChildren()) {
        CollectCutTexts(child, cut, withFields);
        if (!child->IsShownOnScreen() || !dynamic_cast<wxControl*>(child)) continue;
        if (!withFields && dynamic_cast<wxTextCtrl*>(child)) continue;
#ifdef __WXGTK__
        auto* widget = static_cast<GtkWidget*>(child->GetHandle());
        GtkRequisition least{}, natural{};
        gtk_widget_get_preferred_size(widget, &least, &natural);
        GtkAllocation given{};
        gtk_widget_get_allocation(widget, &given);
        // A choice's natural width is its longest item's with its arrow and padding: any less
        // cuts that item ("Encoder + Push..."), however little.
        const bool cutShort = least.width > given.width || least.height > given.height;
        const bool squeezed = natural.width > given.width;
        if (cutShort || squeezed) {
            cut.push_back(Described(child) + " needs " + Size(least.width, least.height) + " (" +
                          std::to_string(natural.width) + " at ease), has " +
                          Size(given.width, given.height));
        }
#else
        const int least = frame::LeastWidthForText(child);
        if (least > child->GetSize().x) {
            cut.push_back(Described(child) + " needs " + std::to_string(least) + " wide, has " +
                          std::to_string(child->GetSize().x));
        }
#endif
    }
}

void CollectOverlaps(wxWindow* root, std::vector<std::string>& overlaps, int touching) {
    std::vector<wxWindow*> shown;
    for (wxWindow* child : root->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown()) continue;
        CollectOverlaps(child, overlaps, touching);
        // What frames or holds others: the book's free strip right of its tabs holds a text.
        if (dynamic_cast<wxStaticBox*>(child) || dynamic_cast<wxStaticLine*>(child) ||
            dynamic_cast<wxBookCtrlBase*>(child)) {
            continue;
        }
        shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const wxRect common = shown[i]->GetRect().Intersect(shown[j]->GetRect());
            if (common.width > touching && common.height > kLinesTouching) {
                overlaps.push_back(Described(shown[i]) + " and " + Described(shown[j]) + " share " +
                                   Size(common.width, common.height));
            }
        }
    }
}

}  // namespace testsupport
