// The command line of encoder-virtual-board.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/virtual-board/VirtualBoard.h"

namespace virtual_board {

inline constexpr size_t kMaxSerialBytes = 63;  // uhid's uniq field holds 64 with the terminator
// A minute: far past the kernel's 5 s timeout, so any slowness a test needs is in reach.
inline constexpr long kMaxReplyDelayMs = 60'000;

struct Options {
    std::string serial = "VB-0001";
    uint16_t vendorId = 0x04D8;
    uint16_t productId = 0xFE7A;
    std::string loadPath;             // XML configuration to start from
    std::optional<unsigned> pattern;  // or a test pattern (model::PatternImage)
    std::string savePath;             // XML written after every write and on exit
    std::string statusPath;           // status file (BoardStatus)
    Faults faults;
    uint8_t reportDataBytes = kDefaultReportDataBytes;  // declared after each report ID
    bool startUnplugged = false;
    std::optional<std::chrono::milliseconds> unplugAfter;  // after each plug-in
    std::optional<std::chrono::milliseconds> plugInAfter;  // after start unplugged / each unplug
    std::chrono::milliseconds replyDelay{0};               // before answering each GET or SET
    bool verbose = false;
    bool help = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // nullopt: `error` says why
    std::string error;
};

// args[0] is the program name, as in main's argv.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace virtual_board
