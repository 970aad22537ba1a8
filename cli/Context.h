// What a command works with: where its boards come from, where backups go, where it writes, and
// whether it was asked to stop. The program hands in the real ones; tests hand in simulated
// boards, a folder, streams and a stop request of their own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "board/HidPlatform.h"

namespace cli {

struct Context {
    // The HID layer: the operating system's, or the two demo boards with `demo`.
    std::function<std::unique_ptr<board::HidPlatform>(bool demo)> platform;
    // Where backups live; nothing when the system names no user data folder.
    std::optional<std::filesystem::path> backupRoot;
    std::ostream& out;  // what was asked for
    std::ostream& err;  // what went wrong, naming the board and the file
    // True once a signal asked the program to stop (StopSignals.h); never, when empty.
    std::function<bool()> stopRequested;

    // One line on `err`: "encoder-board-cli: " and the text.
    void Complain(const std::string& text) const;
    // Whether to stop now, between two boards' report sequences: a sequence is never cut. A
    // command that stops says so in one line: "stopped by a signal; " and what it had done.
    bool Stopped() const { return stopRequested && stopRequested(); }
};

}  // namespace cli
