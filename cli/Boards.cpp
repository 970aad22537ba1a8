#include "cli/Boards.h"

#include <wx/string.h>

#include <algorithm>

#include "texts/Translate.h"

namespace cli {
namespace {

std::string Utf8(const std::wstring& text) {
    return wxString(text).utf8_string();
}

// A sentence that names the step that failed: the serial number request, the one step before
// the five reports, or report N (the placeholder).
struct StepSentence {
    const char* atSerialRequest;
    const char* atReport;
};

std::string Said(const StepSentence& sentence, int report) {
    return report == 0 ? texts::Tr(sentence.atSerialRequest)
                       : texts::Format(sentence.atReport, report);
}

constexpr StepSentence kNotArrived{
    // TRANSLATORS: the serial number request is the program's first question to the board.
    wxTRANSLATE("the serial number request did not arrive whole"),
    // TRANSLATORS: %d is the number of the report (1 to 5) the board sent.
    wxTRANSLATE("report %d did not arrive whole")};
constexpr StepSentence kRefusedNothingWritten{
    // TRANSLATORS: the serial number request is the program's first question to the board.
    wxTRANSLATE("the serial number request was refused: nothing was written"),
    // TRANSLATORS: %d is the number of the report (1 to 5) sent to the board.
    wxTRANSLATE("report %d was refused: nothing was written")};
constexpr StepSentence kRefusedPartWritten{
    // TRANSLATORS: the serial number request is the program's first question to the board.
    wxTRANSLATE("the serial number request was refused: the board holds part of the new "
                "configuration"),
    // TRANSLATORS: %d is the number of the report (1 to 5) sent to the board.
    wxTRANSLATE("report %d was refused: the board holds part of the new configuration")};
constexpr StepSentence kReadBeforeWriteFailed{
    // TRANSLATORS: the serial number request is the program's first question to the board.
    wxTRANSLATE("reading before the write failed at the serial number request: nothing was "
                "written"),
    // TRANSLATORS: %d is the number of the report (1 to 5) the board sent.
    wxTRANSLATE("reading before the write failed at report %d: nothing was written")};

}  // namespace

// Keeps a reference to the context, which must therefore outlive this object.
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
            context_.Complain(texts::Tr(kNoAccessText));
            return ExitCode::NoBoard;
        default:
            context_.Complain(texts::Tr("no board is plugged in"));
            return ExitCode::NoBoard;
    }
}

std::string Boards::Serial(size_t board) const {
    // The index is not checked; callers keep it below Count().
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
        context_.Complain(texts::FormatPlural(
            // TRANSLATORS: %lu boards (2 or more) and their serial numbers; "--serial" is an
            // option's name and stays as it is.
            "%lu board is plugged in (%s): say which with --serial",
            "%lu boards are plugged in (%s): say which with --serial", Count(),
            static_cast<unsigned long>(Count()), SerialList().c_str()));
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
        context_.Complain(texts::FormatPlural(
            // TRANSLATORS: %lu boards (2 or more), the serial number they share, and their device
            // paths.
            "%lu board has serial number '%s' (%s): plug in only the one to use",
            "%lu boards have serial number '%s' (%s): plug in only the one to use", matching.size(),
            static_cast<unsigned long>(matching.size()), serial->c_str(), Joined(paths).c_str()));
        failure = ExitCode::Usage;
        return std::nullopt;
    }
    // TRANSLATORS: the serial number asked for, and the serial numbers of the boards there are.
    context_.Complain(texts::Format("no board with serial number '%s' (plugged in: %s)",
                                    serial->c_str(), SerialList().c_str()));
    failure = ExitCode::NoBoard;
    return std::nullopt;
}

bool Boards::Choose(size_t board) {
    const board::BoardOutcome chosen = link_.Choose(static_cast<int>(board));
    return chosen.selected == static_cast<int>(board);
}

std::string BoardFailureText(const board::BoardOutcome& outcome) {
    using board::BoardResult;
    const int report = outcome.failedReport;
    switch (outcome.result) {
        case BoardResult::ReadFailed:
            return Said(kNotArrived, report);
        case BoardResult::WriteFailed:
            return Said(outcome.reportsWritten == 0 ? kRefusedNothingWritten : kRefusedPartWritten,
                        report);
        case BoardResult::NotVerified:
            if (report == 0) return texts::Tr("written, but the board holds another configuration");
            // TRANSLATORS: %d is the number of the report (1 to 5) the board sent back.
            return texts::Format("written, but reading it back: report %d did not arrive whole",
                                 report);
        case BoardResult::ReadBeforeWriteFailed:
            return Said(kReadBeforeWriteFailed, report);
        case BoardResult::WriteRefused:
            return texts::Tr("no backup could be made: nothing was written");
        case BoardResult::BoardBusy:
            return texts::Tr("the board is in use by another program: nothing was read");
        case BoardResult::BoardBusyNothingWritten:
            return texts::Tr("the board is in use by another program: nothing was written");
        case BoardResult::NoBoard:
            return texts::Tr("the board is gone");
        case BoardResult::InternalError:
            // TRANSLATORS: %s is a text for the program's developers, in English.
            return texts::Format("internal error: %s", outcome.error.c_str());
        default:
            return texts::Tr("the board did not do what was asked");
    }
}

ExitCode BoardFailureExit(const board::BoardOutcome& outcome) {
    const bool busy = outcome.result == board::BoardResult::BoardBusy ||
                      outcome.result == board::BoardResult::BoardBusyNothingWritten;
    return busy ? ExitCode::Busy : ExitCode::BoardFailed;
}

}  // namespace cli
