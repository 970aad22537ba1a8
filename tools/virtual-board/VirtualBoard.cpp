/*
 * Answers feature report GETs and SETs from one in-memory image, with each report ID selecting a
 * 48-byte window of it. Both calls reject unknown IDs, log the request, apply the configured
 * faults and only then touch image bytes, so the log also counts requests that fail or go
 * unanswered. A successful SET is visible to later GETs.
 */
#include "tools/virtual-board/VirtualBoard.h"

#include <algorithm>
#include <cstddef>

namespace virtual_board {
namespace {

// The board's report map, kept apart from the program's own so that a mistake in either shows.
// Report n carries the 48 image bytes starting at kImageOffset[n - 1].
constexpr std::array<size_t, kReportCount> kImageOffset = {
    offsetof(model::ConfigImage, Configuration),
    offsetof(model::ConfigImage, Modifier),
    offsetof(model::ConfigImage, Modifier) + kImageBytesPerReport,
    offsetof(model::ConfigImage, UsageID),
    offsetof(model::ConfigImage, UsageID) + kImageBytesPerReport,
};

bool KnownReport(uint8_t reportId) {
    return reportId >= kFirstReportId && reportId <= kLastReportId;
}

size_t IndexOf(uint8_t reportId) {
    return reportId - kFirstReportId;
}

uint8_t* ImageBytes(model::ConfigImage& image, uint8_t reportId) {
    // Callers must check KnownReport first, as the index is not checked here. ID 3 gives index 2,
    // the second 48 bytes of Modifier.
    return reinterpret_cast<uint8_t*>(&image) + kImageOffset[IndexOf(reportId)];
}

}  // namespace

VirtualBoard::VirtualBoard(const model::ConfigImage& image, const Faults& faults,
                           uint8_t reportDataBytes)
    : image_(image), faults_(faults), reportDataBytes_(reportDataBytes) {}

Reply VirtualBoard::Get(uint8_t reportId, std::vector<uint8_t>& report) {
    if (!KnownReport(reportId)) return Reply::Fail;
    const size_t index = IndexOf(reportId);
    ++log_.getCount[index];
    // Silence wins when a report is set both to stay silent and to fail.
    if (faults_.noAnswer[index]) return Reply::NoAnswer;
    if (faults_.failGet[index]) return Reply::Fail;
    // With 49 data bytes this makes 50 zeros; the ID and image fill 49, leaving the spare at 0.
    report.assign(size_t{1} + reportDataBytes_, 0);
    report[0] = reportId;
    const uint8_t* bytes = ImageBytes(image_, reportId);
    std::copy(bytes, bytes + kImageBytesPerReport, report.begin() + 1);
    return Reply::Answer;
}

Reply VirtualBoard::Set(uint8_t reportId, std::span<const uint8_t> data) {
    if (!KnownReport(reportId)) return Reply::Fail;
    const size_t index = IndexOf(reportId);
    ++log_.setCount[index];
    log_.lastSet[index].assign(data.begin(), data.end());
    if (faults_.noAnswer[index]) return Reply::NoAnswer;
    if (faults_.failSet[index]) return Reply::Fail;
    // The size test comes first, so data[0] is never read from an empty span.
    if (data.size() < size_t{1} + reportDataBytes_ || data[0] != reportId) return Reply::Fail;
    const model::ConfigImage before = image_;
    std::copy_n(data.begin() + 1, kImageBytesPerReport, ImageBytes(image_, reportId));
    if (faults_.keepOwnBytes) model::KeepBoardsOwnBytes(image_, before);
    return Reply::Answer;
}

}  // namespace virtual_board
