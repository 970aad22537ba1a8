#include "cli/PlugWaiter.h"

namespace cli {
namespace {

using namespace std::chrono_literals;

// How often the stop flag is looked at while waiting: a signal only sets a flag.
constexpr auto kStopCheck = 100ms;
// Without the system's notices: how often boards are looked for.
constexpr auto kLookAgain = 1000ms;

}  // namespace

PlugWaiter::PlugWaiter(board::BoardLink& link)
    : watch_(link.Watch([this] {
          {
              std::lock_guard lock(mutex_);
              pending_ = true;
          }
          changed_.notify_all();
      })) {}

PlugWaiter::~PlugWaiter() {
    watch_.reset();  // its thread ends before the rest goes
}

bool PlugWaiter::Wait(const Context& context, std::optional<std::chrono::milliseconds> soon) {
    const auto until =
        std::chrono::steady_clock::now() +
        std::min(soon.value_or(kLookAgain), watch_ ? soon.value_or(24h) : kLookAgain);
    std::unique_lock lock(mutex_);
    while (!pending_) {
        if (context.Stopped()) return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return true;
        changed_.wait_for(lock,
                          std::min<std::chrono::steady_clock::duration>(kStopCheck, until - now));
    }
    pending_ = false;
    return !context.Stopped();
}

}  // namespace cli
