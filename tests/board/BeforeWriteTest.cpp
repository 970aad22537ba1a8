// The check before a write: the board's configuration is read whole and handed over (a backup is
// made of it) before anything is sent; a failing read or a refusal sends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <future>
#include <optional>
#include <thread>

#include "board/BoardLink.h"
#include "board/BoardWorker.h"
#include "board/SimulatedHid.h"
#include "board/StatusTexts.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

// Drives BoardLink::Put against a simulated board, with a check callback given to the link, and
// looks at both sides: what the callback stored in seen and what reached the simulator. The
// fixture discovers the board and then resets the call counts, so the counts cover Put alone.
// Tests change allow or inject a fault before calling Put; a seen that is still empty afterwards
// means the check never ran. The last test goes through a BoardWorker instead, to learn which
// thread runs the check.
struct Seen {
    std::wstring serial;
    model::ConfigImage current{};
    int sentBefore = -1;  // feature reports the board had accepted when the check ran
};

class BeforeWriteTest : public ::testing::Test {
  protected:
    BeforeWriteTest() {
        board = sim.AddBoard(L"PANEL-7", model::PatternImage(5));
        link.ListBoards();
        sim.ResetCallCounts();
    }

    SimulatedHid sim;
    int board;
    std::optional<Seen> seen;
    bool allow = true;
    BoardLink link{sim.Share(), [this](const std::wstring& serial, const model::ConfigImage& now) {
                       seen = Seen{serial, now, sim.Calls(Call::SendFeatureReport)};
                       return allow ? std::optional<std::string>(kBackupPath) : std::nullopt;
                   }};
    static constexpr char kBackupPath[] = "/backups/PANEL-7/PANEL-7_20261218T093300.123Z_1.xml";
    const model::ConfigImage written = model::PatternImage(77);
};

TEST_F(BeforeWriteTest, GetsTheSerialAndTheWholeConfigurationBeforeAnyReportIsSent) {
    const BoardOutcome outcome = link.Write(written);

    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->serial, L"PANEL-7");
    EXPECT_EQ(seen->current, model::PatternImage(5));
    EXPECT_EQ(seen->sentBefore, 0);
    EXPECT_EQ(outcome.result, BoardResult::Written);
    EXPECT_EQ(sim.Image(board), written);
}

TEST_F(BeforeWriteTest, ARefusalWritesNothingAndSaysTheBackupFailed) {
    allow = false;

    const BoardOutcome outcome = link.Write(written);

    EXPECT_EQ(outcome.result, BoardResult::WriteRefused);
    EXPECT_EQ(outcome.Status(), kBackupFailed);
    EXPECT_TRUE(IsFailure(outcome));
    EXPECT_EQ(sim.Calls(Call::SendFeatureReport), 0);
    EXPECT_EQ(sim.Image(board), model::PatternImage(5));
}

// Only a write that left something new on the board points to the backup to restore from.
TEST_F(BeforeWriteTest, AWriteThatStoppedMidwayNamesTheBackupToRestoreFrom) {
    constexpr int kNone = -1;
    constexpr int kEveryReport = 0;
    const struct {
        int refusedReport;
        bool wrongReadBack;
        const char* status;
        bool namesBackup;
    } cases[] = {
        {kEveryReport, false, kDownloadFailedNothingWritten, false},
        {3, false, kDownloadFailedPartlyWritten, true},
        {kNone, true, kDownloadFailedOtherwise, true},
    };
    for (const auto& c : cases) {
        sim.SetImage(board, model::PatternImage(5));
        if (c.refusedReport == kEveryReport) {
            sim.InjectFault({.call = Call::SendFeatureReport, .times = SimulatedHid::kAlways});
        } else if (c.refusedReport != kNone) {
            sim.InjectFault({.call = Call::SendFeatureReport, .reportId = c.refusedReport});
        }
        if (c.wrongReadBack) {
            // The read back, after the five reads for the backup, finds another configuration.
            sim.Before(Call::GetFeatureReport, 6,
                       [&] { sim.SetImage(board, model::PatternImage(9)); });
        }
        const std::string status = link.Write(written).Status();
        const std::string restore = status.substr(std::min(status.size(), std::strlen(c.status)));
        EXPECT_TRUE(status.starts_with(c.status)) << status;
        EXPECT_EQ(restore, c.namesBackup ? std::string("; its backup: ").append(kBackupPath) : "")
            << status;
        sim.ClearFaults();
    }
}

// What the window's wait for a write is bounded by (kLongestOperation): a write that misses
// each request it may miss once makes exactly kMostRequestsOfAWrite.
TEST_F(BeforeWriteTest, AWriteMakesAtMostTheRequestsItsWaitIsBoundedBy) {
    sim.InjectFault({.call = Call::GetSerialNumber});
    sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 5});

    EXPECT_EQ(link.Write(written).result, BoardResult::Written);
    EXPECT_EQ(sim.TotalCalls(), kMostRequestsOfAWrite);
}

// A read that fails anywhere, asked again, makes no backup and no write: the board is failing.
// Missed once, it is forgiven: the write goes on.
class ReadBeforeWriteFails : public BeforeWriteTest, public ::testing::WithParamInterface<int> {
  protected:
    void Miss(int times) {
        const int failing = GetParam();
        if (failing == 0) {
            sim.InjectFault({.call = Call::GetSerialNumber, .times = times});
        } else {
            sim.InjectFault({.call = Call::GetFeatureReport, .reportId = failing, .times = times});
        }
    }
};

TEST_P(ReadBeforeWriteFails, NothingIsHandedOverNorWritten) {
    Miss(2);

    const BoardOutcome outcome = link.Write(written);

    EXPECT_FALSE(seen);
    EXPECT_EQ(outcome.result, BoardResult::ReadBeforeWriteFailed);
    EXPECT_EQ(outcome.failedReport, GetParam());
    EXPECT_EQ(outcome.Status(), kDownloadFailedNothingWritten)
        << "reported as a failed write is, saying the board was left as it was";
    EXPECT_EQ(sim.Calls(Call::SendFeatureReport), 0);
    EXPECT_EQ(sim.Image(board), model::PatternImage(5));
}

TEST_P(ReadBeforeWriteFails, OneMissedRequestIsAskedAgain) {
    Miss(1);

    const BoardOutcome outcome = link.Write(written);

    EXPECT_TRUE(seen);
    EXPECT_EQ(outcome.result, BoardResult::Written);
    EXPECT_EQ(sim.Image(board), written);
}

// Of the reports, 1 to 5, these are the first, a middle one and the last; a failure at 5 shows
// that four good reads are still not enough to call the check.
INSTANTIATE_TEST_SUITE_P(SerialRequestAndEachReport, ReadBeforeWriteFails,
                         ::testing::Values(0, 1, 3, 5));

TEST(BeforeWriteWorkerTest, RunsOnTheBoardThread) {
    SimulatedHid sim;
    sim.AddBoard(L"PANEL-8");
    std::optional<std::thread::id> checkedOn;
    std::promise<BoardResult> written;
    BoardWorker worker(
        sim.Share(), [&](BoardOutcome outcome) { written.set_value(outcome.result); },
        [&](const std::wstring&, const model::ConfigImage&) {
            checkedOn = std::this_thread::get_id();
            return std::optional<std::string>("kept");
        });

    worker.Start([](BoardLink& link) {
        link.ListBoards();
        return link.Write(model::PatternImage(3));
    });

    EXPECT_EQ(written.get_future().get(), BoardResult::Written);
    ASSERT_TRUE(checkedOn);
    EXPECT_NE(*checkedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace board::test
