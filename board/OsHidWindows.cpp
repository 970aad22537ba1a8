// Windows' HID class driver: a board that another program holds just fails, and feature reports
// move at the length of the board's descriptor.
#include "board/OsHid.h"

// clang-format off
#include <windows.h>
// MinGW-w64's HID headers declare C functions without saying so to C++.
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}
// clang-format on

namespace board {

namespace {

std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

}  // namespace

bool HidErrorsTellCause() {
    return false;
}

bool RefusedAccessNeedsTheUser() {
    return false;
}

size_t FeatureReportLengthOf(const std::string& path) {
    // No access rights are needed to read the capabilities, so a board that another program
    // holds answers too.
    const HANDLE device = ::CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return 0;
    size_t length = 0;
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (::HidD_GetPreparsedData(device, &preparsed)) {
        HIDP_CAPS caps{};
        if (::HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS) {
            length = caps.FeatureReportByteLength;
        }
        ::HidD_FreePreparsedData(preparsed);
    }
    ::CloseHandle(device);
    return length;
}

}  // namespace board
