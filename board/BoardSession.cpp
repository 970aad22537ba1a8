/*
 * Requests, replies and the end of a modal dialog all lead to StartNext, which gives the worker
 * the oldest waiting request when nothing runs and no hold is in force. The worker's outcome comes
 * back through post_ into Arrived, which reports it and starts the next. The queue, running_,
 * held_ and holds_ have no lock, so the public methods belong on the window's thread, where post_
 * also brings the callbacks.
 */
#include "board/BoardSession.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

// The image and the plugged read are captured by value, because the operation runs later on the
// board thread, when the queue entry is gone.
BoardWorker::Operation OperationFor(BoardSession::Request request, int entry,
                                    const model::ConfigImage& image, const PluggedRead& read) {
    using Request = BoardSession::Request;
    switch (request) {
        case Request::Start:
            return [](BoardLink& link) { return link.Start(); };
        case Request::Discover:
            return [](BoardLink& link) { return link.Discover(); };
        case Request::Choose:
            return [entry](BoardLink& link) { return link.Choose(entry); };
        case Request::Read:
            return [](BoardLink& link) { return link.Read(); };
        case Request::Write:
            return [image](BoardLink& link) { return link.Write(image); };
        case Request::Refresh:
            return [read](BoardLink& link) { return link.Refresh(read); };
        case Request::CheckPresence:
            break;
    }
    return [](BoardLink& link) { return link.CheckPresence(); };
}

}  // namespace

// watch_ is declared before worker_ and so is set up first, while `platform` is still here to ask;
// worker_ then takes it over.
BoardSession::BoardSession(std::unique_ptr<HidPlatform> platform, Post post, Report report,
                           BeforeWrite beforeWrite, std::function<void()> devicesChanged)
    : report_(std::move(report)),
      post_(std::move(post)),
      watch_(devicesChanged ? platform->Watch([this, devicesChanged = std::move(devicesChanged)] {
          post_(devicesChanged);
      })
                            : nullptr),
      worker_(
          std::move(platform),
          [this](BoardOutcome outcome) {
              post_(
                  [this, outcome = std::move(outcome)]() mutable { Arrived(std::move(outcome)); });
          },
          std::move(beforeWrite)) {}

BoardSession::~BoardSession() {
    watch_.reset();  // before the worker goes, so that no notice reaches a session half gone
}

void BoardSession::Refresh(const PluggedRead& read) {
    Queue({Request::Refresh, -1, {}, read});
}

void BoardSession::Ask(Request request) {
    Queue({request, -1, {}, {}});
}

void BoardSession::Choose(int entry) {
    Queue({Request::Choose, entry, {}, {}});
}

void BoardSession::Write(const model::ConfigImage& image) {
    Queue({Request::Write, -1, image, {}});
}

void BoardSession::CheckPresence() {
    if (Busy() || holds_ > 0) return;
    Queue({Request::CheckPresence, -1, {}, {}});
}

bool BoardSession::Writing() const {
    return running_ == Request::Write ||
           std::any_of(waiting_.begin(), waiting_.end(),
                       [](const Pending& p) { return p.request == Request::Write; });
}

void BoardSession::Queue(const Pending& pending) {
    const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&](const Pending& p) { return p.request == pending.request; });
    // A repeated kind keeps its place and takes the new values: with Read and Write(A) waiting,
    // Write(B) leaves Read, Write(B).
    if (same != waiting_.end()) {
        *same = pending;
    } else {
        waiting_.push_back(pending);
    }
    StartNext();
}

void BoardSession::StartNext() {
    if (running_ || held_ || holds_ > 0 || waiting_.empty()) return;
    const Pending next = waiting_.front();
    // The entry leaves the queue only once the worker has accepted it, so a refused request still
    // waits.
    if (!worker_.Start(OperationFor(next.request, next.entry, next.image, next.read))) return;
    waiting_.pop_front();
    running_ = next.request;
}

void BoardSession::Arrived(BoardOutcome outcome) {
    if (holds_ > 0) {
        held_ = std::move(outcome);
        return;
    }
    if (!running_) return;
    // Cleared before the report, so that a request made inside report_ can start at once; the
    // StartNext below then finds it running and returns.
    const Request request = *std::exchange(running_, std::nullopt);
    report_(request, outcome);
    StartNext();
}

void BoardSession::Hold() {
    ++holds_;
}

void BoardSession::Release() {
    if (holds_ == 0 || --holds_ > 0) return;
    // held_ must be emptied before Arrived runs, since a moved-from optional still counts as set
    // and would keep StartNext from starting anything.
    if (held_) {
        BoardOutcome outcome = std::move(*held_);
        held_.reset();
        Arrived(std::move(outcome));
    } else {
        StartNext();
    }
}

void BoardSession::Stop(std::chrono::milliseconds wait) {
    watch_.reset();  // no notice may queue anything from now on
    waiting_.clear();
    worker_.Stop(wait);
}

}  // namespace board
