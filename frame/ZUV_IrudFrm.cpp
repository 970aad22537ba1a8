// Window lifecycle: construction, event routing, first activation, the status bar, closing.
#include "frame/ZUV_IrudFrm.h"

#include <wx/listctrl.h>

#include "file/Backups.h"
#include "frame/ControlTables.h"
#include "frame/KeyboardLayout.h"
#include "frame/Toolkit.h"

#include <utility>

using namespace frame;

ZUV_IrudFrm::ZUV_IrudFrm(std::unique_ptr<board::HidPlatform> platform, wxWindow* parent,
                         wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style),
      // Outcomes come from the board thread; the window shows them on its own.
      boards(
          std::move(platform), [this](std::function<void()> call) { CallAfter(std::move(call)); },
          [this](BoardRequest request, const board::BoardOutcome& outcome) {
              OnBoardReport(request, outcome);
          },
          // A write never destroys the only copy of what the board held.
          [](const std::wstring& serial, const model::ConfigImage& current) {
              const auto root = file::DefaultBackupRoot();
              return root &&
                     file::BackupStore(*root).Keep(serial, current) != file::BackupResult::Failed;
          }) {
    promptForPath = [](wxFileDialog& dialog) -> std::optional<wxString> {
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.GetPath();
    };
    CreateGUIControls();
    NameChannelControls();
    // Key presses for a waiting key button arrive here; it takes the focus on a key click.
    keyCatcher = new wxWindow(clientPanel, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxWANTS_CHARS,
                              "KeyCatcher");
    // Only a key button's click gives it the focus; Tab never stops on a window nobody sees.
    keyCatcher->DisableFocusFromKeyboard();
    waitingNotice_ = new wxTimer(this, wxWindow::NewControlId());
    writeWaitLimit_ = new wxTimer(this, wxWindow::NewControlId());
    BindEvents();
}

ZUV_IrudFrm::~ZUV_IrudFrm() {
    // No outcome may reach a window that is gone.
    boards.Stop(board::BoardWorker::kStopWait);
    frame::WatchKeyboardLayout(nullptr);
    delete WxTimer1;
    delete waitingNotice_;
    delete writeWaitLimit_;
}

void ZUV_IrudFrm::BindEvents() {
    Bind(wxEVT_CLOSE_WINDOW, &ZUV_IrudFrm::OnClose, this);
    Bind(wxEVT_ACTIVATE, &ZUV_IrudFrm::ZUV_IrudFrmActivate, this);
    for (wxWindow* target : std::initializer_list<wxWindow*>{this, clientPanel, keyCatcher}) {
        target->Bind(wxEVT_KEY_DOWN, &ZUV_IrudFrm::OnKeyDown, this);
        target->Bind(wxEVT_KEY_UP, &ZUV_IrudFrm::OnKeyUp, this);
    }
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton71Click, this, ID_WXBUTTON71);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::UndoClick, this, wxID_UNDO);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::RedoClick, this, wxID_REDO);
    Bind(wxEVT_CHAR_HOOK, &ZUV_IrudFrm::OnCharHook, this);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton4Click, this, ID_WXBUTTON4);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton2Click, this, ID_WXBUTTON2);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton6Click, this, ID_WXBUTTON6);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton1Click, this, ID_WXBUTTON1);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton3Click, this, ID_WXBUTTON3);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton5Click, this, ID_WXBUTTON5);
    Bind(wxEVT_CHOICE, &ZUV_IrudFrm::SelectionSelected, this, ID_SELECTION);
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::WxTimer1Timer0, this, ID_WXTIMER1);
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::OnWaitingNotice, this, waitingNotice_->GetId());
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::OnWriteWaitLimit, this, writeWaitLimit_->GetId());
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit1Updated, this, ID_WXEDIT1);
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit2Updated, this, ID_WXEDIT2);
    for (const TimingField& field : kTimingFields) {
        (this->*field.edit)->Bind(wxEVT_KILL_FOCUS, &ZUV_IrudFrm::OnTimingFocusLost, this);
    }
    WxEdit1->GetParent()->Bind(wxEVT_PAINT, &ZUV_IrudFrm::PaintRefusedTimings, this);
    // Keys named by what they type follow a switch of the keyboard layout.
    frame::WatchKeyboardLayout([this] { CallAfter(&ZUV_IrudFrm::RenameLayoutKeys); });
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &ZUV_IrudFrm::Notebook1PageChanged, this, ID_NOTEBOOK1);
    sheetPage->PrintButton()->Bind(wxEVT_BUTTON, &ZUV_IrudFrm::SheetPrintClick, this);
    sheetPage->ExportButton()->Bind(wxEVT_BUTTON, &ZUV_IrudFrm::SheetExportClick, this);
    for (const ChannelRowControls& row : ChannelRows()) {
        Bind(wxEVT_CHOICE, &ZUV_IrudFrm::FunctionChoiceSelected, this, row.function.id);
        Bind(wxEVT_CHOICE, &ZUV_IrudFrm::ReductionChoiceSelected, this, row.reduction.id);
        Bind(wxEVT_CHECKBOX, &ZUV_IrudFrm::FlagCheckBoxClick, this, row.phaseB.id);
        Bind(wxEVT_CHECKBOX, &ZUV_IrudFrm::FlagCheckBoxClick, this, row.overrun.id);
    }
    for (const KeyButtonControl& key : KeyButtons()) {
        Bind(wxEVT_BUTTON, &ZUV_IrudFrm::KeyButtonClick, this, key.id);
        Bind(wxEVT_CONTEXT_MENU, &ZUV_IrudFrm::KeyButtonMenu, this, key.id);
    }
}

void ZUV_IrudFrm::ZUV_IrudFrmActivate(wxActivateEvent& event) {
    event.Skip();
    if (InitFlag) return;
    InitFlag = true;
    AskBoard([](board::BoardSession& session) { session.Ask(BoardRequest::Start); });
}

void ZUV_IrudFrm::Shutdown() {
    if (std::exchange(closing_, true)) return;
    // The window goes at once; a board that hangs is waited for a moment at most, then left to
    // the operating system.
    Hide();
    WxTimer1->Stop();
    waitingNotice_->Stop();
    writeWaitLimit_->Stop();
    boards.Stop(board::BoardWorker::kStopWait);
    if (WxOpenFileDialog1) WxOpenFileDialog1->Destroy();
    if (WxSaveFileDialog1) WxSaveFileDialog1->Destroy();
    WxOpenFileDialog1 = WxSaveFileDialog1 = nullptr;
    delete WxTimer1;
    WxTimer1 = nullptr;
    Destroy();
}

void ZUV_IrudFrm::OnClose(wxCloseEvent& event) {
    if (closing_ || !event.CanVeto()) {
        Shutdown();
        return;
    }
    event.Veto();
    Quit();
}

void ZUV_IrudFrm::WxButton4Click(wxCommandEvent&) {
    Quit();
}

void ZUV_IrudFrm::Notebook1PageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // On the test page key presses are listed, never captured: a wait started before ends here.
    if (TestPageShown()) {
        CancelWaiting();
        testPage->FocusList();
    }
}

bool ZUV_IrudFrm::TestPageShown() const {
    return testPage != nullptr && Notebook1->GetCurrentPage() == testPage;
}

bool ZUV_IrudFrm::TakeTestKey(const wxKeyEvent& event) {
    return TestPageShown() && testPage->TakeKey(event, image);
}

void ZUV_IrudFrm::ShowStatus(const wxString& text, bool failure) {
    failureShown_ = failure;
    if (failure) failureText_ = text;
    PutStatusText(text);
}

void ZUV_IrudFrm::PutStatusText(const wxString& text) {
    WxStatusBar1->SetStatusText(text, 0);
    ExposeStatusText(WxStatusBar1, text);
}

wxString ZUV_IrudFrm::StatusText() const {
    return WxStatusBar1->GetStatusText(0);
}
