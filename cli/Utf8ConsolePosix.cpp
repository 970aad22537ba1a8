#include "cli/Utf8Console.h"

namespace cli {

// A terminal takes the bytes as they come, in the encoding of the user's locale, UTF-8 as a rule.
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

}  // namespace cli
