#include "frame/BoardPanel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "board/StatusTexts.h"
#include "file/Backups.h"
#include "file/FileNames.h"
#include "frame/ControlSetters.h"
#include "frame/RememberedNames.h"
#include "frame/StatusTexts.h"
#include "texts/Translate.h"

#include <algorithm>
#include <utility>

namespace frame {

namespace {

using Source = Document::Source;

// The source of a board read or write now, named by the board's serial number.
Source BoardSource(Source::Kind kind, const std::wstring& serial) {
    return {kind, wxString(serial).utf8_string(), wxDateTime::Now().FormatISOTime().utf8_string()};
}

// A write never destroys the only copy of what the board held.
std::optional<std::string> KeepBackup(const std::wstring& serial,
                                      const model::ConfigImage& current) {
    const auto root = file::DefaultBackupRoot();
    if (!root) return std::nullopt;
    const file::KeptBackup kept = file::BackupStore(*root).Keep(serial, current);
    if (kept.result == file::BackupResult::Failed) return std::nullopt;
    return file::Utf8FromPath(kept.path);
}

// A board's entry in the board list: its serial number, and its device path when another board
// has the same one, so that the two are listed apart.
wxString EntryLabel(const std::vector<std::wstring>& serials, const std::vector<std::string>& paths,
                    size_t entry) {
    const wxString serial(serials[entry]);
    const bool shared = std::count(serials.begin(), serials.end(), serials[entry]) > 1;
    if (!shared || entry >= paths.size()) return serial;
    return serial + " (" + wxString::FromUTF8(paths[entry]) + ")";
}

}  // namespace

BoardPanel::BoardPanel(wxWindow& window, std::unique_ptr<board::HidPlatform> platform,
                       Document& document, StatusLine& status, Controls controls, WindowSide side)
    : confirmOtherBoard([this](FromOtherBoard how, const wxString& from, const wxString& to) {
          return AskToWriteElsewhere(how, from, to);
      }),
      window_(window),
      document_(document),
      status_(status),
      controls_(controls),
      side_(std::move(side)),
      // Outcomes come from the board thread; the window shows them on its own.
      session_(
          std::move(platform),
          [this](std::function<void()> call) { window_.CallAfter(std::move(call)); },
          [this](Request request, const board::BoardOutcome& outcome) {
              OnReport(request, outcome);
          },
          KeepBackup, [this] { OnDevicesChanged(); }) {
    waitingNotice_.Bind(wxEVT_TIMER, &BoardPanel::OnWaitingNotice, this);
    writeWaitLimit_.Bind(wxEVT_TIMER, &BoardPanel::OnWriteWaitLimit, this);
    accessRetry_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnDevicesChanged(); });
}

BoardPanel::~BoardPanel() {
    // No outcome may reach a window that is gone.
    Stop();
}

void BoardPanel::Stop() {
    if (std::exchange(stopped_, true)) return;
    controls_.poll->Stop();
    waitingNotice_.Stop();
    writeWaitLimit_.Stop();
    accessRetry_.Stop();
    session_.Stop(board::BoardWorker::kStopWait);
}

void BoardPanel::Ask(const std::function<void(board::BoardSession&)>& ask) {
    status_.FailureHadItsSay();  // the user acted
    ask(session_);
    FollowBusy(false);
}

void BoardPanel::Start() {
    Ask([](board::BoardSession& session) { session.Ask(Request::Start); });
}

void BoardPanel::Discover() {
    Ask([](board::BoardSession& session) { session.Ask(Request::Discover); });
}

void BoardPanel::Choose(int entry) {
    // The grid shows the board chosen, unless that would drop unsaved work.
    const bool read = !document_.HasUnsavedChanges();
    Ask([entry, read](board::BoardSession& session) {
        session.Choose(entry);
        if (read) session.Ask(Request::Read);
    });
}

void BoardPanel::Read() {
    Ask([](board::BoardSession& session) { session.Ask(Request::Read); });
}

void BoardPanel::Write() {
    // A configuration belongs to its own board: onto another only when the user says so.
    if (const auto other = OtherBoardShown()) {
        bool write = false;
        {
            const DialogScope noChangesUnderTheDialog(*this);
            write = confirmOtherBoard(other->first, other->second, wxString(lastSerial_));
        }
        if (!write) {
            status_.Show(texts::TrWx(kNotWrittenText));
            return;
        }
    }
    namesPut_ = document_.Names();  // kept for the board once it holds the image
    Ask([this](board::BoardSession& session) { session.Write(document_.Image()); });
}

std::optional<std::pair<BoardPanel::FromOtherBoard, wxString>> BoardPanel::OtherBoardShown() const {
    if (const std::optional<file::BackupOrigin>& backupOf = document_.BackupOf()) {
        if (backupOf->IsOf(lastSerial_)) return std::nullopt;
        return std::pair{FromOtherBoard::Backup, wxString::FromUTF8(backupOf->Name())};
    }
    const Source& origin = document_.History().Origin();
    const bool fromABoard =
        origin.kind == Source::Kind::Read || origin.kind == Source::Kind::Written;
    if (!fromABoard || origin.name == wxString(lastSerial_).utf8_string()) return std::nullopt;
    return std::pair{FromOtherBoard::Read, wxString::FromUTF8(origin.name)};
}

void BoardPanel::CheckPresence() {
    // Where the system tells nothing of boards plugged in, the tick looks for one while none is
    // current.
    if (!boardShownPresent_ && !session_.WatchesDevices()) {
        OnDevicesChanged();
        return;
    }
    // A tick that falls due while the board is busy, or while a user's request waits, is
    // skipped, never queued.
    session_.CheckPresence();
    FollowBusy(false);
}

void BoardPanel::OnDevicesChanged() {
    // Until the start's outcome is shown, the start's own discovery finds what is plugged.
    if (stopped_ || !started_) return;
    session_.Refresh({.anyBoard = !document_.HasUnsavedChanges(), .boardBack = lastSerial_});
    FollowBusy(false);
}

wxString BoardPanel::RefreshText(const board::BoardOutcome& outcome, bool boardWasShown) {
    using board::BoardResult;
    const auto names = [](const std::vector<std::wstring>& serials) {
        wxString list;
        for (const std::wstring& serial : serials) list += (list.empty() ? "" : ", ") + serial;
        return list;
    };
    // udev gives a new node the user's rights a moment after it appears: try again first.
    const board::AccessGrace::Next next =
        accessGrace_.After(outcome.refusedAccess, std::chrono::milliseconds(accessGraceMs));
    if (next.soon) {
        accessRetry_.StartOnce(static_cast<int>(next.soon->count()));
        if (outcome.result == BoardResult::NoAccess) return {};
    } else if (next.refusedForGood && outcome.result != BoardResult::NoAccess) {
        return texts::TrWx(board::kBoardNotAccessible);
    }
    if (outcome.image || outcome.result == BoardResult::NoBoard ||
        outcome.result == BoardResult::NoAccess || board::IsFailure(outcome)) {
        return wxString::FromUTF8(board::StatusText(outcome));
    }
    if (!boardWasShown && outcome.boardPresent && !outcome.pluggedIn.empty()) {
        return texts::FormatWx(kBoardPluggedNotReadText, wxString(outcome.serial));
    }
    if (!outcome.pluggedIn.empty()) {
        return texts::FormatWx(kBoardsPluggedInText, names(outcome.pluggedIn));
    }
    if (!outcome.unplugged.empty()) {
        return texts::FormatWx(kBoardsUnpluggedText, names(outcome.unplugged));
    }
    return {};
}

bool BoardPanel::AskToWriteElsewhere(FromOtherBoard how, const wxString& from, const wxString& to) {
    const char* text =
        how == FromOtherBoard::Backup ? kOtherBoardQuestion : kFromOtherBoardQuestion;
    wxMessageDialog question(&window_, texts::FormatWx(text, from, to), window_.GetLabel(),
                             wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    question.SetYesNoLabels(texts::TrWx(kWriteAnswer), texts::TrWx(kDontWriteAnswer));
    return question.ShowModal() == wxID_YES;
}

void BoardPanel::OnReport(Request request, const board::BoardOutcome& outcome) {
    // An outcome posted before the board thread was stopped may still arrive while closing.
    if (stopped_) return;
    ShowOutcome(request, outcome);
    if (request == Request::Start) AfterStart(outcome);
    FollowBusy(true);
    if (!quitting_) return;
    // The operation after it has the longest one's time again.
    if (quitAfterWrite_ && session_.Writing()) writeWaitLimit_.StartOnce(writeWaitLimitMs);
    QuitLater();
}

void BoardPanel::FollowBusy(bool restart) {
    if (!session_.Busy()) {
        waitingNotice_.Stop();
        if (std::exchange(waitingShown_, false)) EnableControls(true);
        return;
    }
    if (waitingShown_) {
        EnableControls(false);  // an outcome shown meanwhile enabled "Get" and "Put"
    } else if (restart || !waitingNotice_.IsRunning()) {
        // The controls stay as they are unless the board is slow: a quick poll must not flicker.
        waitingNotice_.StartOnce(waitingNoticeMs);
    }
}

BoardPanel::DialogScope::DialogScope(BoardPanel& panel) : panel_(panel) {
    if (panel_.dialogsOpen_++ > 0) return;
    panel_.session_.Hold();
    if (!panel_.controls_.poll->IsRunning()) return;
    panel_.controls_.poll->Stop();
    panel_.pollPaused_ = true;
}

BoardPanel::DialogScope::~DialogScope() {
    if (--panel_.dialogsOpen_ > 0) return;
    if (std::exchange(panel_.pollPaused_, false)) panel_.StartPoll();
    panel_.session_.Release();
    if (panel_.quitting_) panel_.QuitLater();  // the session ended while the dialog was open
}

void BoardPanel::OnWaitingNotice(wxTimerEvent&) {
    // Only an operation still at the board is waited for: one whose outcome is held behind a
    // dialog has ended.
    if (!session_.AwaitingOutcome() || waitingShown_) return;
    waitingShown_ = true;
    // Said over a failure too, which comes back if the operation (a slow poll) ends well.
    status_.ShowNotice(texts::TrWx(board::kWaitingForBoard));
    EnableControls(false);
}

void BoardPanel::EnableControls(bool enable) {
    controls_.enumerate->Enable(enable);
    controls_.boardChoice->Enable(enable);
    // "Get" and "Put" also need a board.
    controls_.get->Enable(enable && boardShownPresent_);
    controls_.put->Enable(enable && boardShownPresent_);
}

void BoardPanel::ShowOutcome(Request request, const board::BoardOutcome& outcome) {
    const bool boardWasShown = boardShownPresent_;
    // A board coming or going ends what a failure text had to say.
    if (outcome.entries || outcome.boardPresent != boardShownPresent_) status_.FailureHadItsSay();
    if (outcome.entries) {
        controls_.boardChoice->Clear();
        const std::vector<std::wstring>& serials = *outcome.entries;
        for (size_t entry = 0; entry < serials.size(); ++entry) {
            controls_.boardChoice->Append(EntryLabel(serials, outcome.entryPaths, entry));
        }
    }
    SelectIfChanged(controls_.boardChoice, outcome.selected);
    boardShownPresent_ = outcome.boardPresent;
    controls_.get->Enable(outcome.boardPresent);
    controls_.put->Enable(outcome.boardPresent);
    lastSerial_ = outcome.serial;
    model::ConfigImage image = document_.Image();
    if (board::ApplyToImage(outcome, image)) {
        // The poll's read after a replug replaces the configuration, but does not count as kept.
        // The board holds no names: those last used with it come back.
        document_.Replace({image, RememberedNames(outcome.serial)},
                          // TRANSLATORS: the name of a change, for undo: %s: the board's serial
                          // number.
                          texts::Format("read from board %s", wxString(outcome.serial)),
                          BoardSource(Source::Kind::Read, outcome.serial),
                          request != Request::CheckPresence && request != Request::Refresh);
    } else {
        document_.Set(image);  // the timing defaults without a board
    }
    // What the board got is the copy taken at the click, whatever was edited meanwhile.
    bool namesKept = true;
    if (outcome.written) {
        document_.Kept({*outcome.written, namesPut_},
                       BoardSource(Source::Kind::Written, outcome.serial));
        namesKept = RememberNames(outcome.serial, namesPut_);
    }
    const wxString text = !namesKept ? texts::TrWx(kNamesNotKeptText)
                          : request == Request::Refresh
                              ? RefreshText(outcome, boardWasShown)
                              : wxString::FromUTF8(board::StatusText(outcome));
    if (outcome.result == board::BoardResult::StillThere) {
        // The failure stays readable, and so does a user's outcome for a while.
        if (!status_.ShowFailureAgain()) status_.ShowRoutine(text);
    } else if (!text.empty()) {
        // The start's, the poll's and the plugging's outcomes are not the user's to read at
        // leisure.
        const bool usersOwn = request != Request::Start && request != Request::CheckPresence &&
                              request != Request::Refresh;
        const bool failure = board::IsFailure(outcome) || !namesKept ||
                             text == texts::TrWx(board::kBoardNotAccessible);
        status_.Show(text, failure, usersOwn);
    }
}

void BoardPanel::AfterStart(const board::BoardOutcome& outcome) {
    started_ = true;
    if (outcome.image || outcome.boardPresent || !session_.WatchesDevices()) StartPoll();
    document_.Started(outcome.image.has_value());
    side_.started(outcome.image.has_value(), outcome.boardPresent);
}

void BoardPanel::StartPoll() {
    controls_.poll->Start(pollIntervalMs, wxTIMER_CONTINUOUS);
}

void BoardPanel::Quit(Quitting how) {
    if (stopped_) return;
    // The session's end is never turned back into a question.
    if (quitting_ != Quitting::SessionEnds) quitting_ = how;
    QuitWhenFree();
}

void BoardPanel::QuitLater() {
    window_.CallAfter([this] { QuitWhenFree(); });
}

void BoardPanel::QuitWhenFree() {
    if (stopped_ || !quitting_ || dialogsOpen_ > 0) return;
    if (session_.Writing() && !writeWaitOver_) {
        // A board is never left half-written without a word: wait for the write, bounded.
        if (!std::exchange(quitAfterWrite_, true)) {
            controls_.poll->Stop();
            writeWaitLimit_.StartOnce(writeWaitLimitMs);
            waitingShown_ = true;
            status_.Show(texts::TrWx(board::kWaitingForBoard));
            EnableControls(false);
        }
        return;
    }
    const Quitting how = *std::exchange(quitting_, std::nullopt);
    const bool wasWaiting = std::exchange(quitAfterWrite_, false);
    writeWaitOver_ = false;
    writeWaitLimit_.Stop();
    if (!side_.close(how) && wasWaiting && boardShownPresent_) StartPoll();
}

void BoardPanel::OnWriteWaitLimit(wxTimerEvent&) {
    // The board did not end its write in time; quitting is still the user's to decide.
    writeWaitOver_ = true;
    QuitWhenFree();
}

}  // namespace frame
