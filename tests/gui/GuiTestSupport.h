// Runs GoogleTest inside a wx application, with helpers to send the window real events and to
// wait, with a bound, for what they cause.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <vector>

#include "board/SimulatedHid.h"
#include "frame/ZUV_IrudFrm.h"

namespace guitest {

// Lets the event loop run until nothing is pending.
void Yield();

// Polls `done` while yielding, for at most `limit`. True when it became true.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// Waits until the window's first activation ran and no board operation is running.
bool WaitForBoard(const ZUV_IrudFrm& frame,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// Makes the real main window on `platform`, lets `prepare` adjust it, shows it and waits until
// its first activation has ended (a test failure otherwise). The window closes itself on exit.
ZUV_IrudFrm* ShowWindow(std::unique_ptr<board::HidPlatform> platform,
                        const std::function<void(ZUV_IrudFrm&)>& prepare,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// True when the window's thread handles events: a timer of its own fires within `limit`.
bool EventLoopAnswers(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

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

}  // namespace guitest
