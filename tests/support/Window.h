// The program's main window in a test: made on simulated boards, shown, activated, driven with
// the events a user's actions raise, and closed again.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "board/SimulatedHid.h"
#include "frame/ZUV_IrudFrm.h"
#include "tests/support/Waits.h"

class wxTopLevelWindow;

namespace testsupport {

// A poll interval long enough that no tick comes during a test, so that " Device OK" never
// overwrites the status text under test.
inline constexpr int kQuietPollMs = 3600 * 1000;

// Shows `window`, raises it and waits up to `limit` for the activation that gives it the
// keyboard. A failure when none came: without a window manager (Xvfb) the toolkit activates a
// raised window itself, but nothing guarantees it.
::testing::AssertionResult ShowAndAwaitActivation(
    wxTopLevelWindow* window, std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// Waits until the window's first activation ran and no board operation is running.
::testing::AssertionResult WaitForBoard(
    const ZUV_IrudFrm& frame, std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// Waits until the status bar says `text`; a failure also names what it said instead.
::testing::AssertionResult WaitForStatus(
    const ZUV_IrudFrm& frame, const wxString& text,
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// Waits until no top-level window is left: the window under test has closed itself.
::testing::AssertionResult WaitForNoWindow(
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// Makes the real main window on `platform` (whose question about unsaved changes lets a Load go
// on), lets `prepare` adjust it, shows it and checks that it
// was activated and that its first activation has ended within `limit` (a test failure, with
// which of the two did not happen, otherwise). The window closes itself on exit.
ZUV_IrudFrm* ShowWindow(std::unique_ptr<board::HidPlatform> platform,
                        const std::function<void(ZUV_IrudFrm&)>& prepare,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// The controls that start board operations: "Get", "Put", "Enumerate" and the board choice.
std::vector<wxWindow*> BoardControls(const ZUV_IrudFrm& frame);

// The events a user's action raises.
void Click(wxButton* button);
void Choose(wxChoice* choice, int index);
void Tick(wxCheckBox* box, bool on);
void Type(wxTextCtrl* edit, const wxString& text);

// A control of `frame` found by its window name.
template <class Control>
Control* Find(wxWindow* frame, const wxString& name) {
    return dynamic_cast<Control*>(wxWindow::FindWindowByName(name, frame));
}

// Changes the window's image as a test's starting point: no undo step, no refresh (UpdateButtons
// shows it).
void SetInImage(ZUV_IrudFrm* frame, const std::function<void(model::ConfigImage&)>& change);

// The hidden window that takes the key presses for a waiting key button.
wxWindow* KeyReceiver(ZUV_IrudFrm* frame);

// A fresh main window on simulated boards, shown and activated, closed again after each test.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Plugs in what a test needs before the window starts; nothing by default.
    virtual void PlugIn(board::SimulatedHid&) {}
    // Adjusts the window before it is shown; nothing by default.
    virtual void Prepare(ZUV_IrudFrm&) {}
    // Clicks a button and waits until the board operation it starts has ended.
    void ClickAndWait(wxButton* button);

    ZUV_IrudFrm* frame = nullptr;
    // The devices the window sees, kept by the test so that they outlive the window.
    std::unique_ptr<board::SimulatedHid> bus = std::make_unique<board::SimulatedHid>();
    board::SimulatedHid* hid = bus.get();
};

// A window on the first demo board ("SIM-0001": the board choice has an entry, "Get" and "Put"
// are enabled, channels 1 and 2 use column 1 with different keys), and no poll comes between a
// test's steps.
class DemoBoardWindowTest : public WindowTest {
  protected:
    void PlugIn(board::SimulatedHid& hid) override;
    void Prepare(ZUV_IrudFrm& window) override;
};

}  // namespace testsupport
