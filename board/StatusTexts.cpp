#include "board/StatusTexts.h"

#include <cstdio>

#include "board/BoardLink.h"

namespace board {

std::string DevicesPresentText(int boards) {
    char text[64];
    std::snprintf(text, sizeof text, boards == 1 ? kOneDevicePresent : kDevicesPresent, boards);
    return text;
}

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
                                               : kDownloadFailedPartlyWritten;
        case BoardResult::ReadBeforeWriteFailed:
            return kDownloadFailedNothingWritten;
        case BoardResult::NotVerified:
            return outcome.failedReport != 0 ? kDownloadFailedNotReadBack
                                             : kDownloadFailedOtherwise;
        case BoardResult::WriteRefused:
            return kBackupFailed;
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
