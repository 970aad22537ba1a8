// The window's side of the boards: requests go to the board session, which runs them on the
// board thread; their outcomes come back here and are shown. "Enumerate", the board choice,
// "Get", "Put", the poll, and "Exit" waiting for a write.
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "board/StatusTexts.h"
#include "file/Backups.h"
#include "frame/ControlSetters.h"
#include "frame/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"

#include <utility>

using Source = model::ChangeTracker::Source;

void ZUV_IrudFrm::AskBoard(const std::function<void(board::BoardSession&)>& ask) {
    failureShown_ = false;  // the user acted: a failure text has had its say
    ask(boards);
    FollowBoardState(false);
}

void ZUV_IrudFrm::OnBoardReport(BoardRequest request, const board::BoardOutcome& outcome) {
    // An outcome posted before the board thread was stopped may still arrive while closing.
    if (closing_) return;
    ShowBoardOutcome(request, outcome);
    if (request == BoardRequest::Start) AfterFirstActivation(outcome);
    FollowBoardState(true);
    if (quitAfterWrite_ && !boards.Writing()) Quit();
}

void ZUV_IrudFrm::FollowBoardState(bool restart) {
    if (!boards.Busy()) {
        waitingNotice_->Stop();
        if (std::exchange(waitingShown_, false)) EnableBoardControls(true);
        return;
    }
    if (waitingShown_) {
        EnableBoardControls(false);  // an outcome shown meanwhile enabled "Get" and "Put"
    } else if (restart || !waitingNotice_->IsRunning()) {
        // The controls stay as they are unless the board is slow: a quick poll must not flicker.
        waitingNotice_->StartOnce(waitingNoticeMs);
    }
}

ZUV_IrudFrm::DialogScope::DialogScope(ZUV_IrudFrm& frame) : frame_(frame) {
    if (frame_.dialogsOpen_++ > 0) return;
    frame_.boards.Hold();
    if (!frame_.WxTimer1->IsRunning()) return;
    frame_.WxTimer1->Stop();
    frame_.pollPaused_ = true;
}

ZUV_IrudFrm::DialogScope::~DialogScope() {
    if (--frame_.dialogsOpen_ > 0) return;
    if (std::exchange(frame_.pollPaused_, false)) {
        frame_.WxTimer1->Start(frame_.pollIntervalMs, wxTIMER_CONTINUOUS);
    }
    frame_.boards.Release();
}

void ZUV_IrudFrm::OnWaitingNotice(wxTimerEvent&) {
    if (!boards.Busy() || waitingShown_) return;
    waitingShown_ = true;
    // Said over a failure too, which comes back if the operation (a slow poll) ends well.
    PutStatusText(board::kWaitingForBoard);
    EnableBoardControls(false);
}

void ZUV_IrudFrm::EnableBoardControls(bool enable) {
    WxButton5->Enable(enable);
    Selection->Enable(enable);
    // "Get" and "Put" also need a board.
    WxButton3->Enable(enable && boardShownPresent_);
    WxButton1->Enable(enable && boardShownPresent_);
}

Source ZUV_IrudFrm::BoardSource(Source::Kind kind, const std::wstring& serial) const {
    return {kind, wxString(serial).utf8_string(),
            wxDateTime::Now().Format("%H:%M:%S").utf8_string()};
}

void ZUV_IrudFrm::ShowBoardOutcome(BoardRequest request, const board::BoardOutcome& outcome) {
    // A board coming or going ends what a failure text had to say.
    if (outcome.entries || outcome.boardPresent != boardShownPresent_) failureShown_ = false;
    if (outcome.entries) {
        Selection->Clear();
        for (const std::wstring& serial : *outcome.entries) Selection->Append(wxString(serial));
    }
    SelectIfChanged(Selection, outcome.selected);
    boardShownPresent_ = outcome.boardPresent;
    WxButton3->Enable(outcome.boardPresent);
    WxButton1->Enable(outcome.boardPresent);
    lastSerial_ = outcome.serial;
    const model::ConfigImage before = image;
    if (board::ApplyToImage(outcome, image)) {
        backupOf_.reset();  // the window shows what a board holds now
        UpdateButtons();
        // The poll's read after a replug replaces the configuration, but does not count as kept.
        changes_.Replaced(before, image,
                          "read from board " + wxString(outcome.serial).utf8_string(),
                          BoardSource(Source::Kind::Read, outcome.serial),
                          request != BoardRequest::CheckPresence);
    }
    // What the board got is the copy taken at the click, whatever was edited meanwhile.
    if (outcome.written)
        changes_.Kept(*outcome.written, BoardSource(Source::Kind::Written, outcome.serial));
    ShowChangeState();
    const std::string text = board::StatusText(outcome);
    if (outcome.result == board::BoardResult::StillThere && failureShown_) {
        PutStatusText(failureText_);  // the failure stays readable
    } else if (!text.empty()) {
        ShowStatus(wxString::FromUTF8(text), board::IsFailure(outcome));
    }
}

void ZUV_IrudFrm::AfterFirstActivation(const board::BoardOutcome& outcome) {
    started_ = true;
    if (outcome.image) {
        WxTimer1->Start(pollIntervalMs, wxTIMER_CONTINUOUS);
        return;
    }
    if (outcome.boardPresent) {
        // The read failed: "Put" writes the image, so the window shows exactly what it holds.
        UpdateButtons();
        WxTimer1->Start(pollIntervalMs, wxTIMER_CONTINUOUS);
    } else {
        // No board: the rows stay empty, and the timing defaults the image now holds show.
        WxStaticText6->SetLabel("-.-.-.-");
        ShowTimings();
    }
    // Where the history begins, and what counts as kept.
    changes_.Start(image);
    ShowChangeState();
}

void ZUV_IrudFrm::WxButton5Click(wxCommandEvent&) {
    AskBoard([](board::BoardSession& session) { session.Ask(BoardRequest::Discover); });
}

void ZUV_IrudFrm::SelectionSelected(wxCommandEvent&) {
    AskBoard([entry = Selection->GetSelection()](board::BoardSession& session) {
        session.Choose(entry);
    });
}

void ZUV_IrudFrm::WxButton3Click(wxCommandEvent&) {
    AskBoard([](board::BoardSession& session) { session.Ask(BoardRequest::Read); });
}

void ZUV_IrudFrm::WxButton1Click(wxCommandEvent&) {
    // A backup belongs to its own board: onto another only when the user says so.
    if (backupOf_ && *backupOf_ != file::SafeSerialName(lastSerial_)) {
        bool write = false;
        {
            const DialogScope noChangesUnderTheDialog(*this);
            write = confirmOtherBoard(wxString::FromUTF8(*backupOf_), wxString(lastSerial_));
        }
        if (!write) {
            failureShown_ = false;
            ShowStatus(frame::kNotWrittenText);
            return;
        }
    }
    AskBoard([this](board::BoardSession& session) { session.Write(image); });
}

bool ZUV_IrudFrm::AskToWriteBackupElsewhere(const wxString& from, const wxString& to) {
    wxMessageDialog question(this, wxString::Format(_(frame::kOtherBoardQuestion), from, to),
                             GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    question.SetYesNoLabels(_(frame::kWriteAnswer), _(frame::kDontWriteAnswer));
    return question.ShowModal() == wxID_YES;
}

void ZUV_IrudFrm::WxTimer1Timer0(wxTimerEvent&) {
    // A tick that falls due while the board is busy, or while a user's request waits, is
    // skipped, never queued.
    boards.CheckPresence();
    FollowBoardState(false);
}

void ZUV_IrudFrm::Quit() {
    if (boards.Writing()) {
        // A board is never left half-written without a word: wait for the write, bounded.
        if (!std::exchange(quitAfterWrite_, true)) {
            WxTimer1->Stop();
            writeWaitLimit_->StartOnce(writeWaitLimitMs);
            waitingShown_ = true;
            ShowStatus(board::kWaitingForBoard);
            EnableBoardControls(false);
        }
        return;
    }
    const bool wasWaiting = std::exchange(quitAfterWrite_, false);
    writeWaitLimit_->Stop();
    if (MayQuit()) {
        Shutdown();
    } else if (wasWaiting && boardShownPresent_) {
        WxTimer1->Start(pollIntervalMs, wxTIMER_CONTINUOUS);
    }
}

void ZUV_IrudFrm::OnWriteWaitLimit(wxTimerEvent&) {
    if (!quitAfterWrite_) return;
    quitAfterWrite_ = false;
    // The board did not end its write in time; quitting is still the user's to decide.
    if (MayQuit()) Shutdown();
}
