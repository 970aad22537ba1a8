// Window lifecycle: construction, event routing, first activation, closing.
#include "frame/ZUV_IrudFrm.h"

#include "file/FileNames.h"
#include "frame/ControlSetters.h"
#include "frame/ControlTables.h"
#include "frame/GtkPlatform.h"

#include <utility>

using namespace frame;

ZUV_IrudFrm::ZUV_IrudFrm(std::unique_ptr<board::HidPlatform> platform, wxWindow* parent,
                         wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style),
      // Outcomes come from the board thread; the window shows them on its own.
      boards(std::move(platform), [this](board::BoardOutcome outcome) {
          CallAfter([this, outcome = std::move(outcome)] { OnBoardOutcome(outcome); });
      }) {
    promptForPath = [](wxFileDialog& dialog) -> std::optional<wxString> {
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.GetPath();
    };
    CreateGUIControls();
    // Key presses for a waiting key button arrive here; it takes the focus on a key click.
    keyCatcher =
        new wxWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxWANTS_CHARS, "KeyCatcher");
    waitingNotice_ = new wxTimer(this, wxWindow::NewControlId());
    BindEvents();
}

ZUV_IrudFrm::~ZUV_IrudFrm() {
    // No outcome may reach a window that is gone.
    boards.Stop(board::BoardWorker::kStopWait);
    delete WxTimer1;
    delete waitingNotice_;
}

void ZUV_IrudFrm::BindEvents() {
    Bind(wxEVT_CLOSE_WINDOW, &ZUV_IrudFrm::OnClose, this);
    Bind(wxEVT_ACTIVATE, &ZUV_IrudFrm::ZUV_IrudFrmActivate, this);
    for (wxWindow* target : {static_cast<wxWindow*>(this), keyCatcher}) {
        target->Bind(wxEVT_KEY_DOWN, &ZUV_IrudFrm::OnKeyDown, this);
        target->Bind(wxEVT_KEY_UP, &ZUV_IrudFrm::OnKeyUp, this);
    }
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton71Click, this, ID_WXBUTTON71);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton4Click, this, ID_WXBUTTON4);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton2Click, this, ID_WXBUTTON2);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton6Click, this, ID_WXBUTTON6);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton1Click, this, ID_WXBUTTON1);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton3Click, this, ID_WXBUTTON3);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton5Click, this, ID_WXBUTTON5);
    Bind(wxEVT_CHOICE, &ZUV_IrudFrm::SelectionSelected, this, ID_SELECTION);
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::WxTimer1Timer0, this, ID_WXTIMER1);
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::OnWaitingNotice, this, waitingNotice_->GetId());
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit1Updated, this, ID_WXEDIT1);
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit2Updated, this, ID_WXEDIT2);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &ZUV_IrudFrm::Notebook1PageChanged, this, ID_NOTEBOOK1);
    for (const ChannelRowControls& row : ChannelRows()) {
        Bind(wxEVT_CHOICE, &ZUV_IrudFrm::FunctionChoiceSelected, this, row.function.id);
        Bind(wxEVT_CHOICE, &ZUV_IrudFrm::ReductionChoiceSelected, this, row.reduction.id);
        Bind(wxEVT_CHECKBOX, &ZUV_IrudFrm::FlagCheckBoxClick, this, row.phaseB.id);
        Bind(wxEVT_CHECKBOX, &ZUV_IrudFrm::FlagCheckBoxClick, this, row.overrun.id);
    }
    for (const KeyButtonControl& key : KeyButtons()) {
        Bind(wxEVT_BUTTON, &ZUV_IrudFrm::KeyButtonClick, this, key.id);
    }
}

void ZUV_IrudFrm::ZUV_IrudFrmActivate(wxActivateEvent& event) {
    event.Skip();
    if (InitFlag) return;
    InitFlag = true;
    StartBoardOperation([](board::BoardLink& link) { return link.FirstActivation(); },
                        [this](const board::BoardOutcome& outcome) {
                            if (outcome.boardPresent) {
                                WxTimer1->Start(pollIntervalMs, wxTIMER_CONTINUOUS);
                                return;
                            }
                            WxStaticText6->SetLabel("-.-.-.-");
                            // Show the timing defaults the image now holds, so window and image
                            // agree.
                            WxEdit1->ChangeValue(wxString::Format(
                                "%u", unsigned{image.Configuration[model::kLengthByte]}));
                            WxEdit2->ChangeValue(wxString::Format(
                                "%u", unsigned{image.Configuration[model::kPauseByte]}));
                        });
}

bool ZUV_IrudFrm::StartBoardOperation(board::BoardWorker::Operation operation, AfterOutcome then) {
    if (boardBusy_ || !boards.Start(std::move(operation))) return false;
    boardBusy_ = true;
    afterOutcome_ = std::move(then);
    // The controls stay as they are unless the board is slow: a quick poll must not flicker.
    waitingNotice_->StartOnce(waitingNoticeMs);
    return true;
}

void ZUV_IrudFrm::OnBoardOutcome(const board::BoardOutcome& outcome) {
    // An outcome queued before the board thread was stopped may still arrive while closing.
    if (closing_) return;
    if (dialogsOpen_ > 0) {
        heldOutcome_ = outcome;
        return;
    }
    waitingNotice_->Stop();
    boardBusy_ = false;
    EnableBoardControls(true);
    ShowBoardOutcome(outcome);
    if (AfterOutcome then = std::exchange(afterOutcome_, {})) then(outcome);
}

ZUV_IrudFrm::DialogScope::DialogScope(ZUV_IrudFrm& frame) : frame_(frame) {
    if (frame_.dialogsOpen_++ > 0 || !frame_.WxTimer1->IsRunning()) return;
    frame_.WxTimer1->Stop();
    frame_.pollPaused_ = true;
}

ZUV_IrudFrm::DialogScope::~DialogScope() {
    if (--frame_.dialogsOpen_ > 0) return;
    if (std::exchange(frame_.pollPaused_, false)) {
        frame_.WxTimer1->Start(frame_.pollIntervalMs, wxTIMER_CONTINUOUS);
    }
    if (frame_.heldOutcome_) frame_.OnBoardOutcome(*std::exchange(frame_.heldOutcome_, {}));
}

void ZUV_IrudFrm::OnWaitingNotice(wxTimerEvent&) {
    if (!boardBusy_) return;
    ShowStatus(" Waiting for the board ...");
    EnableBoardControls(false);
}

void ZUV_IrudFrm::EnableBoardControls(bool enable) {
    WxButton5->Enable(enable);
    Selection->Enable(enable);
    // "Get" and "Put" also need a board; the outcome enables them when there is one.
    if (!enable) {
        WxButton3->Enable(false);
        WxButton1->Enable(false);
    }
}

void ZUV_IrudFrm::ShowBoardOutcome(const board::BoardOutcome& outcome) {
    if (outcome.entries) {
        Selection->Clear();
        for (const std::wstring& serial : *outcome.entries) Selection->Append(wxString(serial));
    }
    shownSelection_ = outcome.selected;
    SelectIfChanged(Selection, outcome.selected);
    WxButton3->Enable(outcome.boardPresent);
    WxButton1->Enable(outcome.boardPresent);
    lastSerial_ = outcome.serial;
    if (board::ApplyToImage(outcome, image)) UpdateButtons();
    if (!outcome.status.empty()) ShowStatus(wxString::FromUTF8(outcome.status));
}

void ZUV_IrudFrm::WxButton5Click(wxCommandEvent&) {
    StartBoardOperation([](board::BoardLink& link) { return link.Enumerate(); });
}

void ZUV_IrudFrm::SelectionSelected(wxCommandEvent&) {
    const int entry = Selection->GetSelection();
    if (!StartBoardOperation(
            [entry](board::BoardLink& link) { return link.SelectionSelected(entry); })) {
        // Nothing changed: the choice goes on showing the current board.
        SelectIfChanged(Selection, shownSelection_);
    }
}

void ZUV_IrudFrm::WxButton3Click(wxCommandEvent&) {
    StartBoardOperation([](board::BoardLink& link) { return link.Get(); });
}

void ZUV_IrudFrm::WxButton1Click(wxCommandEvent&) {
    StartBoardOperation([written = image](board::BoardLink& link) { return link.Put(written); });
}

void ZUV_IrudFrm::WxTimer1Timer0(wxTimerEvent&) {
    // A tick that falls due while the board is busy is skipped, never queued.
    StartBoardOperation([](board::BoardLink& link) { return link.TimerTick(); });
}

void ZUV_IrudFrm::Shutdown() {
    if (std::exchange(closing_, true)) return;
    // The window goes at once; a board that hangs is waited for a moment at most, then left to
    // the operating system.
    Hide();
    WxTimer1->Stop();
    waitingNotice_->Stop();
    boards.Stop(board::BoardWorker::kStopWait);
    if (WxOpenFileDialog1) WxOpenFileDialog1->Destroy();
    if (WxSaveFileDialog1) WxSaveFileDialog1->Destroy();
    WxOpenFileDialog1 = WxSaveFileDialog1 = nullptr;
    delete WxTimer1;
    WxTimer1 = nullptr;
    Destroy();
}

void ZUV_IrudFrm::OnClose(wxCloseEvent&) {
    Shutdown();
}

void ZUV_IrudFrm::WxButton4Click(wxCommandEvent&) {
    Shutdown();
}

void ZUV_IrudFrm::Notebook1PageChanged(wxBookCtrlEvent& event) {
    event.Skip();
}

void ZUV_IrudFrm::EnableButtons() {
    for (wxButton* button : keyButtons) button->Enable(true);
}

void ZUV_IrudFrm::DisableButtons() {
    for (wxButton* button : keyButtons) button->Enable(false);
}

void ZUV_IrudFrm::ShowStatus(const wxString& text) {
    WxStatusBar1->SetStatusText(text, 0);
    ExposeStatusText(WxStatusBar1, text);
}

wxString ZUV_IrudFrm::StatusText() const {
    return WxStatusBar1->GetStatusText(0);
}

wxString ZUV_IrudFrm::ProposedFileName() const {
    return wxString::FromUTF8(file::ProposedFileName(lastSerial_));
}
