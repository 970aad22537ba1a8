// The status file of the virtual board: what a test (or a curious user) needs to see from
// outside, rewritten whole after every event. One "key value" line each:
//
//   state plugged            plugged | unplugged
//   node /dev/hidraw3        the board's hidraw node, "-" while unknown or unplugged
//   plugs 2                  how many times the board was plugged in
//   gets 7 1 1 1 1           GET requests of reports 1..5
//   sets 1 1 1 1 1           SET requests of reports 1..5
//   image 0a1b...            the 240 image bytes, hex
//   last-set-3 03...         the last SET of report 3 as it arrived, report ID first, hex
//   serial VB-0001           the serial number (the rest of the line)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/ConfigImage.h"
#include "tools/virtual-board/VirtualBoard.h"

namespace virtual_board {

struct BoardStatus {
    bool plugged = false;
    std::string node;
    std::string serial;
    unsigned plugs = 0;
    model::ConfigImage image{};
    RequestLog log;
};

std::string FormatStatus(const BoardStatus& status);
// nullopt when a line is malformed or a required line is missing.
std::optional<BoardStatus> ParseStatus(std::string_view text);

// Replaces the file in one step, so a reader never sees half: the text goes to a new file of
// its own beside it (never through a name or link that someone else made), is synced, and is
// renamed over it. False, with no file left behind, when the path can't take it.
bool WriteStatusFile(const std::string& path, const BoardStatus& status);
std::optional<BoardStatus> ReadStatusFile(const std::string& path);

}  // namespace virtual_board
