// The board session: a user's request made while the board is busy waits and runs before the
// poll's next one, requests of a kind pile nothing up, and outcomes wait out a dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "board/BoardSession.h"
#include "board/DemoBoards.h"
#include "board/SimulatedHid.h"
#include "tests/board/PostedCalls.h"

namespace board {
namespace {

using namespace std::chrono_literals;
using Request = BoardSession::Request;

class BoardSessionTest : public ::testing::Test {
  protected:
    BoardSessionTest() {
        board_ = sim_->AddBoard(L"SESSION-1", DemoImage(0));
        session_.Ask(Request::Start);
        EXPECT_TRUE(PumpUntilIdle());
        reported_.clear();
    }
    ~BoardSessionTest() override { session_.Stop(BoardWorker::kStopWait); }

    // Runs what the board thread posted, as the window's event loop does, until nothing runs or
    // waits; false when that takes too long.
    bool PumpUntilIdle() {
        const auto limit = std::chrono::steady_clock::now() + 5s;
        while (session_.Busy()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void Pump() { posted_.Run(); }
    std::vector<Request> Requests() const {
        std::vector<Request> requests;
        for (const auto& [request, outcome] : reported_) requests.push_back(request);
        return requests;
    }
    // Holds the board and starts `request`; returns once it waits at the board.
    void HangWith(const std::function<void()>& request) {
        sim_->Hang(board_);
        request();
        while (sim_->WaitingCalls() == 0) std::this_thread::sleep_for(1ms);
    }

    std::unique_ptr<SimulatedHid> sim_ = std::make_unique<SimulatedHid>();
    int board_ = 0;
    test::PostedCalls posted_;
    std::vector<std::pair<Request, BoardOutcome>> reported_;
    BoardSession session_{sim_->Share(), posted_.Post(),
                          [this](Request request, const BoardOutcome& outcome) {
                              reported_.emplace_back(request, outcome);
                          }};
};

TEST_F(BoardSessionTest, RequestsMadeWhileThePollIsAtTheBoardRunInOrderBeforeTheNextPoll) {
    HangWith([&] { session_.CheckPresence(); });
    model::ConfigImage first = DemoImage(1), last = DemoImage(1);
    first.Configuration[40] = 11;
    last.Configuration[40] = 22;
    session_.Write(first);
    session_.Ask(Request::Read);
    session_.Write(
        last);  // takes the place of the waiting Write: the image as the user saw it last
    session_.Ask(Request::Read);
    session_.CheckPresence();  // skipped: users first
    EXPECT_TRUE(session_.Writing());

    sim_->Release(board_);
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_EQ(Requests(),
              (std::vector<Request>{Request::CheckPresence, Request::Write, Request::Read}));
    EXPECT_EQ(reported_[1].second.result, BoardResult::Written);
    EXPECT_EQ(reported_[1].second.written, last);
    EXPECT_EQ(sim_->Image(board_), last);
    EXPECT_EQ(reported_[2].second.image, last);
    EXPECT_FALSE(session_.Writing());
}

TEST_F(BoardSessionTest, OutcomesWaitOutADialogAndNothingNewStartsMeanwhile) {
    session_.Ask(Request::Read);
    session_.Hold();
    session_.Ask(Request::Discover);
    std::this_thread::sleep_for(50ms);
    Pump();
    EXPECT_TRUE(reported_.empty()) << "held while the dialog is open";
    const int listsBefore = sim_->Calls(SimulatedHid::Call::ListInterfaces);

    session_.Release();
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Requests(), (std::vector<Request>{Request::Read, Request::Discover}));
    EXPECT_EQ(sim_->Calls(SimulatedHid::Call::ListInterfaces), listsBefore + 1);
}

}  // namespace
}  // namespace board
