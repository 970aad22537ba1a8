// Reading (Read) and writing (Write) the image as feature reports 1 to 5.
#include <functional>
#include <span>

#include "BoardFixture.h"
#include "board/StatusTexts.h"
#include "tests/support/ReportBytes.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

using testsupport::SameBytes;

// ListBoards makes the board current without reading it. The image is pattern 99 while the board
// holds pattern 1, so a transfer in either direction, whole or partial, shows up in a comparison.
class TransferTest : public BoardTest {
  protected:
    void SetUp() override {
        AddBoards(1);
        link.ListBoards();
        image = model::PatternImage(99);
        sim.ResetCallCounts();
    }
    int board() const { return boards[0]; }
};

TEST_F(TransferTest, GetFillsTheWholeImage) {
    const BoardOutcome outcome = Applied(link.Read());

    EXPECT_EQ(image, sim.Image(board()));
    EXPECT_TRUE(outcome.image.has_value());
    EXPECT_EQ(outcome.Status(), kUploadComplete);
    // One request for each of the reports 1 to 5, with none repeated.
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 5);
}

TEST_F(TransferTest, AWriteIsReadBackAndComparedWithoutTheBoardsOwnBytes) {
    struct Case {
        const char* what;
        // Prepares the board's behaviour just before the write of its case.
        std::function<void()> board;
        BoardResult result;
        const char* status;
    };
    const Case cases[] = {
        {"a board that takes every byte", [] {}, BoardResult::Written, kDownloadComplete},
        {"a board that keeps its own firmware version", [&] { sim.KeepOwnBytes(board()); },
         BoardResult::Written, kDownloadComplete},
        {"a board that holds something else when read back",
         [&] {
             // This link does no read before a write, so the first get belongs to the read back.
             // By then the reports have been sent, and the hook swaps the board's content
             // underneath them.
             sim.Before(Call::GetFeatureReport, 1,
                        [&] { sim.SetImage(board(), model::PatternImage(3)); });
         },
         BoardResult::NotVerified, kDownloadFailedOtherwise},
        {"a board that does not answer the read back",
         [&] { sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 2}); },
         BoardResult::NotVerified, kDownloadFailedNotReadBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from pattern 1, so that a configuration written by the case before
        // can't pass for a successful write.
        sim.SetImage(board(), model::PatternImage(1));
        c.board();
        const BoardOutcome outcome = link.Write(image);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.Status(), c.status);
        EXPECT_EQ(outcome.written.has_value(), c.result == BoardResult::Written)
            << "only a verified write counts as what the board holds";
        // Faults and the board's own bytes last beyond one write and would otherwise reach into
        // the next case.
        sim.ClearFaults();
        sim.KeepOwnBytes(board(), false);
    }
}

TEST_F(TransferTest, WriteSendsReportsOneToFiveWithTheirRangesAndAZeroLastByte) {
    const model::ConfigImage sent = image;

    const BoardOutcome outcome = link.Write(image);

    EXPECT_EQ(outcome.Status(), kDownloadComplete);
    // The write reads the board back, but only to compare; it hands no image to the window.
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_EQ(image, sent);
    const auto& received = sim.Received(board());
    ASSERT_EQ(received.size(), 5u);
    for (int report = 1; report <= 5; ++report) {
        // Reports are numbered from 1 and the buffers received from 0. Each buffer is the report
        // ID at 0, the payload at 1 to 48 and a zero at 49.
        const std::vector<uint8_t>& buffer = received[report - 1];
        ASSERT_EQ(buffer.size(), kFeatureReportSize);
        EXPECT_EQ(buffer[0], report);
        EXPECT_TRUE(
            SameBytes(std::span(buffer).subspan(1, 48), testsupport::ReportBytes(sent, report)))
            << report;
        EXPECT_EQ(buffer[49], 0) << report;
    }
    EXPECT_EQ(sim.Image(board()), sent);
}

class OneReportFails : public TransferTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneReportFails, ReadBringsNoImageAndReportsFailure) {
    const int failing = GetParam();
    const model::ConfigImage before = image;
    // With report 3 failing, reports 1 and 2 have already arrived when the read ends after its
    // third request, and both are dropped.
    sim.InjectFault({.call = Call::GetFeatureReport, .reportId = failing});

    const BoardOutcome outcome = Applied(link.Read());

    EXPECT_EQ(outcome.Status(), kUploadFailed);
    EXPECT_FALSE(outcome.image.has_value()) << "half a read must never reach the window";
    EXPECT_EQ(image, before);
    // The read gives up at the failing report: the rest could not make it whole.
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), failing);
}

TEST_P(OneReportFails, WriteStillSendsTheOthersAndReportsFailure) {
    const int failing = GetParam();
    sim.InjectFault({.call = Call::SendFeatureReport, .reportId = failing});

    // Unlike a read, a write goes on after a failure: all five reports are sent and four arrive.
    const BoardOutcome outcome = link.Write(image);

    EXPECT_EQ(outcome.Status(), kDownloadFailedPartlyWritten) << "the other four reports arrived";
    EXPECT_EQ(outcome.reportsWritten, 4);
    EXPECT_EQ(sim.Calls(Call::SendFeatureReport), 5);
    const model::ConfigImage& onBoard = sim.Image(board());
    const model::ConfigImage original = model::PatternImage(1);
    for (int report = 1; report <= 5; ++report) {
        // Only the failing report's range keeps the old content. With report 2 failing, ranges 1,
        // 3, 4 and 5 come from the image and range 2 from pattern 1.
        const model::ConfigImage& expected = report == failing ? original : image;
        EXPECT_TRUE(SameBytes(testsupport::ReportBytes(onBoard, report),
                              testsupport::ReportBytes(expected, report)))
            << report;
    }
}

// The end of the range is left out, so this runs reports 1 to 5.
INSTANTIATE_TEST_SUITE_P(Reports, OneReportFails, ::testing::Range(1, 6));

class AnswerLength : public TransferTest,
                     public ::testing::WithParamInterface<std::pair<size_t, bool>> {};

// The least that counts is 49 bytes, the report ID and 48 of payload. At 48 the last payload byte
// is missing and the read fails; the fiftieth byte is not needed.
TEST_P(AnswerLength, AnAnswerShorterThanIdAndPayloadCopiesNothing) {
    const auto [length, complete] = GetParam();
    sim.SetAnswerLength(board(), length);
    const model::ConfigImage before = image;

    const BoardOutcome outcome = Applied(link.Read());

    EXPECT_EQ(outcome.Status(), complete ? kUploadComplete : kUploadFailed);
    EXPECT_EQ(image, complete ? sim.Image(board()) : before);
}

TEST_F(TransferTest, AnAnswerCarryingAnotherReportIdCopiesNothing) {
    // The answer to the request for report 1 then carries ID 2. Its length is right, so only a
    // check of the ID can keep the bytes out of the wrong range.
    sim.SetAnswerReportId(board(), 2);
    const model::ConfigImage before = image;

    EXPECT_EQ(Applied(link.Read()).Status(), kUploadFailed);
    EXPECT_EQ(image, before);
}

INSTANTIATE_TEST_SUITE_P(Bytes, AnswerLength,
                         ::testing::Values(std::pair<size_t, bool>{0, false},
                                           std::pair<size_t, bool>{1, false},
                                           std::pair<size_t, bool>{48, false},
                                           std::pair<size_t, bool>{49, true},
                                           std::pair<size_t, bool>{50, true}));

TEST_F(TransferTest, BoardUnpluggedDuringAReadLeavesTheImageAsItWas) {
    const model::ConfigImage before = image;
    // Two reports have been read when the board goes, yet neither may show in the image.
    sim.Before(Call::GetFeatureReport, 3, [&] { sim.Unplug(board()); });

    EXPECT_EQ(Applied(link.Read()).Status(), kUploadFailed);
    EXPECT_EQ(image, before);
}

TEST_F(TransferTest, BoardUnpluggedBeforeAWriteReportsFailure) {
    // The link has not checked since, so it still takes the board for current and tries all five
    // sends. None arrives, which makes the status say that nothing was written.
    sim.Unplug(board());
    EXPECT_EQ(link.Write(image).Status(), kDownloadFailedNothingWritten);
    EXPECT_EQ(sim.Calls(Call::SendFeatureReport), 5);
}

using NoBoardTest = BoardTest;

TEST_F(NoBoardTest, ReadAndWriteTouchNothing) {
    link.ListBoards();
    sim.ResetCallCounts();
    const model::ConfigImage before = image;

    // Both calls are made, the read first, before the loop looks at either outcome.
    for (const BoardOutcome& outcome : {Applied(link.Read()), link.Write(image)}) {
        EXPECT_EQ(outcome.Status(), kNoDevicesPresent);
        EXPECT_FALSE(outcome.image.has_value());
        EXPECT_FALSE(outcome.boardPresent);
    }
    EXPECT_EQ(image, before);
    // Without a current board both return before any call reaches the system, not even one to look
    // for a board.
    EXPECT_EQ(sim.TotalCalls(), 0);
}

}  // namespace
}  // namespace board::test
