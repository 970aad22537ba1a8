// The channel names remembered per board, for a command: beside the backups the command uses.
#pragma once

#include <optional>

#include "cli/Context.h"
#include "file/RememberedNames.h"

namespace cli {

// The store beside the context's backups; nothing when the system names no user data folder.
std::optional<file::NameStore> NameStoreOf(const Context& context);

}  // namespace cli
