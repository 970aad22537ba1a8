// The status bar texts of board operations. Each begins with a blank, as the status bar shows
// them; "upload" is board to program, "download" program to board.
#pragma once

#include <string>

namespace board {

inline constexpr const char* kNoDevicesPresent = " No devices present";
inline constexpr const char* kOneDevicePresent = " %d device present";
inline constexpr const char* kDevicesPresent = " %d devices present";
inline constexpr const char* kBoardNotAccessible =
    " Board found but not accessible: install the udev rule (see README)";
inline constexpr const char* kUploadComplete = " Configuration upload complete";
inline constexpr const char* kUploadFailed = " Configuration upload failed";
inline constexpr const char* kDownloadComplete = " Configuration download complete";
inline constexpr const char* kDownloadFailed = " Configuration download failed";
inline constexpr const char* kDeviceOk = " Device OK";
// Shown by the window while a board operation takes longer than it should.
inline constexpr const char* kWaitingForBoard = " Waiting for the board ...";

// " %d device present" for one board, " %d devices present" for any other count.
std::string DevicesPresentText(int boards);

}  // namespace board
