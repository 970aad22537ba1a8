#include <windows.h>

#include "frame/platform/KeyboardLayout.h"

namespace frame {

char32_t CharacterTypedByKey(unsigned evdevCode) {
    // The letter, digit and punctuation keys' scan codes are their evdev codes.
    const HKL layout = GetKeyboardLayout(0);
    const UINT virtualKey = MapVirtualKeyExW(evdevCode, MAPVK_VSC_TO_VK, layout);
    if (virtualKey == 0) return 0;
    // Letters come as capitals; a dead key (top bit set) as the accent it puts on the next key.
    const UINT typed = MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_CHAR, layout) & 0x7FFFFFFF;
    return static_cast<char32_t>(typed);
}

void WatchKeyboardLayout(std::function<void()>) {
    // Windows asks the layout for every label (no cache): a label made after a switch follows it.
}

}  // namespace frame
