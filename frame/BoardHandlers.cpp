// The window's side of the boards: operations start here and run on the board thread; their
// outcomes come back here and are shown. "Enumerate", the board choice, "Get", "Put", the poll.
#include "board/StatusTexts.h"
#include "frame/ControlSetters.h"
#include "frame/ZUV_IrudFrm.h"

#include <utility>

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
    ShowStatus(board::kWaitingForBoard);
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
    if (board::ApplyToImage(outcome, image)) {
        UpdateButtons();
        NoteChange("read from board " + wxString(outcome.serial).utf8_string());
        MarkUnchanged();
    } else if (outcome.timingDefaults) {
        recorded_ = image;  // the history starts from the defaults, as a new window shows them
    }
    if (outcome.status == board::kDownloadComplete) MarkUnchanged();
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
