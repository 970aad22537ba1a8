#include "cli/ReadOne.h"

#include "cli/Boards.h"
#include "cli/RememberedNames.h"

namespace cli {

std::optional<BoardRead> ReadOneBoard(const Arguments& arguments, const Context& context,
                                      ExitCode& failure) {
    Boards boards(context, arguments.demo);
    const auto board = boards.PickOne(arguments.serial, failure);
    if (!board) return std::nullopt;
    const std::string serial = boards.Serial(*board);
    if (!boards.Choose(*board)) {
        context.Complain(serial + ": the board is gone");
        failure = ExitCode::NoBoard;
        return std::nullopt;
    }
    const board::BoardOutcome read = boards.Link().Read();
    if (!read.image) {
        context.Complain(serial + ": " + BoardFailureText(read));
        failure = ExitCode::BoardFailed;
        return std::nullopt;
    }
    const std::optional<file::NameStore> names = NameStoreOf(context);
    return BoardRead{
        serial,
        {*read.image, names ? names->Recall(boards.WideSerial(*board)) : model::ChannelNames{}}};
}

}  // namespace cli
