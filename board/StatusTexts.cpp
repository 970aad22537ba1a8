#include "board/StatusTexts.h"

#include <cstdio>

#include "board/BoardLink.h"

namespace board {

std::string DevicesPresentText(int boards) {
    char text[64];
    std::snprintf(text, sizeof text, boards == 1 ? kOneDevicePresent : kDevicesPresent, boards);
    return text;
}

namespace {

// A write that stopped midway: what the board held is in the backup, when one was taken.
std::string WithBackup(const char* text, const BoardOutcome& outcome) {
    return outcome.backup.empty() ? text : text + std::string(kRestoreFromBackup) + outcome.backup;
}

}  // namespace

std::string StatusText(const BoardOutcome& outcome) {
    switch (outcome.result) {
        case BoardResult::Nothing:
            return {};
        case BoardResult::BoardsFound:
            return DevicesPresentText(outcome.boardsFound);
        case BoardResult::NoBoard:
            return kNoDevicesPresent;
        case BoardResult::NoAccess:
            return kBoardNotAccessible;
        case BoardResult::Read:
            return kUploadComplete;
        case BoardResult::ReadFailed:
            return kUploadFailed;
        case BoardResult::Written:
            return kDownloadComplete;
        case BoardResult::WriteFailed:
            return outcome.reportsWritten == 0 ? kDownloadFailedNothingWritten
                                               : WithBackup(kDownloadFailedPartlyWritten, outcome);
        case BoardResult::ReadBeforeWriteFailed:
            return kDownloadFailedNothingWritten;
        case BoardResult::NotVerified:
            return WithBackup(
                outcome.failedReport != 0 ? kDownloadFailedNotReadBack : kDownloadFailedOtherwise,
                outcome);
        case BoardResult::WriteRefused:
            return kBackupFailed;
        case BoardResult::BoardBusy:
            return kBoardBusy;
        case BoardResult::BoardBusyNothingWritten:
            return kBoardBusyNothingWritten;
        case BoardResult::StillThere:
            return kDeviceOk;
        case BoardResult::InternalError:
            return kInternalError + outcome.error;
    }
    return {};
}

bool IsFailure(const BoardOutcome& outcome) {
    switch (outcome.result) {
        case BoardResult::NoAccess:
        case BoardResult::ReadFailed:
        case BoardResult::WriteFailed:
        case BoardResult::NotVerified:
        case BoardResult::ReadBeforeWriteFailed:
        case BoardResult::WriteRefused:
        case BoardResult::BoardBusy:
        case BoardResult::BoardBusyNothingWritten:
        case BoardResult::InternalError:
            return true;
        default:
            return false;
    }
}

std::string BoardOutcome::Status() const {
    return StatusText(*this);
}

}  // namespace board
