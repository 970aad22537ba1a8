#include "cli/ReadOne.h"

#include "cli/Boards.h"
#include "cli/RememberedNames.h"

namespace cli {
namespace {

// A signal stops the command before the board's read and right after it: nothing that comes
// after a read is started once one came.
bool StopsHere(const Context& context, const std::string& done, ExitCode& failure) {
    if (!context.Stopped()) return false;
    context.ComplainStopped(done);
    failure = ExitCode::Stopped;
    return true;
}

}  // namespace

std::optional<BoardRead> ReadOneBoard(const Arguments& arguments, const Context& context,
                                      ExitCode& failure) {
    Boards boards(context, arguments.demo);
    const auto board = boards.PickOne(arguments.serial, failure);
    if (!board || StopsHere(context, "nothing read", failure)) return std::nullopt;
    const std::string serial = boards.Serial(*board);
    if (!boards.Choose(*board)) {
        context.Complain(serial + ": the board is gone");
        failure = ExitCode::NoBoard;
        return std::nullopt;
    }
    const board::BoardOutcome read = boards.Link().Read();
    if (!read.image) {
        context.Complain(serial + ": " + BoardFailureText(read));
        failure = BoardFailureExit(read);
        return std::nullopt;
    }
    if (StopsHere(context, serial + " read, nothing done with it", failure)) return std::nullopt;
    const std::optional<file::NameStore> names = NameStoreOf(context);
    return BoardRead{
        serial,
        {*read.image, names ? names->Recall(boards.WideSerial(*board)) : model::ChannelNames{}}};
}

}  // namespace cli
