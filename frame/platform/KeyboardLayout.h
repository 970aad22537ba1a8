// The user's keyboard layout, for naming keys by what they type (KeyNames.h). One file per
// toolkit: GTK (KeyboardLayoutGtk.cpp), Windows (KeyboardLayoutMsw.cpp), any other
// (KeyboardLayoutOther.cpp, which knows no layout).
#pragma once

#include <functional>

namespace frame {

// What the current layout types with the key at Linux input code `evdevCode` and no modifier,
// letters as the capitals on their key caps; 0 when the layout types nothing showable there or
// cannot be asked.
char32_t CharacterTypedByKey(unsigned evdevCode);

// Calls `changed` on the window's thread whenever the user switches to another layout or the
// layout itself changes. Only the latest `changed` is called.
void WatchKeyboardLayout(std::function<void()> changed);

}  // namespace frame
