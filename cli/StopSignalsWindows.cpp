#include <windows.h>

#include <atomic>

#include "cli/StopSignals.h"

namespace cli {
namespace {

std::atomic<bool> requested{false};
std::atomic<bool> workOver{false};

// Runs on a thread of its own. Only the flag: a second Ctrl+C while a board's reports go out
// changes nothing either, since a cut sequence leaves a half-written board; the requests'
// timeouts bound the sequence.
BOOL WINAPI RequestStop(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            requested.store(true);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            // The system ends the process once this returns: the board in progress ends first.
            requested.store(true);
            workOver.wait(false);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

StopSignals::StopSignals() {
    SetConsoleCtrlHandler(RequestStop, TRUE);
}

StopSignals::~StopSignals() {
    workOver.store(true);
    workOver.notify_all();
}

bool StopSignals::Requested() {
    return requested.load();
}

}  // namespace cli
