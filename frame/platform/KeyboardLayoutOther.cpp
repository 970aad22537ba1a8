#include "frame/platform/KeyboardLayout.h"

namespace frame {

char32_t CharacterTypedByKey(unsigned) {
    return 0;  // no layout to ask: keys keep the key tables' names
}

void WatchKeyboardLayout(std::function<void()>) {}

}  // namespace frame
