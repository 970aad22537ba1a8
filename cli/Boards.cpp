#include "cli/Boards.h"

#include <wx/string.h>

#include <algorithm>

namespace cli {
namespace {

std::string Utf8(const std::wstring& text) {
    return wxString(text).utf8_string();
}

// The serial number request is the one step before the five reports.
std::string ReportName(int report) {
    return report == 0 ? "the serial number request" : "report " + std::to_string(report);
}

}  // namespace

Boards::Boards(const Context& context, bool demo, board::BeforeWrite beforeWrite)
    : context_(context), link_(context.platform(demo), std::move(beforeWrite)) {}

board::BoardOutcome Boards::List() {
    board::BoardOutcome found = link_.ListBoards();
    serials_ = found.entries.value_or(std::vector<std::wstring>{});
    return found;
}

ExitCode Boards::Find() {
    const board::BoardOutcome found = List();
    switch (found.result) {
        case board::BoardResult::BoardsFound:
            return ExitCode::Done;
        case board::BoardResult::NoAccess:
            context_.Complain(kNoAccessText);
            return ExitCode::NoBoard;
        default:
            context_.Complain("no board is plugged in");
            return ExitCode::NoBoard;
    }
}

std::string Boards::Serial(size_t board) const {
    return Utf8(serials_[board]);
}

std::string Boards::SerialList() const {
    std::vector<std::string> serials;
    for (size_t board = 0; board < Count(); ++board) serials.push_back(Serial(board));
    return Joined(serials);
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::optional<size_t> Boards::PickOne(const std::optional<std::string>& serial, ExitCode& failure) {
    failure = Find();
    if (failure != ExitCode::Done) return std::nullopt;
    if (!serial) {
        if (Count() == 1) return 0;
        context_.Complain(std::to_string(Count()) + " boards are plugged in (" + SerialList() +
                          "): say which with --serial");
        failure = ExitCode::Usage;
        return std::nullopt;
    }
    std::vector<size_t> matching;
    for (size_t board = 0; board < Count(); ++board) {
        if (Serial(board) == *serial) matching.push_back(board);
    }
    if (matching.size() == 1) return matching.front();
    if (matching.size() > 1) {
        // Which of them would be a guess: a write could reach the wrong one.
        std::vector<std::string> paths;
        for (const size_t board : matching) paths.push_back(Path(board));
        context_.Complain(std::to_string(matching.size()) + " boards have serial number '" +
                          *serial + "' (" + Joined(paths) + "): plug in only the one to use");
        failure = ExitCode::Usage;
        return std::nullopt;
    }
    context_.Complain("no board with serial number '" + *serial + "' (plugged in: " + SerialList() +
                      ")");
    failure = ExitCode::NoBoard;
    return std::nullopt;
}

bool Boards::Choose(size_t board) {
    const board::BoardOutcome chosen = link_.Choose(static_cast<int>(board));
    return chosen.selected == static_cast<int>(board);
}

std::string BoardFailureText(const board::BoardOutcome& outcome) {
    using board::BoardResult;
    switch (outcome.result) {
        case BoardResult::ReadFailed:
            return ReportName(outcome.failedReport) + " did not arrive whole";
        case BoardResult::WriteFailed:
            return ReportName(outcome.failedReport) + " was refused" +
                   (outcome.reportsWritten == 0
                        ? ": nothing was written"
                        : ": the board holds part of the new configuration");
        case BoardResult::NotVerified:
            return outcome.failedReport != 0
                       ? "written, but reading it back: " + ReportName(outcome.failedReport) +
                             " did not arrive whole"
                       : "written, but the board holds another configuration";
        case BoardResult::ReadBeforeWriteFailed:
            return "reading before the write failed at " + ReportName(outcome.failedReport) +
                   ": nothing was written";
        case BoardResult::WriteRefused:
            return "no backup could be made: nothing was written";
        case BoardResult::BoardBusy:
            return "the board is in use by another program: nothing was read";
        case BoardResult::BoardBusyNothingWritten:
            return "the board is in use by another program: nothing was written";
        case BoardResult::NoBoard:
            return "the board is gone";
        case BoardResult::InternalError:
            return "internal error: " + outcome.error;
        default:
            return "the board did not do what was asked";
    }
}

ExitCode BoardFailureExit(const board::BoardOutcome& outcome) {
    const bool busy = outcome.result == board::BoardResult::BoardBusy ||
                      outcome.result == board::BoardResult::BoardBusyNothingWritten;
    return busy ? ExitCode::Busy : ExitCode::BoardFailed;
}

}  // namespace cli
