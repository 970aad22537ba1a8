// A configuration file loaded for a command, with a message naming the file when it fails.
#pragma once

#include <optional>
#include <string>

#include "cli/Context.h"
#include "model/NamedImage.h"

namespace cli {

// The image and the channels' names of the file `path`.
std::optional<model::NamedImage> LoadFile(const std::string& path, const Context& context);

}  // namespace cli
