#include "tests/support/Input.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

#include "tests/support/Waits.h"

namespace testsupport {

void ClickWithPointer(wxUIActionSimulator& input, wxWindow* window) {
    const wxRect rect = window->GetScreenRect();
    // Left of a button's label, or the middle of a small control such as a check box.
    input.MouseMove(rect.GetPosition() +
                    wxPoint(std::min(20, rect.width / 2), std::min(10, rect.height / 2)));
    Yield();
    input.MouseClick();
    Yield();
}

wxKeyEvent KeyEventOf(wxEventType type, wxWindow* receiver, int keyCode, RawKey raw,
                      int modifiers) {
#ifdef __WXMSW__
    // The message's flags word: scan code, extended bit, a repeat count of one.
    const unsigned rawCode = raw.vk;
    const unsigned rawFlags = ((raw.scan & 0xFF) << 16) | ((raw.scan & 0x100) ? 1u << 24 : 0) | 1u;
#else
    const unsigned rawCode = raw.x11;
    const unsigned rawFlags = raw.x11;
#endif
    wxKeyEvent event(type);
    event.SetEventObject(receiver);
    event.SetId(receiver->GetId());
    event.m_keyCode = keyCode;
    event.m_rawCode = rawCode;
    event.m_rawFlags = rawFlags;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    return event;
}

bool PressOnXServer(unsigned x11Keycode) {
    wxString tool = "xdotool";
    wxGetEnv("ENCODERBOARD_XDOTOOL", &tool);
    return wxExecute(wxString::Format("%s key %u", tool, x11Keycode), wxEXEC_ASYNC) != 0;
}

void PressKey(wxWindow* receiver, int keyCode, RawKey raw, int modifiers) {
    for (const wxEventType type : {wxEVT_KEY_DOWN, wxEVT_KEY_UP}) {
        wxKeyEvent event = KeyEventOf(type, receiver, keyCode, raw, modifiers);
        receiver->HandleWindowEvent(event);
        Yield();
    }
}

}  // namespace testsupport
