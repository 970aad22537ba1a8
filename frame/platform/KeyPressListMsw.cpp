/*
 * Keeps the key presses in a report-mode wxListCtrl, newest at row 0, so the last row is the
 * oldest. The constructor stores the control as a plain wxWindow, and the other methods get its
 * real type back through ListOf.
 */
#include <wx/intl.h>
#include <wx/listctrl.h>

#include "frame/platform/KeyPressList.h"
#include "texts/Translate.h"

namespace frame {

namespace {

wxListCtrl* ListOf(wxWindow* control) {
    // Unchecked cast: it holds because the constructor puts nothing but a wxListCtrl in control_.
    return static_cast<wxListCtrl*>(control);
}

}  // namespace

KeyPressList::KeyPressList(wxWindow* parent, const wxPoint& position, const wxSize& size) {
    auto* list = new wxListCtrl(parent, wxID_ANY, position, size, wxLC_REPORT | wxLC_SINGLE_SEL,
                                wxDefaultValidator, "TestList");
    int index = 0;
    // Columns go in by table order, so their indexes match Column's values: "Sent by" gets 2,
    // which is kSentByColumn.
    for (const KeyPressColumn& column : kKeyPressColumns) {
        list->InsertColumn(index++, texts::TrWx(column.heading), wxLIST_FORMAT_LEFT, column.width);
    }
    control_ = list;
}

void KeyPressList::AddOnTop(const wxString& time, const wxString& keystroke,
                            const wxString& sentBy) {
    wxListCtrl* list = ListOf(control_);
    // The inserted text fills column 0, the time; the other two cells need the new row's index.
    const long row = list->InsertItem(0, time);
    list->SetItem(row, kKeystrokeColumn, keystroke);
    list->SetItem(row, kSentByColumn, sentBy);
}

void KeyPressList::RemoveLast() {
    ListOf(control_)->DeleteItem(Rows() - 1);
}

void KeyPressList::Clear() {
    ListOf(control_)->DeleteAllItems();
}

int KeyPressList::Rows() const {
    return ListOf(control_)->GetItemCount();
}

wxString KeyPressList::Cell(int row, Column column) const {
    return ListOf(control_)->GetItemText(row, column);
}

}  // namespace frame
