// Setting a control to the value it already shows still costs a toolkit round trip (on GTK a
// scan of every signal to block the change notification); these skip that case.
#pragma once

#include <wx/checkbox.h>
#include <wx/choice.h>

inline void SelectIfChanged(wxChoice* choice, int index) {
    if (choice->GetSelection() != index) choice->SetSelection(index);
}

inline void CheckIfChanged(wxCheckBox* box, bool on) {
    if (box->GetValue() != on) box->SetValue(on);
}
