/*
 * Builds the main window on the HID platform and lets the system's end of the program close it.
 * Exceptions from event handlers, queued calls and the main loop all reach ReportCurrentException,
 * which writes to standard error first, then to the status bar.
 */
#include "app/ZUV_IrudApp.h"

#include <cstdio>

#include "app/FailureTexts.h"
#include "app/SessionEnd.h"
#include "board/HidapiPlatform.h"
#include "frame/ZUV_IrudFrm.h"
#include "texts/UserLanguage.h"

bool ZUV_IrudFrmApp::OnInit() {
    texts::UseUserLanguage();
    auto* frame = new ZUV_IrudFrm(CreatePlatform(), nullptr);
    SetTopWindow(frame);
    frame->Show();
    // The system's end of the program ends the window as "Exit" does, without the question.
    const auto end = [this] {
        if (ZUV_IrudFrm* window = MainWindow()) window->EndSession();
    };
    // With no window left this is true, so a wait for the close cannot hang.
    const auto over = [this] {
        const ZUV_IrudFrm* window = MainWindow();
        return !window || window->Closing();
    };
    FollowSessionEnd(*this, {end, over});
    return true;
}

// Looked up at each call, so no pointer outlives the window; null when the top window is missing
// or of another class.
ZUV_IrudFrm* ZUV_IrudFrmApp::MainWindow() const {
    return dynamic_cast<ZUV_IrudFrm*>(GetTopWindow());
}

int ZUV_IrudFrmApp::OnExit() {
    return 0;
}

std::unique_ptr<board::HidPlatform> ZUV_IrudFrmApp::CreatePlatform() {
    return board::MakeHidapiPlatform();
}

void ZUV_IrudFrmApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                                      wxEvent& event) const {
    try {
        wxApp::CallEventHandler(handler, functor, event);
    } catch (...) {
        ReportCurrentException();
    }
}

// Queued calls (CallAfter) run here, outside any handler table.
void ZUV_IrudFrmApp::ProcessPendingEvents() {
    // An exception cuts a pass short with calls still queued, so another pass follows until one
    // returns normally.
    for (;;) {
        try {
            wxApp::ProcessPendingEvents();
            return;
        } catch (...) {
            ReportCurrentException();
        }
    }
}

bool ZUV_IrudFrmApp::OnExceptionInMainLoop() {
    ReportCurrentException();
    // True keeps the main loop running; false would leave it.
    return true;
}

void ZUV_IrudFrmApp::OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                                     const wxChar* condition, const wxChar* message) {
    std::fprintf(stderr, "%s\n",
                 AssertionText(file, line, function, condition, message).utf8_str().data());
}

void ZUV_IrudFrmApp::ReportCurrentException() const {
    // Needs an exception in handling: outside a catch, current_exception() is null and the text
    // says "unknown".
    const wxString text = InternalErrorText(std::current_exception());
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    ZUV_IrudFrm* frame = MainWindow();
    if (!frame || frame->IsBeingDeleted()) return;
    try {
        frame->status().Show(text);
    } catch (...) {
        // Standard error has the report; a second failure must not end the program either.
    }
}
