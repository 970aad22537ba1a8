// The status texts of board operations. Each begins with a blank, as the window shows them;
// "upload" is board to program, "download" program to board. The constants are the English
// texts, marked for the catalogue: whoever shows one looks it up (texts::Tr); the functions below
// give the user's language already.
#pragma once

#include <wx/translation.h>

#include <string>

namespace board {

inline constexpr const char* kNoDevicesPresent = wxTRANSLATE(" No devices present");
inline constexpr const char* kBoardNotAccessible = wxTRANSLATE(
    " Board found but not accessible: install the udev rule (see man encoder-board-tool)");
inline constexpr const char* kUploadComplete = wxTRANSLATE(" Configuration upload complete");
inline constexpr const char* kUploadFailed = wxTRANSLATE(" Configuration upload failed");
inline constexpr const char* kDownloadComplete = wxTRANSLATE(" Configuration download complete");
// A failed "Put" says what the board holds, after " Configuration download failed".
inline constexpr const char* kDownloadFailedNothingWritten =
    wxTRANSLATE(" Configuration download failed: nothing written to the board");
inline constexpr const char* kDownloadFailedPartlyWritten =
    wxTRANSLATE(" Configuration download failed: the board holds part of the new configuration");
inline constexpr const char* kDownloadFailedNotReadBack =
    wxTRANSLATE(" Configuration download failed: written, but not read back whole");
inline constexpr const char* kDownloadFailedOtherwise = wxTRANSLATE(
    " Configuration download failed: written, but the board holds another configuration");
// The same three when a backup holds what the board held before the "Put": %s is its path.
// xgettext:c-format
inline constexpr const char* kDownloadFailedPartlyWrittenBackup = wxTRANSLATE(
    " Configuration download failed: the board holds part of the new configuration; "
    "its backup: %s");
// xgettext:c-format
inline constexpr const char* kDownloadFailedNotReadBackBackup =
    wxTRANSLATE(" Configuration download failed: written, but not read back whole; its backup: %s");
// xgettext:c-format
inline constexpr const char* kDownloadFailedOtherwiseBackup = wxTRANSLATE(
    " Configuration download failed: written, but the board holds another "
    "configuration; its backup: %s");
inline constexpr const char* kDeviceOk = wxTRANSLATE(" Device OK");
// The board's configuration could not be kept as a backup, so it was not replaced.
inline constexpr const char* kBackupFailed =
    wxTRANSLATE(" Backup failed: nothing written to the board");
// Another program held the board for longer than an operation waits.
inline constexpr const char* kBoardBusy =
    wxTRANSLATE(" Board in use by another program: nothing read");
inline constexpr const char* kBoardBusyNothingWritten =
    wxTRANSLATE(" Board in use by another program: nothing written to the board");
// Shown by the window while a board operation takes longer than it should.
inline constexpr const char* kWaitingForBoard = wxTRANSLATE(" Waiting for the board ...");

// " 1 device present", " 2 devices present", ... in the user's language.
std::string DevicesPresentText(int boards);

// The text of a board operation that threw: %s is what it threw (its own text, as it gives it).
// xgettext:c-format
inline constexpr const char* kInternalErrorText = wxTRANSLATE(" Internal error: %s");

struct BoardOutcome;
// The status text for `outcome` in the user's language; empty when it has nothing to say.
std::string StatusText(const BoardOutcome& outcome);
// True for the texts that say something went wrong: they stay until the user acts or the
// board's presence changes.
bool IsFailure(const BoardOutcome& outcome);

}  // namespace board
