// The window's one way to its boards. The window asks for operations; the session runs them on
// the board thread one at a time and reports each outcome back on the window's thread. A user's
// request is never lost: made while another operation is at the board, it waits and runs as soon
// as that one ends, before the next presence check.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "board/BoardLink.h"
#include "board/BoardWorker.h"

namespace board {

class BoardSession {
  public:
    enum class Request { Start, Discover, Choose, Read, Write, CheckPresence, Refresh };
    // Runs a function later on the window's thread (through its event queue).
    using Post = std::function<void(std::function<void()>)>;
    // Called on the window's thread with each outcome and the request it answers.
    using Report = std::function<void(Request, const BoardOutcome&)>;

    // `beforeWrite` is asked on the board thread before every write (BoardLink::Write).
    // `devicesChanged` is called on the window's thread when the system tells of devices
    // plugged in or out (a burst: once).
    BoardSession(std::unique_ptr<HidPlatform> platform, Post post, Report report,
                 BeforeWrite beforeWrite = {}, std::function<void()> devicesChanged = {});
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    // A user's request: Start, Discover or Read. One of a kind that already waits adds nothing.
    void Ask(Request request);
    // A board choice; one that waits takes the newer entry.
    void Choose(int entry);
    // A write of `image`; one that waits takes the newer image, as the user saw it last.
    void Write(const model::ConfigImage& image);
    // The presence check, asked for again and again; skipped while anything runs or waits.
    void CheckPresence();
    // The boards listed again after devices came or went (BoardLink::Refresh); one that waits
    // takes the newer `read`.
    void Refresh(const PluggedRead& read);
    // The system tells of devices plugged in or out (`devicesChanged`); without that, the
    // window looks now and then.
    bool WatchesDevices() const { return watch_ != nullptr; }

    // An operation runs or waits.
    bool Busy() const { return running_.has_value() || !waiting_.empty(); }
    // A write runs or waits.
    bool Writing() const;
    // An operation started and its outcome has not reached the window's thread yet (one held
    // there has).
    bool AwaitingOutcome() const { return running_.has_value() && !held_.has_value(); }

    // Around a modal dialog: outcomes wait and nothing new starts until the last Release, which
    // reports what arrived meanwhile.
    void Hold();
    void Release();

    // No outcome is reported from now on (BoardWorker::Stop).
    void Stop(std::chrono::milliseconds wait);

  private:
    struct Pending {
        Request request;
        int entry = -1;
        model::ConfigImage image{};
        PluggedRead read;
    };
    void Queue(const Pending& pending);
    void StartNext();
    void Arrived(BoardOutcome outcome);

    Report report_;
    Post post_;
    std::deque<Pending> waiting_;
    std::optional<Request> running_;
    std::optional<BoardOutcome> held_;
    int holds_ = 0;
    // Its notices reach the window's thread only after the session is made.
    std::unique_ptr<HidWatch> watch_;
    // Last: its thread may deliver as soon as it is made.
    BoardWorker worker_;
};

}  // namespace board
