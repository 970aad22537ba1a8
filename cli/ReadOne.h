// The whole configuration of the one board a command works on.
#pragma once

#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "cli/ExitCode.h"
#include "model/NamedImage.h"

namespace cli {

struct BoardRead {
    std::string serial;
    // What the board holds, with the names last used with it on this computer.
    model::NamedImage configuration;
};

// The board `--serial` names, or the only one plugged in, read whole. Nothing when there is no
// such board, it fails or a signal stops the command: then `err` says why, naming the board, and
// `failure` holds the status.
std::optional<BoardRead> ReadOneBoard(const Arguments& arguments, const Context& context,
                                      ExitCode& failure);

}  // namespace cli
