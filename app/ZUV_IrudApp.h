// The application object: creates, colours and shows the one main window, keeps the program
// running when something inside it fails, and lets the window end whole when the system ends the
// program.
#pragma once

#include <wx/app.h>

#include <memory>

#include "board/HidPlatform.h"

class ZUV_IrudFrm;

class ZUV_IrudFrmApp : public wxApp {
  public:
    bool OnInit() override;
    int OnExit() override;

    // Nothing ends the program unasked. An exception that escapes an event handler (a queued
    // call included) is shown in the main window's status bar and the program goes on.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                          wxEvent& event) const override;
    void ProcessPendingEvents() override;
    bool OnExceptionInMainLoop() override;
    // A failed wx assertion is written to standard error instead of a dialog whose "Stop"
    // would end the program.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                         const wxChar* condition, const wxChar* message) override;

  protected:
    // The HID layer the window finds its boards through: the operating system's.
    virtual std::unique_ptr<board::HidPlatform> CreatePlatform();

  private:
    // The one main window, while there is one.
    ZUV_IrudFrm* MainWindow() const;
    // Shows the exception being handled in the status bar and on standard error.
    void ReportCurrentException() const;
};
