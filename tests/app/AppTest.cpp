// The application object keeps the program running: an exception that escapes an event handler
// becomes the status text and the event loop goes on; a failed wx assertion is only logged.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/FailureTexts.h"
#include "app/ZUV_IrudApp.h"
#include "board/SimulatedHid.h"
#include "board/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"
#include "tests/support/Waits.h"
#include "tests/support/Window.h"
#include "tests/support/WxSession.h"

namespace {

// The real application object, on simulated boards (none plugged in).
class TestApp : public ZUV_IrudFrmApp {
  protected:
    std::unique_ptr<board::HidPlatform> CreatePlatform() override {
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

// The main window as the application object makes it, after its first activation has shown
// its outcome, so that nothing else writes the status bar during a test.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = dynamic_cast<ZUV_IrudFrm*>(wxTheApp->GetTopWindow());
        ASSERT_NE(frame, nullptr);
        frame->Raise();
        ASSERT_TRUE(WaitForStatus(*frame, board::kNoDevicesPresent, std::chrono::seconds(5)))
            << "first activation; status " << frame->status().Text();
    }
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

}  // namespace

// GoogleTest inside the program's own application object, whose OnInit each test runs.
int main(int argc, char** argv) {
    return testsupport::RunTestsInWxApp(argc, argv, new TestApp(), false);
}
