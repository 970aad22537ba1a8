// Other POSIX systems (macOS): errno tells the cause, but there is no rule that the user could
// install to open a refusing board.
#include "board/OsHid.h"

namespace board {

bool HidErrorsTellCause() {
    return true;
}

bool RefusedAccessNeedsTheUser() {
    return false;
}

size_t FeatureReportLengthOf(const std::string&) {
    return 0;  // the buffer goes through as it is
}

namespace {

// The system's paths are no files to lock: an operation holds nothing beyond this process.
class NoLock : public HidLock {};

}  // namespace

std::unique_ptr<HidLock> LockDevice(const std::string&, std::chrono::milliseconds) {
    return std::make_unique<NoLock>();
}

std::unique_ptr<HidWatch> WatchDevices(std::function<void()>) {
    return nullptr;  // discovery now and then finds what was plugged
}

}  // namespace board
