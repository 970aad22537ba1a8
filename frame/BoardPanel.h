// The window's side of the boards: the board session that runs every request on the board thread,
// the board list and choice, "Get" and "Put" (with the question before a backup goes to another
// board), the presence poll and its pause around dialogs, the notice while a board is slow, and
// "Exit" waiting for a write. The only writer of the board controls' state.
#pragma once

#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "board/AccessGrace.h"
#include "board/BoardSession.h"
#include "frame/Document.h"
#include "frame/StatusLine.h"

class wxButton;
class wxChoice;
class wxWindow;

namespace frame {

class BoardPanel {
  public:
    // The controls of the top bar that start board operations, and the poll's timer.
    struct Controls {
        wxChoice* boardChoice;
        wxButton* enumerate;
        wxButton* get;
        wxButton* put;
        wxTimer* poll;
    };
    // How the window is left: as "Exit" leaves it, or at the end of the session (a signal, the
    // system shutting down), when no one is there to answer a question.
    enum class Quitting { AskFirst, SessionEnds };
    // What the window does for the board part.
    struct WindowSide {
        // The first activation's outcome was shown: without a read, the window shows the image
        // as it is.
        std::function<void(bool read, bool boardPresent)> started;
        // Quitting is fine now, nothing is left at a board: close, unless the user, asked first,
        // stays (false).
        std::function<bool(Quitting how)> close;
    };

    BoardPanel(wxWindow& window, std::unique_ptr<board::HidPlatform> platform, Document& document,
               StatusLine& status, Controls controls, WindowSide side);
    ~BoardPanel();
    BoardPanel(const BoardPanel&) = delete;
    BoardPanel& operator=(const BoardPanel&) = delete;

    // How often the current board is asked whether it is still there (and, where the system
    // tells nothing of boards plugged in, whether one is there while none is current).
    int pollIntervalMs = 500;
    // How long a board just plugged in may refuse to be opened, while udev is still giving its
    // node the user's access rights, before the window says so (board::AccessGrace).
    int accessGraceMs = static_cast<int>(board::kAccessGrace.count());
    // How long a board operation may run before the window says it waits and locks the board
    // controls.
    int waitingNoticeMs = 1000;
    // How long "Exit" waits for each board operation to end while a write runs or waits: the
    // longest one can take, a write whose every request runs into the system's timeout, so that
    // a slow board is never left half-written. Each operation that ends starts the wait anew:
    // only a board that hangs makes it run out.
    int writeWaitLimitMs = static_cast<int>(board::kLongestOperation.count());
    // Asks whether a configuration of board `from` may be written to the board `to` (true): a
    // backup of it, loaded from its backup folder, or one read from it; stands in for the
    // question in tests. By default the real question.
    enum class FromOtherBoard { Backup, Read };
    using OtherBoardPrompt =
        std::function<bool(FromOtherBoard how, const wxString& from, const wxString& to)>;
    OtherBoardPrompt confirmOtherBoard;

    // The requests: the first activation's discovery, "Enumerate", a board choice (read at once
    // when nothing is unsaved), "Get", "Put" of the image now, and the poll's tick.
    void Start();
    void Discover();
    void Choose(int entry);
    void Read();
    void Write();
    void CheckPresence();
    // "Exit" or the close box (AskFirst), or the session's end: waits for a write at the board
    // to end (bounded), then closes through the window side. A dialog open at the session's end
    // is waited for too: the window never goes from under the code that opened it.
    void Quit(Quitting how = Quitting::AskFirst);
    // No outcome is shown from now on; a board that hangs is waited for a moment at most.
    void Stop();

    // A board operation runs or waits.
    bool Busy() const { return session_.Busy(); }
    // An operation started and its outcome has not reached the window yet.
    bool AwaitingOutcome() const { return session_.AwaitingOutcome(); }
    // Serial number of the board last probed, kept after it is unplugged.
    const std::wstring& LastSerial() const { return lastSerial_; }

    // While one lives (around a modal dialog), the poll pauses and board outcomes wait until it
    // ends, so the configuration cannot change under the dialog.
    class DialogScope {
      public:
        explicit DialogScope(BoardPanel& panel);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

      private:
        BoardPanel& panel_;
    };

  private:
    using Request = board::BoardSession::Request;
    // A user's request, made through `ask`: it runs now or as soon as the board is free.
    void Ask(const std::function<void(board::BoardSession&)>& ask);
    void OnReport(Request request, const board::BoardOutcome& outcome);
    // The system told of boards plugged in or out: they are listed again, and a board that
    // becomes current is read unless that would replace unsaved changes (the board last current,
    // plugged back in, is read as the poll reads it).
    void OnDevicesChanged();
    // What a Refresh has to say, and the retries of a board that refused access for a moment.
    wxString RefreshText(const board::BoardOutcome& outcome, bool boardWasShown);
    // The waiting notice and the board controls follow whether the board is busy; `restart`
    // when an operation ended, so that the next one has its own second before the notice.
    void FollowBusy(bool restart);
    void OnWaitingNotice(wxTimerEvent& event);
    void OnWriteWaitLimit(wxTimerEvent& event);
    // Carries out the Quit asked for: waits while a dialog is open or a write runs or waits
    // (until the wait runs out), otherwise closes.
    void QuitWhenFree();
    // The same from the event loop, once the code that called has returned.
    void QuitLater();
    void EnableControls(bool enable);
    // Shows what an operation reports: the board list, Get/Put, the image, the status.
    void ShowOutcome(Request request, const board::BoardOutcome& outcome);
    void AfterStart(const board::BoardOutcome& outcome);
    void StartPoll();
    bool AskToWriteElsewhere(FromOtherBoard how, const wxString& from, const wxString& to);
    // The other board that the configuration shown belongs to, when it is not the current one.
    std::optional<std::pair<FromOtherBoard, wxString>> OtherBoardShown() const;

    wxWindow& window_;
    Document& document_;
    StatusLine& status_;
    Controls controls_;
    WindowSide side_;
    wxTimer waitingNotice_;
    wxTimer writeWaitLimit_;
    wxTimer accessRetry_;
    board::AccessGrace accessGrace_;
    bool started_ = false;  // the start's outcome was shown
    bool stopped_ = false;
    int dialogsOpen_ = 0;
    bool pollPaused_ = false;
    bool waitingShown_ = false;  // the waiting notice shows and the board controls are locked
    std::optional<Quitting> quitting_;  // Quit was asked and the window has not closed yet
    bool quitAfterWrite_ = false;       // Quit waits for a write at the board
    bool writeWaitOver_ = false;        // the board kept the write beyond writeWaitLimitMs
    bool boardShownPresent_ = false;
    std::wstring lastSerial_;
    model::ChannelNames namesPut_;  // the names shown at the last "Put"
    // Last: its thread may report as soon as it is made.
    board::BoardSession session_;
};

}  // namespace frame
