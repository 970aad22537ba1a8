// The application object keeps the program running: an exception that escapes an event handler
// becomes the status text and the event loop goes on; a failed wx assertion is only logged. And
// it ends the program whole: a signal during a write lets the write end, then closes the window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/FailureTexts.h"
#include "app/ZUV_IrudApp.h"
#include "board/SimulatedHid.h"
#include "board/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/ConfigImage.h"
#include "tests/support/Waits.h"
#include "tests/support/Window.h"
#include "tests/support/WxSession.h"

namespace {

// The boards the next window of the application object finds; none when empty.
std::function<std::unique_ptr<board::HidPlatform>()> nextPlatform;

// The real application object, on simulated boards.
class TestApp : public ZUV_IrudFrmApp {
  protected:
    std::unique_ptr<board::HidPlatform> CreatePlatform() override {
        if (nextPlatform) return nextPlatform();
        return std::make_unique<board::SimulatedHid>();
    }
};

// A thrown value that is not a std::exception.
struct NotAStdException {};

struct Thrower {
    const char* what;
    std::function<void()> doThrow;
    const char* status;
};

const Thrower kThrowers[] = {
    {"runtime_error", [] { throw std::runtime_error("no such slot"); },
     " Internal error: no such slot"},
    {"logic_error", [] { throw std::out_of_range("index 97"); }, " Internal error: index 97"},
    {"UTF-8 text", [] { throw std::runtime_error("\xC3\xA9t\xC3\xA9"); },
     " Internal error: \u00E9t\u00E9"},
    {"empty text", [] { throw std::runtime_error(""); }, " Internal error: "},
    {"an int", [] { throw 42; }, " Internal error: unknown"},
    {"a class of our own", [] { throw NotAStdException{}; }, " Internal error: unknown"},
};

std::exception_ptr Caught(const std::function<void()>& doThrow) {
    try {
        doThrow();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(FailureTextsTest, InternalErrorNamesWhatWasThrown) {
    for (const Thrower& t : kThrowers) {
        EXPECT_EQ(InternalErrorText(Caught(t.doThrow)), wxString::FromUTF8(t.status)) << t.what;
    }
    EXPECT_EQ(InternalErrorText(nullptr), " Internal error: unknown");
}

TEST(FailureTextsTest, AssertionNamesPlaceConditionAndMessage) {
    EXPECT_EQ(AssertionText(L"frame/X.cpp", 12, L"Draw", L"n > 0", L"no rows"),
              "assertion \"n > 0\" failed in Draw() at frame/X.cpp:12: no rows");
    EXPECT_EQ(AssertionText(L"a.cpp", 1, L"F", L"ok", L""),
              "assertion \"ok\" failed in F() at a.cpp:1");
    EXPECT_EQ(AssertionText(nullptr, 0, nullptr, nullptr, nullptr),
              "assertion \"\" failed in () at :0");
}

using testsupport::WaitForStatus;
using testsupport::Yield;

// Runs the application object's OnInit and waits until its main window's first activation has
// shown `status`, so that nothing else writes the status bar during a test.
::testing::AssertionResult StartTheApp(ZUV_IrudFrm*& frame, const char* status) {
    if (!wxTheApp->CallOnInit()) return ::testing::AssertionFailure() << "OnInit failed";
    frame = dynamic_cast<ZUV_IrudFrm*>(wxTheApp->GetTopWindow());
    if (!frame) return ::testing::AssertionFailure() << "no main window";
    frame->Raise();
    return WaitForStatus(*frame, status, std::chrono::seconds(5));
}

// The main window as the application object makes it, without a board.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(StartTheApp(frame, board::kNoDevicesPresent)); }
    void TearDown() override {
        if (frame) frame->Destroy();
        Yield();
    }

    // Raises a command event as a control does, through wx's dispatch.
    void Raise(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(frame);
        frame->HandleWindowEvent(event);
    }

    ZUV_IrudFrm* frame = nullptr;
};

TEST_F(AppTest, AnExceptionFromAHandlerBecomesTheStatusText) {
    const int id = wxWindow::NewControlId();
    std::function<void()> doThrow;
    frame->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { doThrow(); }, id);
    for (const Thrower& t : kThrowers) {
        doThrow = t.doThrow;
        Raise(id);
        EXPECT_EQ(frame->status().Text(), wxString::FromUTF8(t.status)) << t.what;
    }
}

// The real main loop: a queued call and a timer throw, and the loop still runs the calls
// after them and ends only when asked.
TEST_F(AppTest, TheMainLoopGoesOnAfterExceptions) {
    wxString afterQueuedCall, afterTimer;
    wxTimer timer(frame);
    int ticks = 0;
    frame->Bind(
        wxEVT_TIMER,
        [&](wxTimerEvent&) {
            if (++ticks == 1) throw std::runtime_error("from a timer");
            timer.Stop();
            afterTimer = frame->status().Text();
            wxTheApp->ExitMainLoop();
        },
        timer.GetId());
    frame->CallAfter([] { throw std::runtime_error("from a queued call"); });
    frame->CallAfter([&] {
        afterQueuedCall = frame->status().Text();
        timer.Start(1);
    });

    wxTheApp->MainLoop();

    EXPECT_EQ(afterQueuedCall, " Internal error: from a queued call");
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(afterTimer, " Internal error: from a timer");
}

TEST_F(AppTest, AFailedAssertionIsLoggedAndTheProgramGoesOn) {
    testing::internal::CaptureStderr();
    wxFAIL_MSG("checked by the test");
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("checked by the test"), std::string::npos) << logged;
    EXPECT_NE(logged.find("AppTest.cpp:"), std::string::npos) << logged;
    EXPECT_EQ(frame->status().Text(), board::kNoDevicesPresent);
}

using board::SimulatedHid;
using testsupport::Click;
using testsupport::Type;
using testsupport::WaitFor;

// The application object's window on one board, which the test holds still in the middle of a
// write when it likes.
class SessionEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        board = boards.AddBoard(L"SIM-0001", model::PatternImage(3));
        nextPlatform = [this] { return boards.Share(); };
        ASSERT_TRUE(StartTheApp(frame, board::kUploadComplete));
        // Only the way out says that it waits for the board.
        frame->board().waitingNoticeMs = testsupport::kQuietPollMs;
        frame->files().askAboutUnsaved = [this](auto) {
            asked = true;
            return frame::FileCommands::UnsavedAnswer::Cancel;
        };
    }
    void TearDown() override {
        nextPlatform = nullptr;
        boards.Release(board);
        if (frame && !frame->Closing()) frame->Destroy();
        Yield();
    }

    // Clicks "Put" with another keystroke length, and holds the write at its second report.
    model::ConfigImage PutAndHoldTheWrite() {
        Type(frame->WxEdit1, "33");
        const model::ConfigImage put = frame->document().Image();
        boards.Before(SimulatedHid::Call::SendFeatureReport, 2, [this] { boards.Hang(board); });
        Click(frame->WxButton1);
        EXPECT_TRUE(WaitFor("the write to wait at the board in its second report",
                            [this] { return boards.WaitingCalls() == 1; }));
        return put;
    }

    SimulatedHid boards;
    int board = -1;
    ZUV_IrudFrm* frame = nullptr;
    bool asked = false;  // the question about unsaved changes came
};

TEST_F(SessionEndTest, ASignalDuringAWriteLetsItEndWholeThenClosesWithoutAsking) {
    const model::ConfigImage put = PutAndHoldTheWrite();
    Type(frame->WxEdit2, "42");  // never written: "Exit" would ask now
    std::raise(SIGTERM);
    ASSERT_TRUE(WaitForStatus(*frame, board::kWaitingForBoard)) << "the signal reached the window";
    EXPECT_FALSE(frame->Closing()) << "the window waits for the write";

    boards.Release(board);
    EXPECT_TRUE(testsupport::WaitForNoWindow(std::chrono::seconds(5)));
    frame = nullptr;  // the window destroyed itself, and the program would end
    EXPECT_FALSE(asked);
    EXPECT_EQ(boards.Image(board), put) << "the board holds the whole new configuration";
    EXPECT_EQ(boards.Received(board).size(), 5u);
}

// The session ends while the question about unsaved changes is open: the window closes once the
// question is gone, never from under it.
TEST_F(SessionEndTest, ASignalWhileTheQuestionIsOpenClosesOnceItIsAnswered) {
    Type(frame->WxEdit1, "33");
    bool openWhenSignalled = false;
    frame->files().askAboutUnsaved = [this, &openWhenSignalled](auto) {
        std::raise(SIGHUP);
        EXPECT_TRUE(testsupport::EventLoopAnswers());  // the signal is handled meanwhile
        openWhenSignalled = !frame->Closing();
        return frame::FileCommands::UnsavedAnswer::Cancel;
    };
    Click(frame->WxButton4);
    EXPECT_TRUE(openWhenSignalled);

    EXPECT_TRUE(testsupport::WaitForNoWindow(std::chrono::seconds(5)));
    frame = nullptr;
    EXPECT_EQ(boards.Image(board), model::PatternImage(3));
}

}  // namespace

// GoogleTest inside the program's own application object, whose OnInit each test runs.
int main(int argc, char** argv) {
    return testsupport::RunTestsInWxApp(argc, argv, new TestApp(), false);
}
