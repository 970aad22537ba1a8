#include "frame/platform/LayoutScale.h"

#include <wx/bookctrl.h>
#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <cmath>

namespace frame {

int Scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

void ScaleChildren(wxWindow* root, double factor) {
    if (factor == 1.0) return;
    const bool isBook = dynamic_cast<wxBookCtrlBase*>(root) != nullptr;
    for (wxWindow* child : root->GetChildren()) {
        if (child->IsTopLevel()) continue;
        // The frame places its status bar and a book its pages.
        if (!isBook && !dynamic_cast<wxStatusBar*>(child)) {
            const wxRect r = child->GetRect();
            // A text that took its size from its font already has the size the larger font
            // needs; grown again, its background would cover the text below it.
            const auto* text = dynamic_cast<wxStaticText*>(child);
            const bool sizedByItsFont = text && !text->HasFlag(wxST_NO_AUTORESIZE);
            const wxSize size = sizedByItsFont
                                    ? r.GetSize()
                                    : wxSize(Scaled(r.width, factor), Scaled(r.height, factor));
            child->SetSize(Scaled(r.x, factor), Scaled(r.y, factor), size.x, size.y);
        }
        // A list lays out its own parts; only its columns follow.
        if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
            for (int c = 0; c < list->GetColumnCount(); ++c) {
                list->SetColumnWidth(c, Scaled(list->GetColumnWidth(c), factor));
            }
            continue;
        }
#if wxUSE_DATAVIEWCTRL  // the Windows build leaves it out: lists there are wxListCtrl
        if (auto* list = dynamic_cast<wxDataViewCtrl*>(child)) {
            for (unsigned c = 0; c < list->GetColumnCount(); ++c) {
                wxDataViewColumn* column = list->GetColumn(c);
                column->SetWidth(Scaled(column->GetWidth(), factor));
            }
            continue;
        }
#endif
        ScaleChildren(child, factor);
    }
}

}  // namespace frame
