// JSON text for the few values the command line prints for scripts.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// `text` (UTF-8) as a JSON string, quotes included: '"' and '\' escaped, control characters as
// \u00XX.
std::string JsonString(std::string_view text);

}  // namespace cli
