// The virtual board's life: plugging in and out on schedule or on signals, answering the
// kernel's report requests from the board, and keeping the status and XML files current.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/ConfigImage.h"
#include "tools/virtual-board/Options.h"
#include "tools/virtual-board/UhidDevice.h"

namespace virtual_board {

// Writes the image as an XML configuration file; false when it could not.
using ImageSaver = std::function<bool(const model::ConfigImage&, const std::string& path)>;

// Runs the board on the opened `uhid` until SIGTERM, SIGINT, SIGHUP or SIGPIPE, then unplugs it
// and saves its image; returns the process exit code.
int RunBoard(const Options& options, const model::ConfigImage& image, const ImageSaver& save,
             std::unique_ptr<UhidDevice> uhid);

}  // namespace virtual_board
