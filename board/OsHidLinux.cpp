// Linux's hidraw: errno tells the cause, and access is a udev rule away.
#include "board/OsHid.h"

namespace board {

bool HidErrorsTellCause() {
    return true;
}

bool RefusedAccessNeedsTheUser() {
    return true;
}

size_t FeatureReportLengthOf(const std::string&) {
    return 0;  // hidraw moves the buffer as it is
}

}  // namespace board
