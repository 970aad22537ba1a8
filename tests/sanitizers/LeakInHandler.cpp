// A deliberate leak in an event handler of a real window. The sanitizer run must report it:
// this proves that lsan.supp hides the toolkit's own leaks but not those of our handlers.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <cstdio>

namespace {

void LeakInOurOwnHandler(wxCommandEvent&) {
    int* volatile lost = new int[37];
    lost[0] = 1;
    lost = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (is there a display?)\n");
        return 1;
    }
    // A shown window with text, so that the toolkit loads its fonts as the program's window does.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Leak check");
    auto* button = new wxButton(frame, wxID_ANY, "Leak");
    frame->Bind(wxEVT_BUTTON, &LeakInOurOwnHandler, button->GetId());
    frame->Show();
    wxYield();

    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);

    frame->Destroy();
    wxYield();
    wxEntryCleanup();
    return 0;
}
