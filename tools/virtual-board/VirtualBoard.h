// The board itself: a 240-byte image answering feature reports 1 to 5 with the board's report
// map, plus the faults it was told to show and a log of what the host asked. No I/O here, so
// the behaviour is tested without a kernel.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/ConfigImage.h"
#include "tools/virtual-board/ReportDescriptor.h"

namespace virtual_board {

inline constexpr int kReportCount = kLastReportId - kFirstReportId + 1;

// Per report ID (index 0 = report 1): what the board does wrong.
struct Faults {
    std::array<bool, kReportCount> failGet{};
    std::array<bool, kReportCount> failSet{};
    std::array<bool, kReportCount> noAnswer{};  // GET and SET: the board never replies
    // Not wrong but a board's right: a SET leaves the board's own bytes (45 to 47, its firmware
    // version) as they are.
    bool keepOwnBytes = false;
};

enum class Reply {
    Answer,    // done; a GET's bytes are in the report buffer
    Fail,      // the board reports an I/O error
    NoAnswer,  // the board stays silent and the host times out
};

// What the host asked so far (index 0 = report 1).
struct RequestLog {
    std::array<unsigned, kReportCount> getCount{};
    std::array<unsigned, kReportCount> setCount{};
    // The bytes of the last SET of each report exactly as they arrived, report ID first.
    std::array<std::vector<uint8_t>, kReportCount> lastSet;
};

class VirtualBoard {
  public:
    // `reportDataBytes`: what the descriptor declares after the report ID (48 or 49).
    VirtualBoard(const model::ConfigImage& image, const Faults& faults,
                 uint8_t reportDataBytes = kDefaultReportDataBytes);

    // A GET of a feature report. On Answer, `report` holds the report ID, the 48 image bytes
    // of that report and, with 49 data bytes, a spare 0 byte.
    Reply Get(uint8_t reportId, std::vector<uint8_t>& report);
    // A SET of a feature report, `data` as it arrived (report ID first). A report at least as
    // long as declared is accepted: its 48 image bytes replace the board's and any bytes after
    // the declared ones are ignored. A shorter one is refused and changes nothing.
    Reply Set(uint8_t reportId, std::span<const uint8_t> data);

    const model::ConfigImage& image() const { return image_; }
    const RequestLog& log() const { return log_; }

  private:
    model::ConfigImage image_;
    Faults faults_;
    uint8_t reportDataBytes_;
    RequestLog log_;
};

}  // namespace virtual_board
