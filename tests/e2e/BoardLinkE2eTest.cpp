// The board logic on the real hidapi platform against virtual boards: discovery, transfer and
// the presence poll through the real kernel path, as the window drives them.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "board/BoardLink.h"
#include "board/HidapiPlatform.h"
#include "board/StatusTexts.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/ReportBytes.h"
#include "tools/virtual-board/VirtualBoard.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif

namespace {

using e2e::VirtualBoardProcess;
using model::PatternImage;
using Entries = std::vector<std::wstring>;

// Checks board discovery, transfer and the presence tick by comparing what the link reports with
// what the virtual board process says it holds. A test starts its boards first, lets the link find
// them, and only then reads or writes. A read's result reaches image_ only through Applied; tests
// also assign image_ directly to set up what a write sends or what a failed read must leave alone.
// The boards are locals of the test body, so they stop before the fixture's link_ is destroyed.
class BoardLinkE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        // A skip returns from SetUp before this line, so link_ stays null then, and the test body
        // does not run.
        link_ =
            std::make_unique<board::BoardLink>(e2e::TestBoardsOnly(board::MakeHidapiPlatform()));
    }

    // What the window does with an outcome: the image it shows.
    board::BoardOutcome Applied(board::BoardOutcome outcome) {
        board::ApplyToImage(outcome, image_);
        return outcome;
    }

    // The board is read, the user edits, the board is unplugged: one tick of the 500 ms timer
    // notices, so the window shows it within a second, and the edit stays.
    void UnplugAfterAnEdit(VirtualBoardProcess& board) {
        // A failed ASSERT leaves only this helper, not the test that called it. A caller with more
        // steps after it has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Applied(link_->Start()).boardPresent);
        EXPECT_EQ(Applied(link_->CheckPresence()).Status(), board::kDeviceOk);
        image_.Configuration[0] = 0x20;  // an unsaved edit
        // Copied after the edit, so the later comparison covers the edited byte as well as all the
        // bytes that were read.
        const model::ConfigImage edited = image_;

        board.Unplug();
        // The clock starts once Unplug has returned, so the figure is the cost of the tick alone.
        // It is recorded in the test report and has no limit asserted on it.
        const auto start = std::chrono::steady_clock::now();
        const board::BoardOutcome gone = Applied(link_->CheckPresence());
        const auto tick = std::chrono::steady_clock::now() - start;
        RecordProperty("unplug_tick_ms",
                       std::to_string(std::chrono::duration<double, std::milli>(tick).count()));

        EXPECT_EQ(gone.Status(), board::kNoDevicesPresent);
        EXPECT_FALSE(gone.boardPresent);
        // A list that is present but empty is expected, which is not the same as no list at all.
        // The ASSERT also guards the dereference on the next line.
        ASSERT_TRUE(gone.entries);
        EXPECT_TRUE(gone.entries->empty());
        EXPECT_EQ(image_, edited) << "unplugging must not touch the image";
        // A second tick with the board still away must give the same answer as the first.
        EXPECT_EQ(Applied(link_->CheckPresence()).Status(), board::kNoDevicesPresent);
    }

    testsupport::TempFolder scratch_;
    std::unique_ptr<board::BoardLink> link_;
    model::ConfigImage image_{};
};

TEST_F(BoardLinkE2e, DiscoveryListsTheBoardsBySerialAndTheLastIsCurrent) {
    VirtualBoardProcess first(scratch_, "E2E-FIRST", {"--pattern", "1"});
    // Started between the two real ones and differing in its product id, so it would show up in
    // the list if discovery did not filter on that id.
    VirtualBoardProcess notABoard(scratch_, "E2E-NOT-A-BOARD", {"--product-id", "FE7B"});
    VirtualBoardProcess second(scratch_, "E2E-SECOND", {"--pattern", "2"});

    const board::BoardOutcome found = link_->ListBoards();
    ASSERT_TRUE(found.entries);
    EXPECT_EQ(*found.entries, (Entries{L"E2E-FIRST", L"E2E-SECOND"}));
    // The index counts from 0: with two entries the last one is 1.
    EXPECT_EQ(found.selected, 1);
    EXPECT_TRUE(found.boardPresent);
    EXPECT_EQ(found.Status(), " 2 devices present");

    Applied(link_->Read());
    // No Choose came before this read, so it must go to the board that discovery selected.
    EXPECT_EQ(image_, second.Status().image);

    // Index 0 is E2E-FIRST in the list above. The outcome of the next read shows whether the
    // choice took effect.
    link_->Choose(0);
    Applied(link_->Read());
    EXPECT_EQ(image_, first.Status().image);
}

TEST_F(BoardLinkE2e, AReadFillsAll240BytesAsTheBoardHoldsThem) {
    VirtualBoardProcess board(scratch_, "E2E-READ", {"--pattern", "5"});
    link_->ListBoards();
    // Filled beforehand so that a byte the read leaves out keeps 0xEE and shows up as a difference
    // from the board's image.
    std::fill_n(reinterpret_cast<uint8_t*>(&image_), sizeof image_, 0xEE);

    const board::BoardOutcome read = Applied(link_->Read());

    EXPECT_EQ(read.Status(), board::kUploadComplete);
    EXPECT_TRUE(read.image.has_value());
    EXPECT_EQ(image_, board.Status().image);
}

TEST_F(BoardLinkE2e, AWriteLeavesTheBoardHoldingExactlyTheImage) {
    VirtualBoardProcess board(scratch_, "E2E-WRITE");
    link_->ListBoards();
    image_ = PatternImage(77);

    // The outcome is not passed through Applied: image_ stays the reference for what the board
    // must hold.
    const board::BoardOutcome written = link_->Write(image_);

    EXPECT_EQ(written.Status(), board::kDownloadComplete);
    const virtual_board::BoardStatus held = board.Status();
    EXPECT_EQ(held.image, image_);
    // Report ids run from 1 to 5 while the log is indexed from 0, hence id - 1. In each buffer
    // byte 0 is the id and the 48 image bytes follow at 1 to 48, so five reports make up the 240
    // bytes.
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        const std::vector<uint8_t>& sent = held.log.lastSet[id - 1];
        // Fatal, because the checks below index into the buffer up to byte 49.
        ASSERT_EQ(sent.size(), board::kFeatureReportSize);
        EXPECT_EQ(sent[0], id);
        const auto expected = testsupport::ReportBytes(image_, id);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), sent.begin() + 1));
        EXPECT_EQ(sent[49], 0) << "byte 49 carries nothing and must be 0";
    }
}

TEST_F(BoardLinkE2e, AFailingReport3LeavesTheWholeImageAsItWas) {
    VirtualBoardProcess board(scratch_, "E2E-NO-3", {"--pattern", "6", "--fail-get", "3"});
    link_->ListBoards();
    // The board holds pattern 6 and the image pattern 200, so data from the reports that did
    // arrive would be noticed if it were copied.
    const model::ConfigImage before = PatternImage(200);
    image_ = before;

    const board::BoardOutcome read = Applied(link_->Read());

    EXPECT_EQ(read.Status(), board::kUploadFailed);
    // Without an image in the outcome there is nothing for Applied to bring into image_.
    EXPECT_FALSE(read.image.has_value());
    EXPECT_EQ(image_, before);
}

TEST_F(BoardLinkE2e, AFailingWriteIsReportedAndTheOtherReportsStillGo) {
    VirtualBoardProcess board(scratch_, "E2E-NO-SET", {"--pattern", "8", "--fail-set", "3"});
    link_->ListBoards();
    image_ = PatternImage(90);

    const board::BoardOutcome written = link_->Write(image_);

    EXPECT_EQ(written.Status(), board::kDownloadFailedPartlyWritten);
    const virtual_board::BoardStatus held = board.Status();
    // The refused report 3 is counted too, so five ones mean that reports 4 and 5 were still sent
    // after the failure and that nothing was tried twice.
    EXPECT_EQ(held.log.setCount, (std::array<unsigned, 5>{1, 1, 1, 1, 1}));
    model::ConfigImage expected = image_;
    // Report 3 carries Modifier bytes 48 to 95. Those keep the board's starting pattern 8, while
    // everything else is the written image.
    std::copy_n(PatternImage(8).Modifier + 48, 48, expected.Modifier + 48);
    EXPECT_EQ(held.image, expected);
}

#ifdef _WIN32
// Under Wine a board plugged back in is not seen: there the unplug alone.
TEST_F(BoardLinkE2e, ThePollNoticesAnUnplug) {
    VirtualBoardProcess board(scratch_, "E2E-POLL", {"--pattern", "3"});
    UnplugAfterAnEdit(board);
}
#else
// The board plugged back in is found at its new node and read again.
TEST_F(BoardLinkE2e, ThePollNoticesAnUnplugAndReadsTheBoardWhenItComesBack) {
    VirtualBoardProcess board(scratch_, "E2E-POLL", {"--pattern", "3"});
    const std::string oldNode = board.Node();
    // The open descriptor keeps the old node's number in use after the unplug. Without it the
    // board could return at the same path, and the test would not show that the link follows a
    // changed one.
    const int holdOldNode = ::open(oldNode.c_str(), O_RDWR);  // the board comes back elsewhere
    // Stops the test here if an ASSERT inside the helper failed, since the steps below rely on the
    // link having seen the unplug.
    ASSERT_NO_FATAL_FAILURE(UnplugAfterAnEdit(board));

    board.PlugIn();
    ASSERT_NE(board.Node(), oldNode);
    // This single tick has to find the board, open it at its new node and read it, which is why
    // the status below is that of a completed read and not kDeviceOk.
    const board::BoardOutcome back = Applied(link_->CheckPresence());
    ::close(holdOldNode);

    EXPECT_EQ(back.Status(), board::kUploadComplete);
    EXPECT_TRUE(back.boardPresent);
    EXPECT_TRUE(back.image.has_value());
    ASSERT_TRUE(back.entries);
    EXPECT_EQ(*back.entries, Entries{L"E2E-POLL"});
    EXPECT_EQ(link_->BoardPaths(), std::vector<std::string>{board.Node()});
    // The read replaces the edit that had survived the unplug: the image is the board's again.
    EXPECT_EQ(image_, board.Status().image);
    EXPECT_EQ(Applied(link_->CheckPresence()).Status(), board::kDeviceOk);
}

#endif  // _WIN32

// hidapi (on Linux) and Wine answer the serial number from what they read at open, so a tick
// that only asked for it would never notice an unplug: the tick's request must reach the board.
TEST_F(BoardLinkE2e, ThePollAsksTheBoardItself) {
    VirtualBoardProcess board(scratch_, "E2E-ASKED", {"--pattern", "4"});
    ASSERT_TRUE(Applied(link_->Start()).boardPresent);
    // Taken after Start, so the requests of the first read are already in these counts and only
    // the tick can raise them.
    const virtual_board::BoardStatus before = board.Status();

    EXPECT_EQ(Applied(link_->CheckPresence()).Status(), board::kDeviceOk);

    const virtual_board::BoardStatus after = board.Status();
    unsigned requestsBefore = 0, requestsAfter = 0;
    for (int i = 0; i < 5; ++i) {
        // Gets and sets of all five reports are added up, so the test does not depend on which
        // report the tick uses.
        requestsBefore += before.log.getCount[i] + before.log.setCount[i];
        requestsAfter += after.log.getCount[i] + after.log.setCount[i];
    }
    EXPECT_GT(requestsAfter, requestsBefore) << "the tick did not reach the board";
}

#ifndef _WIN32  // no file rights on Windows

TEST_F(BoardLinkE2e, ABoardTheUserCannotOpenSaysSo) {
    VirtualBoardProcess board(scratch_, "E2E-LOCKED");
    // The link is built inside the child so that the device is opened without root's rights.
    // Status and presence are joined into one text because text is what comes back from the child.
    const auto seen = testsupport::TextFromChild(testsupport::kWithoutRoot, [] {
        board::BoardLink link(e2e::TestBoardsOnly(board::MakeHidapiPlatform()));
        const board::BoardOutcome outcome = link.Discover();
        return outcome.Status() + (outcome.boardPresent ? "|present" : "|absent");
    });
    ASSERT_TRUE(seen) << "could not run as the user nobody";
    // The board is plugged in, yet it counts as absent because it could not be opened.
    EXPECT_EQ(*seen, std::string(board::kBoardNotAccessible) + "|absent");
}
#endif  // _WIN32

}  // namespace
