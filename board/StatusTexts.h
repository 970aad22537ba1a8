// The status texts of board operations. Each begins with a blank, as the window shows them;
// "upload" is board to program, "download" program to board.
#pragma once

#include <string>

namespace board {

inline constexpr const char* kNoDevicesPresent = " No devices present";
inline constexpr const char* kOneDevicePresent = " %d device present";
inline constexpr const char* kDevicesPresent = " %d devices present";
inline constexpr const char* kBoardNotAccessible =
    " Board found but not accessible: install the udev rule (see man encoder-board-tool)";
inline constexpr const char* kUploadComplete = " Configuration upload complete";
inline constexpr const char* kUploadFailed = " Configuration upload failed";
inline constexpr const char* kDownloadComplete = " Configuration download complete";
// A failed "Put" says what the board holds, after " Configuration download failed".
inline constexpr const char* kDownloadFailedNothingWritten =
    " Configuration download failed: nothing written to the board";
inline constexpr const char* kDownloadFailedPartlyWritten =
    " Configuration download failed: the board holds part of the new configuration";
inline constexpr const char* kDownloadFailedNotReadBack =
    " Configuration download failed: written, but not read back whole";
inline constexpr const char* kDownloadFailedOtherwise =
    " Configuration download failed: written, but the board holds another configuration";
// Follows the text of a "Put" that stopped with the board holding something new, naming the
// backup that holds what it held before.
inline constexpr const char* kRestoreFromBackup = "; its backup: ";
inline constexpr const char* kDeviceOk = " Device OK";
// The board's configuration could not be kept as a backup, so it was not replaced.
inline constexpr const char* kBackupFailed = " Backup failed: nothing written to the board";
// Another program held the board for longer than an operation waits.
inline constexpr const char* kBoardBusy = " Board in use by another program: nothing read";
inline constexpr const char* kBoardBusyNothingWritten =
    " Board in use by another program: nothing written to the board";
// Shown by the window while a board operation takes longer than it should.
inline constexpr const char* kWaitingForBoard = " Waiting for the board ...";

// " %d device present" for one board, " %d devices present" for any other count.
std::string DevicesPresentText(int boards);

// Begins the text of a board operation that threw, followed by what it threw.
inline constexpr const char* kInternalError = " Internal error: ";

struct BoardOutcome;
// The status text for `outcome`; empty when it has nothing to say.
std::string StatusText(const BoardOutcome& outcome);
// True for the texts that say something went wrong: they stay until the user acts or the
// board's presence changes.
bool IsFailure(const BoardOutcome& outcome);

}  // namespace board
