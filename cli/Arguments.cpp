#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "texts/Translate.h"

namespace cli {
namespace {

// What each command takes: its options and how many files.
struct CommandRule {
    const char* name;
    Command command;
    // Compared as a mask with the options given, so an option missing here is refused for the
    // command even though the parser knows the word.
    unsigned options;  // the Option bits it accepts
    size_t fewestFiles;
    size_t mostFiles;
};

enum Option : unsigned {
    kSerial = 1u << 0,
    kAll = 1u << 1,
    kForce = 1u << 2,
    kJson = 1u << 3,
    kHtml = 1u << 4,
    kCsv = 1u << 5,
    kEach = 1u << 6,
    kNewOnly = 1u << 7,
    kCount = 1u << 8,
};

// clang-format off
constexpr std::array kCommands = {
    //           name        command            options                   files
    CommandRule{"list",    Command::List,    kJson,                           0, 0},
    CommandRule{"read",    Command::Read,    kSerial,                         1, 1},
    CommandRule{"write",   Command::Write,   kSerial | kAll | kForce | kEach | kNewOnly | kCount,
                                                                              1, 1},
    CommandRule{"diff",    Command::Diff,    kSerial,                         1, 2},
    CommandRule{"show",    Command::Show,    kSerial | kHtml | kCsv,          0, 1},
    CommandRule{"backups", Command::Backups, kSerial,                         0, 0},
    CommandRule{"watch",   Command::Watch,   kJson | kCount,                  0, 0},
};

// The options without a value, and the member each sets.
struct Flag {
    const char* word;
    Option option;
    // A pointer to member lets one statement in the parser set whichever flag was found, so a new
    // flag needs a table row and no branch.
    bool Arguments::*member;
};
constexpr std::array kFlags = {
    Flag{"--all",   kAll,   &Arguments::all},
    Flag{"--force", kForce, &Arguments::force},
    Flag{"--json",  kJson,  &Arguments::json},
    Flag{"--html",  kHtml,  &Arguments::html},
    Flag{"--csv",   kCsv,   &Arguments::csv},
    Flag{"--each",  kEach,  &Arguments::each},
    Flag{"--new-only", kNewOnly, &Arguments::newOnly},
};
// clang-format on

// A whole decimal number above 0.
std::optional<size_t> PositiveNumber(const std::string& word) {
    size_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || number == 0) return {};
    return number;
}

const CommandRule* RuleOf(const std::string& name) {
    // The match is exact, case included. The pointer returned leads into a constexpr table at
    // namespace scope, so it stays valid for the whole run.
    const auto rule = std::find_if(kCommands.begin(), kCommands.end(),
                                   [&](const CommandRule& r) { return name == r.name; });
    return rule == kCommands.end() ? nullptr : &*rule;
}

}  // namespace

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string> words) {
    Arguments arguments;
    const CommandRule* rule = nullptr;
    unsigned given = 0;
    bool onlyFiles = false;  // after "--" every word is a file
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (onlyFiles || word.empty() || word[0] != '-' || word == "-") {
            if (!rule) {
                rule = RuleOf(word);
                // TRANSLATORS: %s is the word typed.
                if (!rule) return UsageError{texts::Format("unknown command '%s'", word.c_str())};
                arguments.command = rule->command;
            } else {
                arguments.files.push_back(word);
            }
            continue;
        }
        if (word == "--") {
            onlyFiles = true;
        } else if (word == "--help" || word == "-h") {
            arguments.command = Command::Help;
            return arguments;
        } else if (word == "--version") {
            arguments.command = Command::Version;
            return arguments;
        } else if (word == "--demo") {
            arguments.demo = true;
        } else if (word == "--serial") {
            if (i + 1 == words.size()) {
                // TRANSLATORS: "--serial" is an option's name and stays as it is.
                return UsageError{texts::Tr("--serial needs a serial number")};
            }
            arguments.serial = words[++i];
            given |= kSerial;
        } else if (word == "--count") {
            const std::optional<size_t> count =
                i + 1 < words.size() ? PositiveNumber(words[++i]) : std::nullopt;
            if (!count) {
                // TRANSLATORS: "--count" is an option's name and stays as it is.
                return UsageError{texts::Tr("--count needs a number of boards, 1 or more")};
            }
            arguments.count = count;
            given |= kCount;
        } else {
            const auto flag = std::find_if(kFlags.begin(), kFlags.end(),
                                           [&](const Flag& f) { return word == f.word; });
            if (flag == kFlags.end()) {
                // TRANSLATORS: %s is the word typed.
                return UsageError{texts::Format("unknown option '%s'", word.c_str())};
            }
            arguments.*(flag->member) = true;
            given |= flag->option;
        }
    }
    if (!rule) return UsageError{texts::Tr("no command given")};
    if ((given & ~rule->options) != 0) {
        // TRANSLATORS: %s is a command's name ("list", "write", ...), which stays as it is.
        return UsageError{texts::Format("an option that '%s' does not take", rule->name)};
    }
    if (arguments.files.size() < rule->fewestFiles || arguments.files.size() > rule->mostFiles) {
        // TRANSLATORS: %s is a command's name ("list", "write", ...), which stays as it is.
        return UsageError{texts::Format("wrong number of files for '%s'", rule->name)};
    }
    if (arguments.all && arguments.serial) {
        // TRANSLATORS: the words that begin with "--" are options' names and stay as they are.
        return UsageError{texts::Tr("--all and --serial exclude each other")};
    }
    if (arguments.html && arguments.csv) {
        // TRANSLATORS: the words that begin with "--" are options' names and stay as they are.
        return UsageError{texts::Tr("--html and --csv exclude each other")};
    }
    if (arguments.each && (arguments.all || arguments.serial)) {
        // TRANSLATORS: the words that begin with "--" are options' names and stay as they are.
        return UsageError{texts::Tr("--each excludes --all and --serial")};
    }
    if (rule->command == Command::Write && !arguments.each &&
        (arguments.newOnly || arguments.count)) {
        // TRANSLATORS: the words that begin with "--" are options' names and stay as they are.
        return UsageError{texts::Tr("--new-only and --count go with --each")};
    }
    // diff takes a board and a file, or two files.
    if (rule->command == Command::Diff && arguments.files.size() == 2 && arguments.serial) {
        // TRANSLATORS: "diff" is a command's name and stays as it is.
        return UsageError{texts::Tr("diff compares two files, or a board with one file")};
    }
    // show takes a file or a board.
    if (rule->command == Command::Show && arguments.files.empty() == !arguments.serial) {
        // TRANSLATORS: "show" is a command's name and "--serial" an option's: they stay as they
        // are.
        return UsageError{texts::Tr("show takes a file or --serial")};
    }
    return arguments;
}

std::string UsageText() {
    // One text per paragraph, so that a translation may line up its own columns.
    const std::string paragraphs[] = {
        // TRANSLATORS: the first line of the help. "encoder-board-cli" and "--demo" stay as they
        // are; COMMAND, OPTIONS and FILE stand for what is typed there and may be translated.
        texts::Tr("usage: encoder-board-cli [--demo] COMMAND [OPTIONS] [FILE...]"),
        // TRANSLATORS: the commands of the help, each with what it does. The commands' and
        // options' names (list, read, write, diff, show, backups, watch, --json, --serial, --all,
        // --force, --html, --csv, --each, --new-only, --count) stay as they are; S, N and FILE
        // stand for what is typed there and may be translated.
        texts::Tr("  list [--json]                       the boards plugged in\n"
                  "  read [--serial S] FILE              save a board's configuration as FILE\n"
                  "  write [--serial S | --all] [--force] FILE\n"
                  "                                      write FILE to a board or every board, "
                  "and verify\n"
                  "  diff [--serial S] FILE              what differs between a board and FILE\n"
                  "  diff FILE FILE                      what differs between two files\n"
                  "  show FILE | --serial S [--html | --csv]\n"
                  "                                      the key map as a table, or as HTML or "
                  "CSV\n"
                  "  write --each [--new-only] [--count N] FILE\n"
                  "                                      write FILE to every board plugged in, "
                  "until Ctrl+C\n"
                  "  backups [--serial S]                the backups taken before writes, newest "
                  "first\n"
                  "  watch [--json] [--count N]          a line for each board plugged in or out"),
        // TRANSLATORS: the options of the help that every command takes. Their names (--demo,
        // --help, --version) stay as they are.
        texts::Tr("  --demo      use two simulated boards instead of the real ones\n"
                  "  --help      this text;  --version  the version"),
        // TRANSLATORS: the end of the help: the numbers the program ends with, which stay as
        // they are, and what each means. "diff" is a command's name and stays as it is.
        texts::Tr("Exit status: 0 done, 1 differs (diff), 2 usage, 3 no board or board not "
                  "found,\n4 board failed, 5 file error, 6 stopped by a signal, 7 board in use by "
                  "another program."),
    };
    std::string usage;
    for (const std::string& paragraph : paragraphs) {
        usage += (usage.empty() ? "" : "\n\n") + paragraph;
    }
    return usage + '\n';
}

}  // namespace cli
