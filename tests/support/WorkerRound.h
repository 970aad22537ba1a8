// The board thread as the window uses it, for benchmarks: start an operation, wait for its
// outcome to arrive.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "board/BoardWorker.h"

namespace testsupport {

class WorkerRound {
  public:
    // Discovers the boards of `platform` once, so that transfers have a current board.
    explicit WorkerRound(std::unique_ptr<board::HidPlatform> platform)
        : worker_(std::move(platform), [this](board::BoardOutcome outcome) {
              std::lock_guard lock(mutex_);
              last_ = std::move(outcome);
              arrived_ = true;
              done_.notify_one();
          }) {
        Run([](board::BoardLink& link) { return link.ListBoards(); });
    }

    const board::BoardOutcome& Run(board::BoardWorker::Operation operation) {
        {
            std::lock_guard lock(mutex_);
            arrived_ = false;
        }
        worker_.Start(std::move(operation));
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return arrived_; });
        return last_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool arrived_ = false;
    board::BoardOutcome last_;
    board::BoardWorker worker_;  // last: it delivers into the members above
};

}  // namespace testsupport
