// The HID report descriptor of the virtual board: one vendor-defined collection with feature
// reports 1 to 5 and nothing else, so the kernel never treats it as a keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace virtual_board {

inline constexpr uint8_t kFirstReportId = 1;
inline constexpr uint8_t kLastReportId = 5;
inline constexpr uint8_t kReportDataBytes = 49;  // after the report ID: 48 image bytes, one spare

std::vector<uint8_t> BoardReportDescriptor();

}  // namespace virtual_board
