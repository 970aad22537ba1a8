#include "frame/KeyTestPage.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "frame/KeyNames.h"
#include "frame/StatusTexts.h"
#include "keys/KeyEvent.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"

namespace frame {

namespace {

enum TestColumn { kTimeColumn, kKeystrokeColumn, kSentByColumn };

// Keys that still move the focus or the page after they are listed, so that the page can be
// left from the keyboard.
bool IsNavigationKey(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool control = event.GetModifiers() & wxMOD_CONTROL;
    return key == WXK_TAB || (control && (key == WXK_PAGEUP || key == WXK_PAGEDOWN));
}

bool IsPressKey(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    return event.GetModifiers() == 0 &&
           (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER);
}

}  // namespace

KeyTestPage::KeyTestPage(wxWindow* notebook, const wxColour& background)
    : wxPanel(notebook, wxID_ANY, wxPoint(4, 26), wxSize(1082, 470), wxSTATIC_BORDER, "TestPage") {
    SetBackgroundColour(background);
    new wxStaticText(this, wxID_ANY, wxGetTranslation(kTestHelpText), wxPoint(22, 14),
                     wxDefaultSize, 0, "TestHelp");
    fixedLayoutNotice_ =
        new wxStaticText(this, wxID_ANY, wxGetTranslation(kTestFixedLayoutText), wxPoint(22, 36),
                         wxDefaultSize, 0, "TestFixedLayoutNotice");
    fixedLayoutNotice_->SetFont(fixedLayoutNotice_->GetFont().Bold());
    fixedLayoutNotice_->Hide();
    // The list comes first: the page gives its first control the focus, and the board's keys
    // must not land on Clear.
    list_ = new wxListCtrl(this, wxID_ANY, wxPoint(22, 62), wxSize(1038, 392),
                           wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "TestList");
    list_->InsertColumn(kTimeColumn, _("Time"), wxLIST_FORMAT_LEFT, 100);
    list_->InsertColumn(kKeystrokeColumn, _("Keystroke"), wxLIST_FORMAT_LEFT, 160);
    list_->InsertColumn(kSentByColumn, _("Sent by"), wxLIST_FORMAT_LEFT, 750);
    clearButton_ = new wxButton(this, wxID_ANY, _("Clear"), wxPoint(985, 31), wxSize(75, 25), 0,
                                wxDefaultValidator, "TestClearButton");
    clearButton_->SetToolTip(_("Empty the list of key presses"));
    clearButton_->Bind(wxEVT_BUTTON, &KeyTestPage::ClearClick, this);
}

bool KeyTestPage::TakeKey(const wxKeyEvent& event, const model::ConfigImage& image) {
    // Every press is listed, repeats included: an encoder turned fast sends one keystroke many
    // times in a row, and the toolkit's repeat flag is not reliable here.
    ListKeyPress(event, wxDateTime::UNow().Format("%H:%M:%S.%l"), image);
    // Space or Enter on a focused Clear is a keyboard user pressing it; anywhere else the key
    // only shows up in the list.
    const bool pressesClear = wxWindow::FindFocus() == clearButton_ && IsPressKey(event);
    return !IsNavigationKey(event) && !pressesClear;
}

void KeyTestPage::ListKeyPress(const wxKeyEvent& event, const wxString& now,
                               const model::ConfigImage& image) {
    if (keys::IsModifierAlone(event)) return;
    const int virtualKey = keys::VirtualKeyOfEvent(event);
    const uint8_t modifier = keys::ModifierByteOfEvent(event);
    const uint8_t usage = keys::UsageIdOfKeyCode(virtualKey);

    wxString label = KeystrokeLabel(modifier, usage).Strip(wxString::leading);
    wxString sentBy;
    if (usage == 0) {
        label = wxString::Format(_("key %d without a keystroke"), virtualKey);
        sentBy = _("not assigned");
    } else if (!model::FixedLayoutInUse(image)) {
        for (const int slot : model::SlotsSending(image, modifier, usage)) {
            if (!sentBy.empty()) sentBy += "; ";
            sentBy += wxString::FromUTF8(SlotName(slot));
        }
        if (sentBy.empty()) sentBy = _("not assigned");
    }

    const long row = list_->InsertItem(0, now);
    list_->SetItem(row, kKeystrokeColumn, label);
    list_->SetItem(row, kSentByColumn, sentBy);
    while (list_->GetItemCount() > kEntriesKept) list_->DeleteItem(list_->GetItemCount() - 1);
}

void KeyTestPage::ShowFixedLayoutNotice(bool fixed) {
    if (fixedLayoutNotice_->IsShown() != fixed) fixedLayoutNotice_->Show(fixed);
}

void KeyTestPage::FocusList() {
    list_->SetFocus();
}

void KeyTestPage::ClearClick(wxCommandEvent&) {
    list_->DeleteAllItems();
    // The board's keystrokes go to the list, not to the button that was just pressed.
    FocusList();
}

}  // namespace frame
