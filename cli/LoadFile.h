// A configuration file loaded for a command, with a message naming the file when it fails.
#pragma once

#include <optional>
#include <string>

#include "cli/Context.h"
#include "model/ConfigImage.h"

namespace cli {

std::optional<model::ConfigImage> LoadFile(const std::string& path, const Context& context);

}  // namespace cli
