// The command line, parsed: a command, its options and its files. Parsing only looks at the
// words; whether the files exist or a board answers is the command's to find out.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace cli {

enum class Command { List, Read, Write, Diff, Show, Backups, Watch, Help, Version };

struct Arguments {
    Command command = Command::Help;
    std::optional<std::string> serial;  // --serial S
    bool all = false;                   // --all
    bool force = false;                 // --force
    bool json = false;                  // --json
    bool html = false;                  // --html
    bool csv = false;                   // --csv
    bool demo = false;                  // --demo
    bool each = false;                  // --each
    bool newOnly = false;               // --new-only
    std::optional<size_t> count;        // --count N
    std::vector<std::string> files;
};

// What is wrong with a command line, in one line.
struct UsageError {
    std::string message;
};

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string> words);

// The usage text --help prints.
std::string UsageText();

}  // namespace cli
