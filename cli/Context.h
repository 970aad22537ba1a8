// What a command works with: where its boards come from, where backups go, where it writes.
// The program hands in the real ones; tests hand in simulated boards, a folder and streams.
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

    // One line on `err`: "encoder-board-cli: " and the text.
    void Complain(const std::string& text) const;
};

}  // namespace cli
