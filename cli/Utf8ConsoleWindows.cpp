#include <windows.h>

#include "cli/Utf8Console.h"

namespace cli {

// Without a console (output redirected from a service, say) there is no code page: 0.
Utf8Console::Utf8Console() : before_(GetConsoleOutputCP()) {
    if (before_ != 0 && before_ != CP_UTF8) SetConsoleOutputCP(CP_UTF8);
}

// The console outlives the program: the shell that started it gets its code page back.
Utf8Console::~Utf8Console() {
    if (before_ != 0 && before_ != CP_UTF8) SetConsoleOutputCP(before_);
}

}  // namespace cli
