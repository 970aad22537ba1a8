// Finds the /dev/hidrawN node that the kernel made for a HID device, by its phys text.
#pragma once

#include <string>

namespace virtual_board {

// "/dev/hidrawN", or empty while the kernel has not made it (yet).
std::string FindHidrawNode(const std::string& phys, const std::string& sysfsRoot = "/sys");

}  // namespace virtual_board
