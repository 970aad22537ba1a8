/*
 * Keeps the key presses in a wxDataViewListCtrl, newest at row 0, so the last row is the oldest.
 * Rows go in whole, as one value per column, and ListOf recovers the control's type from the
 * stored wxWindow.
 */
#include <wx/dataview.h>
#include <wx/intl.h>

#include "frame/platform/KeyPressList.h"
#include "texts/Translate.h"

namespace frame {

namespace {

wxDataViewListCtrl* ListOf(wxWindow* control) {
    return static_cast<wxDataViewListCtrl*>(control);
}

}  // namespace

KeyPressList::KeyPressList(wxWindow* parent, const wxPoint& position, const wxSize& size) {
    auto* list =
        new wxDataViewListCtrl(parent, wxID_ANY, position, size, wxDV_SINGLE, wxDefaultValidator);
    // Set separately, as this control's constructor takes no window name.
    list->SetName("TestList");
    for (const KeyPressColumn& column : kKeyPressColumns) {
        // Appending in table order makes the column indexes match Column's values; inert cells
        // cannot be edited by the user.
        list->AppendTextColumn(texts::TrWx(column.heading), wxDATAVIEW_CELL_INERT, column.width,
                               wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    }
    control_ = list;
}

void KeyPressList::AddOnTop(const wxString& time, const wxString& keystroke,
                            const wxString& sentBy) {
    wxVector<wxVariant> cells;
    // The order must be Column's, with one value for each column made in the constructor.
    for (const wxString& text : {time, keystroke, sentBy}) cells.push_back(wxVariant(text));
    ListOf(control_)->InsertItem(0, cells);
}

void KeyPressList::RemoveLast() {
    // Rows count from 0 at the top: with 5 rows, this deletes row 4.
    ListOf(control_)->DeleteItem(Rows() - 1);
}

void KeyPressList::Clear() {
    ListOf(control_)->DeleteAllItems();
}

int KeyPressList::Rows() const {
    return ListOf(control_)->GetItemCount();
}

wxString KeyPressList::Cell(int row, Column column) const {
    return ListOf(control_)->GetTextValue(row, column);
}

}  // namespace frame
