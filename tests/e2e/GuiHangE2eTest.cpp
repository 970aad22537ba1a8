// The real window on the real hidapi platform against a virtual board that stops answering a
// report: each such request waits for the kernel's 5 s timeout, and the window must go on
// answering meanwhile, say that it waits, and start nothing new.
#include <memory>

#include "board/HidapiPlatform.h"
#include "board/StatusTexts.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/Window.h"

using namespace testsupport;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

constexpr char kWaiting[] = " Waiting for the board ...";

class GuiHangE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
    }

    void TearDown() override {
        if (frame) frame->Destroy();
        Yield();
    }

    // Starts a virtual board that never answers `report`, and the window on it; its first
    // activation sees the hang too, so it may take several kernel timeouts.
    void Start(const char* report, int pollIntervalMs) {
        board_ = std::make_unique<e2e::VirtualBoardProcess>(
            scratch_, "E2E-HANG", std::vector<std::string>{"--no-answer", report});
        frame = ShowWindow(
            e2e::TestBoardsOnly(board::MakeHidapiPlatform()),
            [&](ZUV_IrudFrm& window) { window.board().pollIntervalMs = pollIntervalMs; },
            seconds(60));
    }

    unsigned GetsOf(int report) const { return board_->Status().log.getCount[report - 1]; }

    testsupport::TempFolder scratch_;
    std::unique_ptr<e2e::VirtualBoardProcess> board_;
    ZUV_IrudFrm* frame = nullptr;
};

TEST_F(GuiHangE2e, GetFromABoardThatStopsAnsweringKeepsTheWindowAndTheConfiguration) {
    Start("3", kQuietPollMs);
    ASSERT_EQ(frame->status().Text(), board::kUploadFailed) << "report 3 never arrived";
    Type(frame->WxEdit1, "77");  // an edit the failed reads must not undo
    const model::ConfigImage edited = frame->document().Image();

    Click(frame->WxButton3);
    ASSERT_TRUE(WaitForStatus(*frame, kWaiting, seconds(3)));
    EXPECT_FALSE(frame->WxButton3->IsEnabled());
    EXPECT_FALSE(frame->WxButton5->IsEnabled());
    EXPECT_TRUE(EventLoopAnswers(milliseconds(500)));
    const unsigned requestsOfReport1 = GetsOf(1);

    ASSERT_TRUE(WaitForStatus(*frame, board::kUploadFailed, seconds(30)));
    EXPECT_EQ(GetsOf(1), requestsOfReport1) << "nothing else started meanwhile";
    EXPECT_EQ(frame->document().Image(), edited);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "77");
    EXPECT_TRUE(frame->WxButton3->IsEnabled());
}

TEST_F(GuiHangE2e, APollOfABoardThatStopsAnsweringNeitherFreezesNorPilesUp) {
    Start("1", kQuietPollMs);
    // Only now a fast poll, whose first request is report 1: started before, its ticks would
    // keep the window busy from the end of the first activation on.
    frame->WxTimer1->Start(100);
    ASSERT_TRUE(WaitForStatus(*frame, kWaiting, seconds(30)));
    EXPECT_TRUE(EventLoopAnswers(milliseconds(500)));
    EXPECT_FALSE(frame->WxButton5->IsEnabled());

    // One request at a time: within less than a kernel timeout (the wait's limit), at most one
    // more begins, however many 100 ms ticks fall due.
    const unsigned before = GetsOf(1);
    const TimerTicks ticks(*frame->WxTimer1);
    ASSERT_TRUE(WaitFor(
        "20 poll ticks", [&] { return ticks.count() >= 20; }, seconds(4)));
    EXPECT_LE(GetsOf(1), before + 1);
    EXPECT_TRUE(EventLoopAnswers(milliseconds(500)));
}

}  // namespace
