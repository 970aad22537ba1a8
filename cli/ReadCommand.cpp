// read: a board's whole configuration, saved as the same XML file the window saves.
#include "cli/Boards.h"
#include "cli/Commands.h"
#include "file/ConfigFile.h"

namespace cli {

ExitCode ReadBoard(const Arguments& arguments, const Context& context) {
    Boards boards(context, arguments.demo);
    ExitCode failure = ExitCode::Done;
    const auto board = boards.PickOne(arguments.serial, failure);
    if (!board) return failure;
    const std::string serial = boards.Serial(*board);
    if (!boards.Choose(*board)) {
        context.Complain(serial + ": the board is gone");
        return ExitCode::NoBoard;
    }
    const std::string& path = arguments.files.front();
    const board::BoardOutcome read = boards.Link().Get();
    if (!read.image) {
        context.Complain(serial + ": " + BoardFailureText(read) + "; " + path + " not written");
        return ExitCode::BoardFailed;
    }
    if (!file::SaveConfiguration(*read.image, path)) {
        context.Complain(path + ": can't save the configuration of " + serial);
        return ExitCode::FileError;
    }
    context.out << serial << ": saved as " << path << '\n';
    return ExitCode::Done;
}

}  // namespace cli
