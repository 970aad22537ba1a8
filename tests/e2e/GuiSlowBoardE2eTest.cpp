// The real window on the real hidapi platform against a slow board: every request waits 600 ms
// at the board, so the default poll (every 500 ms) is at the board most of the time. A "Put"
// clicked meanwhile must still be carried out, and an edit made while a write is on its way must
// stay marked unsaved.
#include <algorithm>
#include <array>
#include <memory>

#include "board/HidapiPlatform.h"
#include "board/StatusTexts.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/Window.h"

using namespace testsupport;
using std::chrono::seconds;

namespace {

// A write of five reports thus takes about 3 s.
constexpr char kReplyDelayMs[] = "600";
constexpr auto kWriteLimit = seconds(30);

// Each round types another keystroke length and puts it.
constexpr struct {
    const char* typed;
    int length;
} kRounds[] = {{"11", 11}, {"22", 22}, {"33", 33}};

using SetCounts = decltype(virtual_board::RequestLog::setCount);

class GuiSlowBoardE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        board_ = std::make_unique<e2e::VirtualBoardProcess>(
            scratch_, "E2E-SLOW", std::vector<std::string>{"--reply-delay", kReplyDelayMs});
        // The default poll stays: it is what keeps the board busy.
        frame = ShowWindow(
            e2e::TestBoardsOnly(board::MakeHidapiPlatform()), [](ZUV_IrudFrm&) {}, seconds(60));
    }

    void TearDown() override {
        if (frame) frame->Destroy();
        Yield();
    }

    SetCounts Sets() const { return board_->Status().log.setCount; }

    // Waits until the board has taken one more write of every report than in `before`.
    ::testing::AssertionResult WaitForWholeWrite(const SetCounts& before) {
        return WaitFor(
            "all five reports to be written",
            [&] {
                const SetCounts now = Sets();
                return std::ranges::equal(now, before,
                                          [](unsigned n, unsigned b) { return n > b; });
            },
            kWriteLimit);
    }

    int BoardLength() const { return board_->Status().image.Configuration[model::kLengthByte]; }

    testsupport::TempFolder scratch_;
    std::unique_ptr<e2e::VirtualBoardProcess> board_;
    ZUV_IrudFrm* frame = nullptr;
};

TEST_F(GuiSlowBoardE2e, EveryPutClickIsCarriedOut) {
    for (const auto& round : kRounds) {
        SCOPED_TRACE(round.typed);
        Type(frame->WxEdit1, round.typed);
        // Preferably while a poll is at the board ("Put" stays enabled until the window says it
        // waits); a click at any other moment must be carried out all the same.
        static_cast<void>(WaitFor(
            "a board operation to run with Put enabled",
            [&] { return frame->board().Busy() && frame->WxButton1->IsEnabled(); }, seconds(5)));
        ASSERT_TRUE(WaitFor(
            "Put to be enabled", [&] { return frame->WxButton1->IsEnabled(); }, kWriteLimit));
        const SetCounts before = Sets();
        Click(frame->WxButton1);

        EXPECT_TRUE(WaitForWholeWrite(before)) << "the click was lost: no write reached the board";
        EXPECT_EQ(BoardLength(), round.length);
    }
}

TEST_F(GuiSlowBoardE2e, AnEditDuringAPutKeepsTheUnsavedMark) {
    Type(frame->WxEdit1, "25");  // so that the write shows on the board
    // Clicked between two polls, so that the write starts at once: a lost click is the other
    // test's business.
    ASSERT_TRUE(WaitFor(
        "no board operation to run and Put to be enabled",
        [&] { return !frame->board().Busy() && frame->WxButton1->IsEnabled(); }, kWriteLimit));
    const model::ConfigImage atClick = frame->document().Image();
    const SetCounts before = Sets();
    Click(frame->WxButton1);
    Type(frame->WxEdit2, "42");  // the write has reached report 1 at most
    ASSERT_NE(frame->document().Image(), atClick);

    ASSERT_TRUE(WaitForWholeWrite(before));
    ASSERT_TRUE(WaitForStatus(*frame, board::kDownloadComplete, kWriteLimit));
    EXPECT_EQ(board_->Status().image, atClick) << "the board holds the image of the click";
    EXPECT_TRUE(frame->document().HasUnsavedChanges()) << "the edit never reached the board";
    EXPECT_TRUE(frame->GetTitle().StartsWith("*")) << frame->GetTitle();

    bool asked = false;
    frame->files().askAboutUnsaved = [&](auto) {
        asked = true;
        return frame::FileCommands::UnsavedAnswer::Cancel;
    };
    Click(frame->WxButton4);
    EXPECT_TRUE(asked) << "Exit must ask before the unsaved edit is lost";
    const bool open = std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), frame) !=
                          wxTopLevelWindows.end() &&
                      frame->IsShown();
    if (!open) frame = nullptr;  // Exit closed it; it deletes itself
    EXPECT_TRUE(open) << "Exit closed the window with an unsaved edit";
}

}  // namespace
