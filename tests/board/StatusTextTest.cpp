// The status texts as whole sentences: each with what it names in its place, in English without a
// catalogue and in the catalogue's language with one.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardLink.h"
#include "board/StatusTexts.h"
#include "tests/support/MemoryCatalogue.h"

namespace board::test {
namespace {

using namespace std::string_literals;

// The percent sign matters: a path put into a sentence must come out unchanged, and would not if
// the finished text were used as a format once more.
constexpr char kBackup[] = "/data/100%/SIM-0001/20261218T093300.123Z_7.xml";

// Sets the fields that these tests vary and leaves all others at their defaults.
BoardOutcome Outcome(BoardResult result, int reportsWritten, int failedReport,
                     const std::string& backup) {
    BoardOutcome outcome;
    outcome.result = result;
    outcome.reportsWritten = reportsWritten;
    outcome.failedReport = failedReport;
    outcome.backup = backup;
    return outcome;
}

TEST(BoardStatusText, AStoppedWriteNamesItsBackupInTheSameSentence) {
    // The numbers choose the sentence. A failed write with 2 reports written is partial, with 0
    // nothing was written and the backup is left out. An unverified write with failed report 4 was
    // not read back whole, while 0 means that every report came back but the content differs.
    const struct {
        BoardOutcome outcome;
        const char* text;
    } cases[] = {
        {Outcome(BoardResult::WriteFailed, 2, 3, kBackup),
         " Configuration download failed: the board holds part of the new configuration; its "
         "backup: /data/100%/SIM-0001/20261218T093300.123Z_7.xml"},
        {Outcome(BoardResult::NotVerified, 5, 4, kBackup),
         " Configuration download failed: written, but not read back whole; its backup: "
         "/data/100%/SIM-0001/20261218T093300.123Z_7.xml"},
        {Outcome(BoardResult::NotVerified, 5, 0, kBackup),
         " Configuration download failed: written, but the board holds another configuration; "
         "its backup: /data/100%/SIM-0001/20261218T093300.123Z_7.xml"},
        // Without a backup the same texts end where they did.
        {Outcome(BoardResult::WriteFailed, 2, 3, ""), kDownloadFailedPartlyWritten},
        {Outcome(BoardResult::NotVerified, 5, 4, ""), kDownloadFailedNotReadBack},
        {Outcome(BoardResult::NotVerified, 5, 0, ""), kDownloadFailedOtherwise},
        // Nothing new on the board: no backup to name.
        {Outcome(BoardResult::WriteFailed, 0, 1, kBackup), kDownloadFailedNothingWritten},
    };
    for (const auto& c : cases) EXPECT_EQ(StatusText(c.outcome), c.text);
}

TEST(BoardStatusText, CountsAndDetailsStandWhereTheSentenceHasThem) {
    BoardOutcome failed = Outcome(BoardResult::InternalError, 0, 0, "");
    // The error text contains a conversion of its own, which must reach the sentence as plain text
    // and not take an argument.
    failed.error = "bad %s index";  // what was thrown, shown as it is
    EXPECT_EQ(StatusText(failed), " Internal error: bad %s index");
    // Zero takes the plural form in English, so only 1 gives the singular.
    for (const auto& [boards, text] :
         {std::pair{0, " 0 devices present"}, std::pair{1, " 1 device present"},
          std::pair{2, " 2 devices present"}}) {
        EXPECT_EQ(DevicesPresentText(boards), text);
    }
}

TEST(BoardStatusText, ATranslationMayPutThePartsOfASentenceInAnotherOrder) {
    // The catalogue is not mentioned again: its existence is what switches the texts below to
    // German. Singular and plural are one entry, parted by a zero byte; the `s` suffix keeps the
    // whole string, which would otherwise end at that byte.
    const testsupport::MemoryCatalogue german(
        "de", {{" Configuration download failed: written, but not read back whole; its backup: %s",
                " Sicherung %s: Konfiguration geschrieben, aber nicht ganz zurückgelesen"},
               {" %d device present\0 %d devices present"s,
                " %d Gerät vorhanden\0 %d Geräte vorhanden"s}});
    // The path stands at the front here and at the end in English, so the sentence must be filled
    // in after translation and not put together from pieces.
    EXPECT_EQ(StatusText(Outcome(BoardResult::NotVerified, 5, 4, kBackup)),
              " Sicherung /data/100%/SIM-0001/20261218T093300.123Z_7.xml: Konfiguration "
              "geschrieben, aber nicht ganz zurückgelesen");
    // 1 picks the part before the zero byte and 3 the part after it.
    EXPECT_EQ(DevicesPresentText(1), " 1 Gerät vorhanden");
    EXPECT_EQ(DevicesPresentText(3), " 3 Geräte vorhanden");
}

}  // namespace
}  // namespace board::test
