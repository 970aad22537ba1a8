// The HID report descriptor of the virtual board: one vendor-defined collection with feature
// reports 1 to 5 and nothing else, so the kernel never treats it as a keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace virtual_board {

inline constexpr uint8_t kFirstReportId = 1;
inline constexpr uint8_t kLastReportId = 5;
// The data bytes after the report ID: the 48 image bytes, and by default one spare byte. A board
// may declare either length; the program must work with both.
inline constexpr uint8_t kImageBytesPerReport = 48;
inline constexpr uint8_t kDefaultReportDataBytes = kImageBytesPerReport + 1;

std::vector<uint8_t> BoardReportDescriptor(uint8_t reportDataBytes = kDefaultReportDataBytes);

}  // namespace virtual_board
