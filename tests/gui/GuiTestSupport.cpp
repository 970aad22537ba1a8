#include "GuiTestSupport.h"

#include <wx/evtloop.h>
#include <wx/utils.h>

#include <thread>

namespace guitest {

void Yield() {
    for (int i = 0; i < 10 && wxTheApp->Pending(); ++i) wxTheApp->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
    Yield();
}

void Choose(wxChoice* choice, int index) {
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->HandleWindowEvent(event);
    Yield();
}

void Tick(wxCheckBox* box, bool on) {
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->HandleWindowEvent(event);
    Yield();
}

void Type(wxTextCtrl* edit, const wxString& text) {
    edit->SetValue(text);  // raises the text event as typing does
    Yield();
}

void WindowTest::SetUp() {
    auto platform = std::make_unique<board::SimulatedHid>();
    hid = platform.get();
    PlugIn(*hid);
    frame = new ZUV_IrudFrm(std::move(platform), nullptr);
    Prepare(*frame);
    frame->SetBackgroundColour(kFrameColour);
    frame->Show();
    frame->Raise();
    WaitFor([&] { return frame->InitFlag; });
    Yield();
}

void WindowTest::TearDown() {
    if (frame) frame->Destroy();
    Yield();
    frame = nullptr;
    hid = nullptr;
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
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
