// Input as a user gives it: pointer clicks through the X server, and key events delivered to the
// window that holds the keyboard.
#pragma once

#include <wx/event.h>
#include <wx/uiaction.h>

#include "tests/support/EventCounter.h"

namespace testsupport {

// A real pointer click inside `window` (20, 10 from its top left, or its middle when it is
// smaller), so that its top-level window also gets the keyboard.
void ClickWithPointer(wxUIActionSimulator& input, wxWindow* window);

// A physical key as each toolkit names it in its key events.
struct RawKey {
    unsigned x11;   // GTK's hardware key code (evdev code + 8)
    unsigned vk;    // Windows' virtual-key code on a US layout
    unsigned scan;  // Windows' scan code of the position; 0x100 marks an extended key
};

// A key event of `type` with `keyCode`, this platform's raw code of `raw` and `modifiers`, as the
// toolkit makes it for `receiver`.
wxKeyEvent KeyEventOf(wxEventType type, wxWindow* receiver, int keyCode, RawKey raw,
                      int modifiers = 0);

// A key pressed and released on the X server by its hardware key code, as a real keyboard's key:
// the toolkit (or Wine) reads it through the display's layout. Sent by xdotool, named by
// ENCODERBOARD_XDOTOOL as this program starts programs (Wine starts Linux programs too). False
// when it could not be started.
bool PressOnXServer(unsigned x11Keycode);

// Runs xdotool with `arguments` (as PressOnXServer does) without waiting for it: a chain of key
// presses and pauses, such as "key shift+F10 sleep 1 key Return", that goes on while the
// window runs a popup menu or a modal dialog. False when it could not be started.
bool RunXdotool(const wxString& arguments);

// A key down and up with `keyCode`, this platform's raw code of `raw` and `modifiers`, sent
// through `receiver` as the toolkit delivers a key press to the window that holds the keyboard.
void PressKey(wxWindow* receiver, int keyCode, RawKey raw, int modifiers = 0);

}  // namespace testsupport
