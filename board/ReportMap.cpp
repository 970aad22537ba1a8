/*
 * Gives the image bytes that belong to a feature report, as views into the image rather than
 * copies, and finds a report's row by its ID.
 */
#include "board/ReportMap.h"

#include <type_traits>

namespace board {

static_assert(std::is_standard_layout_v<model::ConfigImage>, "offsetof needs a standard layout");

std::span<uint8_t, kReportPayloadSize> ReportBytes(model::ConfigImage& image,
                                                   const ReportRange& range) {
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    // The view must not outlive the image, and `range` should be a row of kReportMap, since the
    // offset isn't checked here.
    return std::span<uint8_t, kReportPayloadSize>(bytes + range.imageOffset, kReportPayloadSize);
}

std::span<const uint8_t, kReportPayloadSize> ReportBytes(const model::ConfigImage& image,
                                                         const ReportRange& range) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    return std::span<const uint8_t, kReportPayloadSize>(bytes + range.imageOffset,
                                                        kReportPayloadSize);
}

// IDs outside the map, such as 0 or 6, give nullptr, so callers must test the result.
const ReportRange* FindReport(uint8_t reportId) {
    for (const ReportRange& range : kReportMap) {
        if (range.reportId == reportId) return &range;
    }
    return nullptr;
}

}  // namespace board
