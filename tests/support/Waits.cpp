#include "tests/support/Waits.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <thread>

namespace testsupport {

void Yield() {
    for (int i = 0; i < 10 && wxTheApp->Pending(); ++i) wxTheApp->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool EventLoopAnswers(std::chrono::milliseconds limit) {
    bool fired = false;
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    probe.StartOnce(20);
    return WaitFor([&] { return fired; }, limit);
}

}  // namespace testsupport
