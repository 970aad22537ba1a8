// What Windows' HID class driver knows of a board from its report descriptor.
#pragma once

#include <cstddef>
#include <string>

namespace board {

// The length of the board's feature reports, report ID included, as the descriptor gives it;
// 0 when the device can't be asked. `path` is a device interface path in UTF-8.
size_t FeatureReportLengthOf(const std::string& path);

}  // namespace board
