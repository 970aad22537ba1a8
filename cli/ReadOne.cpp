#include "cli/ReadOne.h"

#include "cli/Boards.h"
#include "cli/RememberedNames.h"
#include "texts/Translate.h"

namespace cli {
namespace {

// A signal stops the command before the board's read and right after it: nothing that comes
// after a read is started once one came. `said` is the line that says so.
bool StopsHere(const Context& context, const std::string& said, ExitCode& failure) {
    if (!context.Stopped()) return false;
    context.Complain(said);
    failure = ExitCode::Stopped;
    return true;
}

}  // namespace

std::optional<BoardRead> ReadOneBoard(const Arguments& arguments, const Context& context,
                                      ExitCode& failure) {
    Boards boards(context, arguments.demo);
    const auto board = boards.PickOne(arguments.serial, failure);
    if (!board || StopsHere(context, texts::Tr("stopped by a signal; nothing read"), failure)) {
        return std::nullopt;
    }
    const std::string serial = boards.Serial(*board);
    if (!boards.Choose(*board)) {
        // TRANSLATORS: %s is the board's serial number.
        context.Complain(texts::Format("%s: the board is gone", serial.c_str()));
        failure = ExitCode::NoBoard;
        return std::nullopt;
    }
    const board::BoardOutcome read = boards.Link().Read();
    if (!read.image) {
        // TRANSLATORS: a board's serial number or a file's path, and what went wrong with it.
        context.Complain(texts::Format("%s: %s", serial.c_str(), BoardFailureText(read).c_str()));
        failure = BoardFailureExit(read);
        return std::nullopt;
    }
    const std::string readOnly =
        // TRANSLATORS: %s is the board's serial number.
        texts::Format("stopped by a signal; %s read, nothing done with it", serial.c_str());
    if (StopsHere(context, readOnly, failure)) return std::nullopt;
    const std::optional<file::NameStore> names = NameStoreOf(context);
    return BoardRead{
        serial,
        {*read.image, names ? names->Recall(boards.WideSerial(*board)) : model::ChannelNames{}}};
}

}  // namespace cli
