// The window's event queue, played by a test: what the board thread posts for the window's
// thread waits here until the test runs it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "board/BoardSession.h"

namespace board::test {

class PostedCalls {
  public:
    // What the session posts through.
    BoardSession::Post Post() {
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex_);
            posted_.push_back(std::move(call));
        };
    }
    // Runs what was posted so far, as the window's event loop does.
    void Run() {
        std::deque<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(posted_);
        }
        for (auto& call : calls) call();
    }
    bool Empty() {
        std::lock_guard lock(mutex_);
        return posted_.empty();
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace board::test
