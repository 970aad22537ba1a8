#include "tests/support/Input.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <string>

#include "tests/support/Waits.h"
#include "tests/support/WindowsKeyFlags.h"

#ifdef __WXMSW__
#include <windows.h>
#undef Yield  // Windows' old no-op of that name, not ours
#endif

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
    const unsigned rawCode = raw.vk;
    const unsigned rawFlags = WindowsKeyFlags(raw.scan);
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
    return RunXdotool(wxString::Format("key %u", x11Keycode));
}

bool RunXdotool(const wxString& arguments) {
    wxString tool = "xdotool";
    wxGetEnv("ENCODERBOARD_XDOTOOL", &tool);
    const wxString command = tool + " " + arguments;
#ifdef __WXMSW__
    // Wine starts a Linux program without a process to wait on (wx's start-up then fails):
    // that it started is all there is to know.
    std::wstring line = command.ToStdWstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    for (HANDLE handle : {process.hProcess, process.hThread}) {
        if (handle) CloseHandle(handle);
    }
    return true;
#else
    return wxExecute(command, wxEXEC_ASYNC) != 0;
#endif
}

void PressKey(wxWindow* receiver, int keyCode, RawKey raw, int modifiers) {
    for (const wxEventType type : {wxEVT_KEY_DOWN, wxEVT_KEY_UP}) {
        wxKeyEvent event = KeyEventOf(type, receiver, keyCode, raw, modifiers);
        receiver->HandleWindowEvent(event);
        Yield();
    }
}

}  // namespace testsupport
