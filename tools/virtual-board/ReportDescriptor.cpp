#include "tools/virtual-board/ReportDescriptor.h"

namespace virtual_board {

std::vector<uint8_t> BoardReportDescriptor(uint8_t reportDataBytes) {
    // One descriptor item per line.
    // clang-format off
    std::vector<uint8_t> descriptor = {
        0x06, 0x00, 0xFF,        // Usage Page (vendor defined 0xFF00)
        0x09, 0x01,              // Usage (1)
        0xA1, 0x01,              // Collection (Application)
        0x15, 0x00,              //   Logical Minimum (0)
        0x26, 0xFF, 0x00,        //   Logical Maximum (255)
        0x75, 0x08,              //   Report Size (8 bits)
        0x95, reportDataBytes,   //   Report Count (data bytes of each report)
    };
    // clang-format on
    for (uint8_t id = kFirstReportId; id <= kLastReportId; ++id) {
        const uint8_t feature[] = {
            0x85, id,    //   Report ID (id)
            0x09, id,    //   Usage (id)
            0xB1, 0x02,  //   Feature (Data, Variable, Absolute)
        };
        descriptor.insert(descriptor.end(), std::begin(feature), std::end(feature));
    }
    descriptor.push_back(0xC0);  // End Collection
    return descriptor;
}

}  // namespace virtual_board
