// The live test page: the board types its keystrokes like a keyboard, so while the page is shown
// every key press that reaches the window is listed, newest first, with the channels and events
// whose slots send it. Turning a knob then shows which input fired.
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/listctrl.h>

#include "frame/KeyNames.h"
#include "frame/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"
#include "keys/KeyEvent.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"

using namespace frame;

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

bool ZUV_IrudFrm::TestPageShown() const {
    return testPage != nullptr && Notebook1->GetCurrentPage() == testPage;
}

bool ZUV_IrudFrm::TakeTestKey(wxKeyEvent& event) {
    if (!TestPageShown()) return false;
    // Every press is listed, repeats included: an encoder turned fast sends one keystroke many
    // times in a row, and the toolkit's repeat flag is not reliable here.
    ListKeyPress(event, wxDateTime::UNow().Format("%H:%M:%S.%l"));
    // Space or Enter on a focused Clear is a keyboard user pressing it; anywhere else the key
    // only shows up in the list.
    const bool pressesClear = wxWindow::FindFocus() == testClearButton && IsPressKey(event);
    return !IsNavigationKey(event) && !pressesClear;
}

void ZUV_IrudFrm::ListKeyPress(const wxKeyEvent& event, const wxString& now) {
    if (keys::IsModifierAlone(event)) return;
    const int virtualKey = keys::VirtualKeyOfEvent(event);
    const uint8_t modifier = keys::ModifierByteOfEvent(event);
    const uint8_t usage = keys::UsageIdOfKeyCode(virtualKey);

    wxString label = KeyButtonLabel(modifier, keys::UsageName(usage)).Strip(wxString::leading);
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

    const long row = testList->InsertItem(0, now);
    testList->SetItem(row, kKeystrokeColumn, label);
    testList->SetItem(row, kSentByColumn, sentBy);
    while (testList->GetItemCount() > kTestEntriesKept) {
        testList->DeleteItem(testList->GetItemCount() - 1);
    }
}

void ZUV_IrudFrm::TestClearClick(wxCommandEvent&) {
    testList->DeleteAllItems();
    // The board's keystrokes go to the list, not to the button that was just pressed.
    testList->SetFocus();
}

void ZUV_IrudFrm::ShowTestLayoutNotice() {
    if (testFixedLayoutNotice == nullptr) return;
    const bool fixed = model::FixedLayoutInUse(image);
    if (testFixedLayoutNotice->IsShown() != fixed) testFixedLayoutNotice->Show(fixed);
}

void ZUV_IrudFrm::CreateTestPage() {
    testPage = new wxPanel(Notebook1, wxID_ANY, wxPoint(4, 26), wxSize(1082, 470), wxSTATIC_BORDER,
                           "TestPage");
    testPage->SetBackgroundColour(ThemeColours().page);
    Notebook1->AddPage(testPage, _("Test"));

    new wxStaticText(testPage, wxID_ANY, wxGetTranslation(kTestHelpText), wxPoint(22, 14),
                     wxDefaultSize, 0, "TestHelp");
    testFixedLayoutNotice =
        new wxStaticText(testPage, wxID_ANY, wxGetTranslation(kTestFixedLayoutText),
                         wxPoint(22, 36), wxDefaultSize, 0, "TestFixedLayoutNotice");
    testFixedLayoutNotice->SetFont(testFixedLayoutNotice->GetFont().Bold());
    testFixedLayoutNotice->Hide();
    // The list comes first: the page gives its first control the focus, and the board's keys
    // must not land on Clear.
    testList = new wxListCtrl(testPage, wxID_ANY, wxPoint(22, 62), wxSize(1038, 392),
                              wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "TestList");
    testList->InsertColumn(kTimeColumn, _("Time"), wxLIST_FORMAT_LEFT, 100);
    testList->InsertColumn(kKeystrokeColumn, _("Keystroke"), wxLIST_FORMAT_LEFT, 160);
    testList->InsertColumn(kSentByColumn, _("Sent by"), wxLIST_FORMAT_LEFT, 750);
    testClearButton = new wxButton(testPage, wxID_ANY, _("Clear"), wxPoint(985, 31), wxSize(75, 25),
                                   0, wxDefaultValidator, "TestClearButton");
    testClearButton->SetToolTip(_("Empty the list of key presses"));
    testClearButton->Bind(wxEVT_BUTTON, &ZUV_IrudFrm::TestClearClick, this);
}
