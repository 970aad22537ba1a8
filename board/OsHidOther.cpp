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

}  // namespace board
