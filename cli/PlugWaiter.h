// Waiting for boards to be plugged in or out, for the commands that follow them (write --each,
// watch): told by the system, or, where it tells nothing, looking again every second; a signal to
// stop ends the wait.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "board/BoardLink.h"
#include "cli/Context.h"

namespace cli {

class PlugWaiter {
  public:
    explicit PlugWaiter(board::BoardLink& link);
    ~PlugWaiter();
    PlugWaiter(const PlugWaiter&) = delete;
    PlugWaiter& operator=(const PlugWaiter&) = delete;

    // Returns true when boards may have come or gone (or, without the system's notices, a
    // second passed), false once a stop was asked. With `soon`, looks again after that at the
    // latest, notice or not: a node that refused access is tried again.
    bool Wait(const Context& context, std::optional<std::chrono::milliseconds> soon = {});

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;
    std::unique_ptr<board::HidWatch> watch_;  // last: it may notify as soon as it is made
};

}  // namespace cli
