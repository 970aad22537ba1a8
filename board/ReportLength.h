// Feature reports at the length the system moves them with. Windows sends and reads a feature
// report at the length that the board's descriptor gives, whatever the buffer's length; there the
// report travels in a buffer of exactly that length, never shorter than report ID + 48 payload
// bytes. Elsewhere the caller's buffer is used as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace board {

// The length to move a report with: the descriptor's (report ID included) and at least report
// ID + 48 bytes, or the buffer's own when the descriptor's is not known (0).
size_t ReportLengthOnWire(size_t descriptorLength, size_t bufferLength);

// A report copied to and from a buffer of the length on the wire.
class WireReport {
  public:
    explicit WireReport(size_t length) : bytes_(length) {}

    // `report`, cut or padded with zeros to the wire length, to send.
    std::span<const uint8_t> ToSend(std::span<const uint8_t> report);
    // A zeroed buffer to receive into, with the report ID of `report`.
    std::span<uint8_t> ToReceive(std::span<const uint8_t> report);
    // Copies the `received` bytes into `report` (what fits) and returns how many were copied.
    size_t CopyReceived(size_t received, std::span<uint8_t> report) const;

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace board
