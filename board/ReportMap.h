// Which bytes of the image each feature report carries. The image keeps the board's own layout,
// so report n carries 48 consecutive image bytes; the same map serves reads and writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/HidPlatform.h"
#include "model/ConfigImage.h"

namespace board {

struct ReportRange {
    uint8_t reportId;
    size_t imageOffset;  // first image byte carried in payload byte 1
};

// Reports 1 to 5, in the order they are transferred.
inline constexpr std::array<ReportRange, 5> kReportMap{{
    // report  image bytes
    {1, offsetof(model::ConfigImage, Configuration)},
    {2, offsetof(model::ConfigImage, Modifier)},
    {3, offsetof(model::ConfigImage, Modifier) + kReportPayloadSize},
    {4, offsetof(model::ConfigImage, UsageID)},
    {5, offsetof(model::ConfigImage, UsageID) + kReportPayloadSize},
}};

// The 48 image bytes of a report.
std::span<uint8_t, kReportPayloadSize> ReportBytes(model::ConfigImage& image,
                                                   const ReportRange& range);
std::span<const uint8_t, kReportPayloadSize> ReportBytes(const model::ConfigImage& image,
                                                         const ReportRange& range);

// The row of a report ID, or nullptr for an ID the board does not know.
const ReportRange* FindReport(uint8_t reportId);

}  // namespace board
