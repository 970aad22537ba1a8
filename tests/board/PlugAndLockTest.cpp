// Boards coming and going while the program runs, and one program at a board at a time: a
// refresh lists what is plugged and keeps the current board current; another program's hold on a
// board makes a read or a write say so with nothing sent; a write holds the board from the read
// before it to the read back; the session runs a refresh for the system's notices in its turn,
// one for a burst.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "board/BoardSession.h"
#include "board/StatusTexts.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/PostedCalls.h"

namespace board::test {
namespace {

using namespace std::chrono_literals;
using Call = SimulatedHid::Call;
using Request = BoardSession::Request;

using RefreshTest = BoardTest;

TEST_F(RefreshTest, ABoardPluggedInIsListedAndTheCurrentOneStaysCurrent) {
    AddBoards(2);
    link.ListBoards();
    ASSERT_TRUE(link.Choose(0).boardPresent);
    // Counting starts after Choose, which opens a board itself, so the difference checked below
    // covers the refresh alone.
    const int opensBefore = sim.Calls(Call::Open);

    const int third = sim.AddBoard(L"BOARD-NEW", model::PatternImage(3));
    const BoardOutcome plugged = link.Refresh();

    // The new board comes last in the list, so index 0 names the same board before and after.
    // Three boards are listed but only two opens are allowed: one each for the two boards that are
    // not current.
    EXPECT_EQ(plugged.entries, (std::vector<std::wstring>{SerialOf(0), SerialOf(1), L"BOARD-NEW"}));
    EXPECT_EQ(plugged.pluggedIn, std::vector<std::wstring>{L"BOARD-NEW"});
    EXPECT_EQ(plugged.selected, 0) << "the board chosen stays current";
    EXPECT_EQ(plugged.serial, SerialOf(0));
    EXPECT_FALSE(plugged.image) << "nothing is read";
    EXPECT_EQ(sim.Calls(Call::Open) - opensBefore, 2) << "the current board is not opened again";

    // The board at index 1 goes and BOARD-NEW moves from index 2 to 1. The current board stands
    // before the gap, so its index stays 0.
    sim.Unplug(boards[1]);
    const BoardOutcome unplugged = link.Refresh();
    EXPECT_EQ(unplugged.entries, (std::vector<std::wstring>{SerialOf(0), L"BOARD-NEW"}));
    EXPECT_EQ(unplugged.unplugged, std::vector<std::wstring>{SerialOf(1)});
    EXPECT_EQ(unplugged.selected, 0);
    // `third` is the simulator's number for the board, not its place in the list. The image is
    // compared to show that being listed changed nothing on the new board.
    EXPECT_EQ(sim.Image(third), model::PatternImage(3));
}

TEST_F(RefreshTest, WithoutACurrentBoardTheOnePluggedInBecomesCurrentUnread) {
    // Starting with nothing plugged in leaves the link without a current board, which is the state
    // this test needs.
    EXPECT_FALSE(link.Start().boardPresent);
    sim.ResetCallCounts();

    AddBoards(1);
    const BoardOutcome plugged = link.Refresh();

    EXPECT_TRUE(plugged.boardPresent);
    EXPECT_EQ(plugged.pluggedIn, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_FALSE(plugged.image);
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 0) << "whether to read is the caller's";

    // The refresh between unplugging and replugging is needed: it lets the link find its board
    // gone. Only then does the last refresh meet a board that came back, and `boardBack` names its
    // serial number, so it is read even though `anyBoard` is false.
    sim.Unplug(boards[0]);
    link.Refresh();
    sim.Replug(boards[0]);
    EXPECT_EQ(link.Refresh({.anyBoard = false, .boardBack = SerialOf(0)}).image,
              model::PatternImage(1))
        << "the board last current is read when it comes back";
}

TEST_F(RefreshTest, TheCurrentBoardUnpluggedIsTreatedAsThePresenceCheckTreatsIt) {
    AddBoards(2);
    link.ListBoards();  // BOARD-1 is current
    sim.Unplug(boards[1]);

    // This is the same plain refresh that read nothing for a newly plugged board in the test
    // before. Here the current board was lost, so the link falls back on the remaining one and
    // reads it.
    const BoardOutcome gone = link.Refresh();

    EXPECT_EQ(gone.entries, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_EQ(gone.serial, SerialOf(0));
    EXPECT_EQ(gone.result, BoardResult::Read) << "as a presence check that finds its board gone";
}

TEST_F(RefreshTest, ABoardThatRefusesAccessIsSaidToRefuse) {
    AddBoards(1);
    link.ListBoards();
    // The refusing board is added after ListBoards, so the refresh is the first to meet it. It
    // shows up as a flag in the outcome and not as an entry of the list.
    sim.RefuseAccess(sim.AddBoard(L"LOCKED-OUT"));

    const BoardOutcome outcome = link.Refresh();

    EXPECT_TRUE(outcome.refusedAccess);
    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
}

using HoldTest = BoardTest;

TEST_F(HoldTest, ABoardAnotherProgramHoldsIsNeitherReadNorWritten) {
    AddBoards(1);
    link.ListBoards();
    link.SetHeldWait(10ms);
    sim.HoldElsewhere(boards[0]);

    const BoardOutcome read = link.Read();
    const BoardOutcome write = link.Write(model::PatternImage(99));

    // The two statuses differ because a held write must also say that the board was left as it
    // was. It counts as a failure as well.
    EXPECT_EQ(read.Status(), kBoardBusy);
    EXPECT_FALSE(read.image);
    EXPECT_EQ(write.Status(), kBoardBusyNothingWritten);
    EXPECT_TRUE(IsFailure(write));
    EXPECT_TRUE(sim.Received(boards[0]).empty());
    // No report was asked for by either call, so the write too gave up before any transfer.
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 0);
}

TEST_F(HoldTest, AWriteHoldsTheBoardFromTheReadBeforeToTheReadBackAndLetsGo) {
    AddBoards(1);
    // With this callback a write first reads the board. The reports then run in this order: gets 1
    // to 5 before the write, sends 1 to 5, gets 6 to 10 for the read back. That is why get 10 is
    // the last one.
    BoardLink guarded(sim.Share(), [](const std::wstring&, const model::ConfigImage&) {
        return std::optional<std::string>("kept");
    });
    guarded.ListBoards();
    std::vector<bool> heldAt;
    // Each hook notes the lock as it stands just before the call it is tied to, so the notes cover
    // the start, the middle and the end of the write.
    const auto note = [&] { heldAt.push_back(sim.IsLocked(boards[0])); };
    sim.Before(Call::GetFeatureReport, 1, note);   // the read before the write
    sim.Before(Call::SendFeatureReport, 3, note);  // the write
    sim.Before(Call::GetFeatureReport, 10, note);  // the last report read back

    EXPECT_EQ(guarded.Write(model::PatternImage(98)).result, BoardResult::Written);

    // Three entries also prove that all three hooks ran; a write that skipped the read before
    // would never reach get 10.
    EXPECT_EQ(heldAt, (std::vector<bool>{true, true, true}));
    // Checked before Close, so it is the end of the write that lets the board go and not the
    // closing of the link.
    EXPECT_FALSE(sim.IsLocked(boards[0]));
    guarded.Close();
}

// The session with a window's event queue played by the test.
class NoticeTest : public ::testing::Test {
  protected:
    // The session is stopped while the simulator, the queue and the list of outcomes still exist,
    // because its callbacks use them.
    ~NoticeTest() override { session_.Stop(BoardWorker::kStopWait); }

    // Runs what was posted until `done`; false when that takes too long.
    bool PumpUntil(const std::function<bool()>& done) {
        // The limit only bounds a failing test. The steady clock keeps it right when the system
        // time is changed.
        const auto limit = std::chrono::steady_clock::now() + 5s;
        // The condition is tested before anything is run, so one that already holds returns true
        // with the queue untouched.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            // Posted calls run here, on the test's own thread. Nothing posted takes effect unless
            // the test pumps.
            posted_.Run();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    size_t Refreshes() const {
        return std::count_if(reported_.begin(), reported_.end(),
                             [](const auto& r) { return r.first == Request::Refresh; });
    }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The session comes last, so what its constructor and its callbacks use exists
    // before it and outlives it.
    std::unique_ptr<SimulatedHid> sim_ = std::make_unique<SimulatedHid>();
    PostedCalls posted_;
    std::vector<std::pair<Request, BoardOutcome>> reported_;
    // The last callback answers a notice by asking the session for a refresh, and the third one
    // collects the outcomes. `anyBoard` is true, so a board that becomes current by being plugged
    // in is read too, which a plain refresh leaves undone.
    BoardSession session_{sim_->Share(),
                          posted_.Post(),
                          [this](Request request, const BoardOutcome& outcome) {
                              reported_.emplace_back(request, outcome);
                          },
                          {},
                          [this] { session_.Refresh({.anyBoard = true, .boardBack = {}}); }};
};

TEST_F(NoticeTest, ABoardPluggedInIsFoundWithoutBeingAskedFor) {
    ASSERT_TRUE(session_.WatchesDevices());
    sim_->AddBoard(L"PLUGGED-1");

    // Waiting for the session to be idle as well as for the first report makes sure that no
    // further operation is still running when the outcome is checked.
    ASSERT_TRUE(PumpUntil([&] { return Refreshes() == 1 && !session_.Busy(); }));
    EXPECT_EQ(reported_.back().second.pluggedIn, std::vector<std::wstring>{L"PLUGGED-1"});
    EXPECT_TRUE(reported_.back().second.boardPresent);
    EXPECT_EQ(reported_.back().second.result, BoardResult::Read) << "read, as the window asked";
}

TEST_F(NoticeTest, ABurstWhileTheBoardIsBusyRunsOneRefreshAfterTheOperation) {
    const int board = sim_->AddBoard(L"BUSY-1");
    // The refresh for this first board is waited out, so that it counts as number one and can't be
    // mixed up with the one for the burst.
    ASSERT_TRUE(PumpUntil([&] { return Refreshes() == 1 && !session_.Busy(); }));
    sim_->Hang(board);
    session_.Ask(Request::Read);
    // The boards below must be added while the read is truly stuck at the board, not merely
    // queued, so the test waits until the simulator has a call waiting.
    ASSERT_TRUE(PumpUntil([&] { return sim_->WaitingCalls() > 0; }));

    for (int n = 0; n < 3; ++n) sim_->AddBoard(L"HUB-" + std::to_wstring(n));
    // The read still hangs, so the session must be busy here; the queue is run empty before the
    // board is released.
    ASSERT_TRUE(PumpUntil([&] { return session_.Busy() && posted_.Empty(); }));
    sim_->Release(board);
    ASSERT_TRUE(PumpUntil([&] { return Refreshes() == 2 && !session_.Busy(); }));

    // The three reports are the refresh for BUSY-1, the read, and a single refresh for the three
    // HUB boards.
    ASSERT_EQ(reported_.size(), 3u);
    EXPECT_EQ(reported_[1].first, Request::Read) << "the operation at the board ends first";
    EXPECT_EQ(reported_[1].second.result, BoardResult::Read);
    EXPECT_EQ(reported_[2].second.pluggedIn.size(), 3u) << "one refresh finds all three";
}

TEST(NoNoticeTest, ASystemWithoutNoticesLeavesTheLookingToTheWindow) {
    SimulatedHid sim;
    sim.GiveNotices(false);
    // This post function drops what it is given, which is enough here because the test waits for
    // no outcome.
    BoardSession session(
        sim.Share(), [](std::function<void()>) {}, [](Request, const BoardOutcome&) {}, {}, [] {});
    EXPECT_FALSE(session.WatchesDevices());
    session.Stop(BoardWorker::kStopWait);
}

}  // namespace
}  // namespace board::test
