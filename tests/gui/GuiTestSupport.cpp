/*
 * Starts wx by hand and runs the tests without a main loop, so events are handled only while a
 * helper pumps them. A helper that acts on a control raises its event and then yields, which gives
 * the handler's follow-up events a turn before the test goes on. Waiting uses the same pump:
 * WaitFor polls a condition, and ShowWindow and ClickAndWait reach it through WaitForBoard. The
 * fixture builds a window for a test and destroys it afterwards.
 */
#include "GuiTestSupport.h"

#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <thread>

namespace guitest {

void Yield() {
    // The limit of ten keeps a handler that raises new events from holding this loop forever.
    for (int i = 0; i < 10 && wxTheApp->Pending(); ++i) wxTheApp->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0. A handler that blocks inside Yield can overrun the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool EventLoopAnswers(std::chrono::milliseconds limit) {
    bool fired = false;
    // A local timer stops when it is destroyed, so after a timeout it cannot fire into the dead
    // `fired`.
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    probe.StartOnce(20);
    return WaitFor([&] { return fired; }, limit);
}

std::vector<wxWindow*> BoardControls(const ZUV_IrudFrm& frame) {
    return {frame.WxButton3, frame.WxButton1, frame.WxButton5, frame.Selection};
}

bool WaitForBoard(const ZUV_IrudFrm& frame, std::chrono::milliseconds limit) {
    return WaitFor([&] { return frame.InitFlag && !frame.BoardOperationRunning(); }, limit);
}

ZUV_IrudFrm* ShowWindow(std::unique_ptr<board::HidPlatform> platform,
                        const std::function<void(ZUV_IrudFrm&)>& prepare,
                        std::chrono::milliseconds limit) {
    auto* frame = new ZUV_IrudFrm(std::move(platform), nullptr);
    prepare(*frame);
    frame->SetBackgroundColour(kFrameColour);
    frame->Show();
    frame->Raise();
    // EXPECT rather than ASSERT, so the window is still returned after a timeout and TearDown can
    // destroy it.
    EXPECT_TRUE(WaitForBoard(*frame, limit))
        << "the window's first activation did not come or did not end";
    Yield();
    return frame;
}

namespace {

// The command event a control raises when the user acts on it, then the loop runs.
void Raise(wxWindow* control, wxEventType type, int value = 0) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->HandleWindowEvent(event);
    Yield();
}

}  // namespace

void Click(wxButton* button) {
    Raise(button, wxEVT_BUTTON);
}

void Choose(wxChoice* choice, int index) {
    // SetSelection raises no event by itself. It comes first so that the handler finds the new
    // choice in the control.
    choice->SetSelection(index);
    Raise(choice, wxEVT_CHOICE, index);
}

void Tick(wxCheckBox* box, bool on) {
    box->SetValue(on);
    Raise(box, wxEVT_CHECKBOX, on ? 1 : 0);
}

void Type(wxTextCtrl* edit, const wxString& text) {
    edit->SetValue(text);  // raises the text event as typing does
    Yield();
}

void WindowTest::SetUp() {
    PlugIn(*hid);
    // `frame` is set only when ShowWindow returns, so Prepare and handlers run by the first
    // activation must not rely on it. The devices are plugged in before that activation.
    frame = ShowWindow(bus->Share(), [this](ZUV_IrudFrm& window) { Prepare(window); });
}

void WindowTest::ClickAndWait(wxButton* button) {
    Click(button);
    EXPECT_TRUE(WaitForBoard(*frame)) << "the board operation did not end";
}

void WindowTest::TearDown() {
    // Destroy only schedules the deletion of a top-level window; the Yield after it gives wx the
    // chance to carry it out while `bus` still exists.
    if (frame) frame->Destroy();
    Yield();
    frame = nullptr;
}

}  // namespace guitest

// GoogleTest inside a wx application: wx must be up before the first window is made.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (is there a display?)\n");
        return 1;
    }
    // Only the initialisation runs here. OnRun is not called, as its main loop would not return to
    // the tests.
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
