// The board thread as the window uses it, for benchmarks: start an operation, wait for its
// outcome to arrive.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "board/BoardWorker.h"

namespace board::test {

class WorkerRound {
  public:
    // Discovers the boards of `platform` once, so that transfers have a current board.
    explicit WorkerRound(std::unique_ptr<HidPlatform> platform)
        : worker_(std::move(platform), [this](BoardOutcome outcome) {
              std::lock_guard lock(mutex_);
              last_ = std::move(outcome);
              arrived_ = true;
              done_.notify_one();
          }) {
        Run([](BoardLink& link) { return link.HIDInit(); });
    }

    const BoardOutcome& Run(BoardWorker::Operation operation) {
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
    BoardOutcome last_;
    BoardWorker worker_;  // last: it delivers into the members above
};

}  // namespace board::test
