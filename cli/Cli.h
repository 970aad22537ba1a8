// The command line program's whole run, from its words to its exit status.
#pragma once

#include <span>
#include <string>

#include "cli/Context.h"

namespace cli {

int Run(std::span<const std::string> words, const Context& context);

}  // namespace cli
