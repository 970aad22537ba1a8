/*
 * Picks the length a feature report travels at and copies reports between the caller's buffer and
 * one of that length.
 */
#include "board/ReportLength.h"

#include <algorithm>

#include "board/HidPlatform.h"

namespace board {

size_t ReportLengthOnWire(size_t descriptorLength, size_t bufferLength) {
    if (descriptorLength == 0) return bufferLength;
    // A descriptor length of 33 is raised to 49, while 65 stays 65.
    return std::max(descriptorLength, 1 + kReportPayloadSize);
}

std::span<const uint8_t> WireReport::ToSend(std::span<const uint8_t> report) {
    std::fill(bytes_.begin(), bytes_.end(), 0);
    std::copy_n(report.begin(), std::min(report.size(), bytes_.size()), bytes_.begin());
    return bytes_;
}

std::span<uint8_t> WireReport::ToReceive(std::span<const uint8_t> report) {
    std::fill(bytes_.begin(), bytes_.end(), 0);
    if (!report.empty() && !bytes_.empty()) bytes_[0] = report[0];
    return bytes_;
}

size_t WireReport::CopyReceived(size_t received, std::span<uint8_t> report) const {
    // The smallest of the three keeps the copy inside both buffers, even when the received count
    // is larger than either.
    const size_t copied = std::min({received, bytes_.size(), report.size()});
    std::copy_n(bytes_.begin(), copied, report.begin());
    return copied;
}

}  // namespace board
