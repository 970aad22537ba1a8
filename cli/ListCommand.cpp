// list: each board's serial number, firmware version and device path.
#include <iomanip>
#include <vector>

#include "cli/Boards.h"
#include "cli/Commands.h"
#include "cli/Json.h"

namespace cli {
namespace {

struct Listed {
    std::string serial;
    std::string firmware;  // "?" when the board could not be read
    std::string path;
};

void PrintTable(const std::vector<Listed>& boards, std::ostream& out) {
    size_t serialWidth = std::string("SERIAL").size();
    for (const Listed& b : boards) serialWidth = std::max(serialWidth, b.serial.size());
    const auto row = [&](const std::string& serial, const std::string& firmware,
                         const std::string& path) {
        out << std::left << std::setw(static_cast<int>(serialWidth) + 2) << serial << std::setw(10)
            << firmware << path << '\n';
    };
    row("SERIAL", "FIRMWARE", "PATH");
    for (const Listed& b : boards) row(b.serial, b.firmware, b.path);
}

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
        context.ComplainStopped(std::to_string(listed.size()) + " of " +
                                std::to_string(boards.Count()) + " boards read, nothing listed");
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
