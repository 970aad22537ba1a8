// list: each board's serial number, firmware version and device path.
#include <algorithm>
#include <vector>

#include "cli/Boards.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "texts/Translate.h"

namespace cli {
namespace {

struct Listed {
    std::string serial;
    std::string firmware;  // "?" when the board could not be read
    std::string path;
};

// The columns a UTF-8 text takes on a terminal: one per character, for the languages shown.
size_t Columns(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
}

std::string Padded(const std::string& text, size_t columns) {
    return text + std::string(columns - std::min(columns, Columns(text)), ' ');
}

void PrintTable(const std::vector<Listed>& boards, std::ostream& out) {
    // TRANSLATORS: the heading of the column of the boards' serial numbers in the list.
    const std::string serialHeading = texts::Tr("SERIAL");
    // TRANSLATORS: the heading of the column of the boards' firmware versions in the list.
    const std::string firmwareHeading = texts::Tr("FIRMWARE");
    // TRANSLATORS: the heading of the column of the boards' device paths in the list.
    const std::string pathHeading = texts::Tr("PATH");
    size_t serialWidth = Columns(serialHeading);
    for (const Listed& b : boards) serialWidth = std::max(serialWidth, Columns(b.serial));
    // Firmware versions are short: the column is 10 wide, or its heading's and two.
    const size_t firmwareWidth = std::max<size_t>(10, Columns(firmwareHeading) + 2);
    const auto row = [&](const std::string& serial, const std::string& firmware,
                         const std::string& path) {
        out << Padded(serial, serialWidth + 2) << Padded(firmware, firmwareWidth) << path << '\n';
    };
    row(serialHeading, firmwareHeading, pathHeading);
    for (const Listed& b : boards) row(b.serial, b.firmware, b.path);
}

// The separator goes before each object, so no comma trails the last one; without boards the
// output is "[]" on one line.
void PrintJson(const std::vector<Listed>& boards, std::ostream& out) {
    out << '[';
    for (size_t i = 0; i < boards.size(); ++i) {
        out << (i == 0 ? "\n  " : ",\n  ") << "{\"serial\": " << JsonString(boards[i].serial)
            << ", \"firmware\": " << JsonString(boards[i].firmware)
            << ", \"path\": " << JsonString(boards[i].path) << '}';
    }
    out << (boards.empty() ? "]\n" : "\n]\n");
}

}  // namespace

ExitCode ListBoards(const Arguments& arguments, const Context& context) {
    Boards boards(context, arguments.demo);
    const ExitCode found = boards.Find();
    std::vector<Listed> listed;
    for (size_t board = 0; found == ExitCode::Done && board < boards.Count(); ++board) {
        if (context.Stopped()) break;  // between two boards' reads
        std::string firmware = "?";
        if (boards.Choose(board)) {
            const board::BoardOutcome read = boards.Link().Read();
            if (read.image) firmware = model::FirmwareText(*read.image);
        }
        listed.push_back({boards.Serial(board), firmware, boards.Path(board)});
    }
    if (found == ExitCode::Done && context.Stopped()) {
        context.Complain(texts::FormatPlural(
            // TRANSLATORS: how many of the boards plugged in were read (the first number) before
            // a signal stopped the list; the plural goes by the second number.
            "stopped by a signal; %lu of %lu boards read, nothing listed",
            "stopped by a signal; %lu of %lu boards read, nothing listed", boards.Count(),
            static_cast<unsigned long>(listed.size()), static_cast<unsigned long>(boards.Count())));
        return ExitCode::Stopped;
    }
    if (arguments.json) {
        PrintJson(listed, context.out);
    } else if (!listed.empty()) {
        PrintTable(listed, context.out);
    }
    return found;
}

}  // namespace cli
