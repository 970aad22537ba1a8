#include <signal.h>

#include <atomic>
#include <initializer_list>

#include "cli/StopSignals.h"

namespace cli {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Only the flag: a second signal while a board's reports go out changes nothing either, since a
// cut sequence leaves a half-written board; the requests' timeouts bound the sequence.
extern "C" void RequestStop(int) {
    requested.store(true);
}

}  // namespace

StopSignals::StopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a request to the board in progress goes on
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

StopSignals::~StopSignals() = default;

bool StopSignals::Requested() {
    return requested.load();
}

}  // namespace cli
