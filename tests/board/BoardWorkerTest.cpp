// The board thread: one operation at a time, outcomes handed on, and a stop that never waits long
// for a board that hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "board/BoardWorker.h"
#include "board/SimulatedHid.h"
#include "board/StatusTexts.h"

namespace board {
namespace {

using namespace std::chrono_literals;

// Each test calls MakeWorker first, starts operations, and waits for a count of outcomes before it
// looks at delivered_. The callback fills delivered_ under mutex_, while the tests index it
// without the lock only once the operation they started has delivered and no other is running.
class BoardWorkerTest : public ::testing::Test {
  protected:
    BoardWorkerTest() { board_ = sim_->AddBoard(L"WORKER-1"); }

    void MakeWorker() {
        // The worker gets a share of the simulator, so the fixture can still hang and release the
        // board or count handles after the worker is gone.
        worker_ = std::make_unique<BoardWorker>(sim_->Share(), [this](BoardOutcome outcome) {
            std::lock_guard lock(mutex_);
            delivered_.push_back(std::move(outcome));
            arrived_.notify_all();
        });
    }

    // Waits, with a bound, until `count` outcomes were delivered.
    bool WaitForOutcomes(size_t count) {
        std::unique_lock lock(mutex_);
        // The count covers the whole test, not the time since the last wait: after one ListBoards
        // and one Read a test waits for 2.
        return arrived_.wait_for(lock, 5s, [&] { return delivered_.size() >= count; });
    }

    static BoardOutcome ListBoards(BoardLink& link) { return link.ListBoards(); }
    static BoardOutcome Read(BoardLink& link) { return link.Read(); }

    std::unique_ptr<SimulatedHid> sim_ = std::make_unique<SimulatedHid>();
    int board_ = 0;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<BoardOutcome> delivered_;
    std::unique_ptr<BoardWorker> worker_;  // last: it delivers into the members above
};

TEST_F(BoardWorkerTest, RunsOneOperationAtATimeAndHandsOnEachOutcome) {
    MakeWorker();
    ASSERT_TRUE(worker_->Start(ListBoards));
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_EQ(delivered_[0].Status(), " 1 device present");

    // Hanging the board keeps Read unfinished, so the worker is certainly busy when the second
    // Start is tried. Without it Read could end first and that Start would succeed.
    sim_->Hang(board_);
    ASSERT_TRUE(worker_->Start(Read));
    EXPECT_TRUE(worker_->Busy());
    EXPECT_FALSE(worker_->Start(ListBoards)) << "a second operation must not start or queue";
    sim_->Release(board_);
    ASSERT_TRUE(WaitForOutcomes(2));
    EXPECT_EQ(delivered_[1].Status(), kUploadComplete);
    EXPECT_EQ(delivered_[1].image, sim_->Image(board_));
    // Checked with no further wait: the worker has to stop being busy before it hands on the
    // outcome, or this could still see it busy.
    EXPECT_FALSE(worker_->Busy());
    // The one listing is the first operation's, so the refused ListBoards did not run later
    // either.
    EXPECT_EQ(sim_->Calls(SimulatedHid::Call::ListInterfaces), 1);
}

TEST_F(BoardWorkerTest, AnOperationThatThrowsIsReportedAndTheWorkerGoesOn) {
    MakeWorker();
    ASSERT_TRUE(
        worker_->Start([](BoardLink&) -> BoardOutcome { throw std::runtime_error("odd"); }));
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_EQ(delivered_[0].Status(), " Internal error: odd");
    // A second Start succeeds only if the exception neither ended the thread nor left the worker
    // busy.
    ASSERT_TRUE(worker_->Start(ListBoards));
    ASSERT_TRUE(WaitForOutcomes(2));
}

TEST_F(BoardWorkerTest, StopClosesTheBoardOnItsThread) {
    MakeWorker();
    ASSERT_TRUE(worker_->Start(ListBoards));
    ASSERT_TRUE(WaitForOutcomes(1));
    // ListBoards leaves the current board's handle open, which gives Stop something to close.
    ASSERT_EQ(sim_->OpenHandles(), 1);

    worker_->Stop(BoardWorker::kStopWait);

    EXPECT_EQ(sim_->OpenHandles(), 0);
    EXPECT_FALSE(worker_->Start(Read)) << "a stopped worker starts nothing";
}

TEST_F(BoardWorkerTest, StopLeavesAHangingBoardBehindAndDeliversNothingMore) {
    MakeWorker();
    ASSERT_TRUE(worker_->Start(ListBoards));
    ASSERT_TRUE(WaitForOutcomes(1));
    sim_->Hang(board_);
    ASSERT_TRUE(worker_->Start(Read));

    worker_->Stop(50ms);  // returns although the board never answered
    // The thread is still blocked in Read when its worker is destroyed, so from here on it must
    // not depend on the BoardWorker object.
    worker_.reset();
    EXPECT_EQ(sim_->OpenHandles(), 1) << "the board thread still waits in its request";

    sim_->Release(board_);
    // No outcome will arrive to wait for, so the handle count is polled, at most 500 times 10 ms,
    // about 5 s.
    for (int i = 0; i < 500 && sim_->OpenHandles() > 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim_->OpenHandles(), 0) << "the left thread closes the board once it answers";
    std::lock_guard lock(mutex_);
    // The one outcome is that of ListBoards; the result of the late Read is dropped.
    EXPECT_EQ(delivered_.size(), 1u);
}

}  // namespace
}  // namespace board
