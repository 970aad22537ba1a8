// One function per command; each says what it did on `out` and what went wrong on `err`.
#pragma once

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "cli/ExitCode.h"

namespace cli {

ExitCode ListBoards(const Arguments& arguments, const Context& context);
ExitCode ReadBoard(const Arguments& arguments, const Context& context);
ExitCode WriteBoards(const Arguments& arguments, const Context& context);
ExitCode DiffConfigurations(const Arguments& arguments, const Context& context);
ExitCode ShowKeyMap(const Arguments& arguments, const Context& context);
ExitCode ListBackups(const Arguments& arguments, const Context& context);
ExitCode WatchBoards(const Arguments& arguments, const Context& context);

}  // namespace cli
