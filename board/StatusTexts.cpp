/*
 * Turns the outcome of a board operation into the one-line status text in the user's language, and
 * tells whether that outcome counts as a failure. Both answers come from the result code; the text
 * also depends on the outcome's details, such as how many reports were written, which one failed
 * and whether a backup exists. Nothing is stored between calls.
 */
#include "board/StatusTexts.h"

#include "board/BoardLink.h"
#include "texts/Translate.h"

namespace board {

std::string DevicesPresentText(int boards) {
    // The count goes in twice: first to choose the plural form, then as the int that %d prints.
    return texts::FormatPlural(" %d device present", " %d devices present",
                               static_cast<unsigned long>(boards), boards);
}

namespace {

// A write that stopped midway: what the board held is in the backup, when one was taken.
std::string WithBackup(const char* text, const char* textWithBackup, const BoardOutcome& outcome) {
    // The plain text has no placeholder, so it is only looked up; the other one needs the backup's
    // path for its %s.
    return outcome.backup.empty() ? texts::Tr(text)
                                  : texts::Format(textWithBackup, outcome.backup.c_str());
}

}  // namespace

std::string StatusText(const BoardOutcome& outcome) {
    switch (outcome.result) {
        case BoardResult::Nothing:
            return {};
        case BoardResult::BoardsFound:
            return DevicesPresentText(outcome.boardsFound);
        case BoardResult::NoBoard:
            return texts::Tr(kNoDevicesPresent);
        case BoardResult::NoAccess:
            return texts::Tr(kBoardNotAccessible);
        case BoardResult::Read:
            return texts::Tr(kUploadComplete);
        case BoardResult::ReadFailed:
            return texts::Tr(kUploadFailed);
        case BoardResult::Written:
            return texts::Tr(kDownloadComplete);
        case BoardResult::WriteFailed:
            // With 0 reports written the board is unchanged, so no backup is mentioned; after 2 of
            // 5 it holds a mix.
            return outcome.reportsWritten == 0
                       ? texts::Tr(kDownloadFailedNothingWritten)
                       : WithBackup(kDownloadFailedPartlyWritten,
                                    kDownloadFailedPartlyWrittenBackup, outcome);
        case BoardResult::ReadBeforeWriteFailed:
            return texts::Tr(kDownloadFailedNothingWritten);
        case BoardResult::NotVerified:
            // A nonzero failedReport names the report that broke off the reading back; 0 means
            // that the contents differed.
            return outcome.failedReport != 0 ? WithBackup(kDownloadFailedNotReadBack,
                                                          kDownloadFailedNotReadBackBackup, outcome)
                                             : WithBackup(kDownloadFailedOtherwise,
                                                          kDownloadFailedOtherwiseBackup, outcome);
        case BoardResult::WriteRefused:
            return texts::Tr(kBackupFailed);
        case BoardResult::BoardBusy:
            return texts::Tr(kBoardBusy);
        case BoardResult::BoardBusyNothingWritten:
            return texts::Tr(kBoardBusyNothingWritten);
        case BoardResult::StillThere:
            return texts::Tr(kDeviceOk);
        case BoardResult::InternalError:
            return texts::Format(kInternalErrorText, outcome.error.c_str());
    }
    // Reached only by a value without a case above. Leaving out a default lets compilers warn
    // about a forgotten result.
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
        // NoBoard lands here too, and so does a new result until it is listed above.
        default:
            return false;
    }
}

std::string BoardOutcome::Status() const {
    return StatusText(*this);
}

}  // namespace board
