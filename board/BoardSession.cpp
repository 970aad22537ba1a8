#include "board/BoardSession.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

BoardWorker::Operation OperationFor(BoardSession::Request request, int entry,
                                    const model::ConfigImage& image) {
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
        case Request::CheckPresence:
            break;
    }
    return [](BoardLink& link) { return link.CheckPresence(); };
}

}  // namespace

BoardSession::BoardSession(std::unique_ptr<HidPlatform> platform, Post post, Report report,
                           BeforeWrite beforeWrite)
    : report_(std::move(report)),
      worker_(
          std::move(platform),
          [this, post = std::move(post)](BoardOutcome outcome) {
              post([this, outcome = std::move(outcome)]() mutable { Arrived(std::move(outcome)); });
          },
          std::move(beforeWrite)) {}

void BoardSession::Ask(Request request) {
    Queue({request});
}

void BoardSession::Choose(int entry) {
    Queue({Request::Choose, entry});
}

void BoardSession::Write(const model::ConfigImage& image) {
    Queue({Request::Write, -1, image});
}

void BoardSession::CheckPresence() {
    if (Busy() || holds_ > 0) return;
    Queue({Request::CheckPresence});
}

bool BoardSession::Writing() const {
    return running_ == Request::Write ||
           std::any_of(waiting_.begin(), waiting_.end(),
                       [](const Pending& p) { return p.request == Request::Write; });
}

void BoardSession::Queue(const Pending& pending) {
    const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&](const Pending& p) { return p.request == pending.request; });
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
    if (!worker_.Start(OperationFor(next.request, next.entry, next.image))) return;
    waiting_.pop_front();
    running_ = next.request;
}

void BoardSession::Arrived(BoardOutcome outcome) {
    if (holds_ > 0) {
        held_ = std::move(outcome);
        return;
    }
    if (!running_) return;
    const Request request = *std::exchange(running_, std::nullopt);
    report_(request, outcome);
    StartNext();
}

void BoardSession::Hold() {
    ++holds_;
}

void BoardSession::Release() {
    if (holds_ == 0 || --holds_ > 0) return;
    if (held_) {
        BoardOutcome outcome = std::move(*held_);
        held_.reset();
        Arrived(std::move(outcome));
    } else {
        StartNext();
    }
}

void BoardSession::Stop(std::chrono::milliseconds wait) {
    waiting_.clear();
    worker_.Stop(wait);
}

}  // namespace board
