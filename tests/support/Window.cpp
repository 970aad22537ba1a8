/*
 * Drives the main window through its life in a test. SetUp plugs in devices and calls ShowWindow,
 * which builds the frame, lets the test adjust it, shows it and waits for activation and then for
 * the board to fall idle. The action helpers set a control's state, raise the matching event and
 * yield, so handlers have run when they return. TearDown destroys the frame and yields again.
 */
#include "tests/support/Window.h"

#include <wx/toplevel.h>

#include "board/DemoBoards.h"

namespace testsupport {

::testing::AssertionResult ShowAndAwaitActivation(wxTopLevelWindow* window,
                                                  std::chrono::milliseconds limit) {
    bool activated = false;
    // Kept in a variable because Unbind finds a functor by its identity; an equal lambda written
    // out again would not match.
    const auto note = [&activated](wxActivateEvent& event) {
        if (event.GetActive()) activated = true;
        event.Skip();  // the window's own handler runs as well
    };
    // Bound before Show, since activation may arrive while Show or Raise is still running.
    window->Bind(wxEVT_ACTIVATE, note);
    window->Show();
    window->Raise();
    ::testing::AssertionResult result = WaitFor(
        "the window's activation", [&] { return activated; }, limit);
    // The handler refers to a local variable, so it must be gone before this function returns,
    // after a timeout too.
    window->Unbind(wxEVT_ACTIVATE, note);
    return result;
}

::testing::AssertionResult WaitForBoard(const ZUV_IrudFrm& frame, std::chrono::milliseconds limit) {
    // An idle board alone proves nothing: before the first activation has run, it may simply not
    // have started work.
    return WaitFor(
        "the first activation to have run and no board operation to run",
        [&] { return frame.FirstActivationDone() && !frame.board().Busy(); }, limit);
}

::testing::AssertionResult WaitForStatus(const ZUV_IrudFrm& frame, const wxString& text,
                                         std::chrono::milliseconds limit) {
    ::testing::AssertionResult result = WaitFor(
        "the status text \"" + text.utf8_string() + "\"",
        [&] { return frame.status().Text() == text; }, limit);
    if (!result) result << " (it says \"" << frame.status().Text().utf8_string() << "\")";
    return result;
}

::testing::AssertionResult WaitForNoWindow(std::chrono::milliseconds limit) {
    return WaitFor(
        "the window to close", [] { return wxTopLevelWindows.IsEmpty(); }, limit);
}

ZUV_IrudFrm* ShowWindow(std::unique_ptr<board::HidPlatform> platform,
                        const std::function<void(ZUV_IrudFrm&)>& prepare,
                        std::chrono::milliseconds limit) {
    auto* frame = new ZUV_IrudFrm(std::move(platform), nullptr);
    // A Load over unsaved changes goes on, as it did before it asked: a test of the question
    // answers it itself. Quitting stays with the real question, which no test may leave open.
    frame->files().askAboutUnsaved = [](frame::FileCommands::UnsavedReason reason) {
        EXPECT_EQ(reason, frame::FileCommands::UnsavedReason::Load) << "a test left Exit to ask";
        return reason == frame::FileCommands::UnsavedReason::Load
                   ? frame::FileCommands::UnsavedAnswer::Discard
                   : frame::FileCommands::UnsavedAnswer::Cancel;
    };
    // Runs after the default answer is set and before Show, so a test can replace that answer and
    // its settings already hold during the first activation.
    prepare(*frame);
    // These checks don't stop the function: the caller gets the frame even after a failure and can
    // still destroy it.
    EXPECT_TRUE(ShowAndAwaitActivation(frame, limit))
        << "the window was never activated, so its first activation did not run";
    EXPECT_TRUE(WaitForBoard(*frame, limit)) << "the window's first activation did not end";
    Yield();
    return frame;
}

std::vector<wxWindow*> BoardControls(const ZUV_IrudFrm& frame) {
    return {frame.WxButton3, frame.WxButton1, frame.WxButton5, frame.Selection};
}

void SetInImage(ZUV_IrudFrm* frame, const std::function<void(model::ConfigImage&)>& change) {
    model::ConfigImage image = frame->document().Image();
    change(image);
    frame->document().Set(image);
}

wxWindow* KeyReceiver(ZUV_IrudFrm* frame) {
    return Find<wxWindow>(frame, "KeyCatcher");
}

namespace {

// The command event a control raises when the user acts on it, then the loop runs.
void Raise(wxWindow* control, wxEventType type, int value = 0) {
    // Carries the control's id and the control itself, so handlers bound by either find it;
    // HandleWindowEvent runs them before it returns.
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
    // SetSelection sends no event of its own, so the choice is raised separately; a check box's
    // SetValue is silent likewise.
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
    frame = ShowWindow(bus->Share(), [this](ZUV_IrudFrm& window) { Prepare(window); });
}

void WindowTest::ClickAndWait(wxButton* button) {
    Click(button);
    EXPECT_TRUE(WaitForBoard(*frame)) << "the board operation did not end";
}

void DemoBoardWindowTest::PlugIn(board::SimulatedHid& hid) {
    hid.AddBoard(L"SIM-0001", board::DemoImage(0));
}

void DemoBoardWindowTest::Prepare(ZUV_IrudFrm& window) {
    window.board().pollIntervalMs = kQuietPollMs;
}

void WindowTest::TearDown() {
    // Destroy only queues a top-level window for deletion; the Yield after it lets that happen
    // before the next test.
    if (frame) frame->Destroy();
    Yield();
    frame = nullptr;
}

}  // namespace testsupport
