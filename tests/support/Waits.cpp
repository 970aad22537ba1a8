/*
 * Runs the wx event loop in short bursts on the calling thread until a condition holds or a
 * steady-clock deadline passes.
 */
#include "tests/support/Waits.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <thread>

namespace testsupport {

void Yield() {
    // Ten events at most, so a handler that keeps causing new ones can't hold this loop forever.
    for (int i = 0; i < 10 && wxTheApp->Pending(); ++i) wxTheApp->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

::testing::AssertionResult WaitFor(std::string_view what, const std::function<bool()>& done,
                                   std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return ::testing::AssertionFailure()
                   << "timed out after " << limit.count() << " ms waiting for " << what;
        }
        Yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EventLoopAnswers(std::chrono::milliseconds limit) {
    wxTimer probe;
    const TimerTicks ticks(probe);
    // One shot after 20 ms: `limit` must leave room for that and the 5 ms polling steps.
    probe.StartOnce(20);
    return WaitFor(
        "a timer of the window's thread to fire", [&] { return ticks.count() > 0; }, limit);
}

}  // namespace testsupport
