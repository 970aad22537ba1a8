// read: a board's whole configuration, saved as the same XML file the window saves.
#include "cli/Commands.h"
#include "cli/ReadOne.h"
#include "file/ConfigFile.h"
#include "file/FileStatus.h"
#include "texts/Translate.h"

namespace cli {

ExitCode ReadBoard(const Arguments& arguments, const Context& context) {
    ExitCode failure = ExitCode::Done;
    const std::optional<BoardRead> read = ReadOneBoard(arguments, context, failure);
    if (!read) return failure;
    const std::string& path = arguments.files.front();
    if (const file::SaveOutcome saved = file::SaveConfiguration(read->configuration, path);
        !saved) {
        const std::string reason = file::SaveFailureReason(saved);
        context.Complain(
            reason.empty()
                // TRANSLATORS: the file's path and the board's serial number.
                ? texts::Format("%s: can't save the configuration of %s", path.c_str(),
                                read->serial.c_str())
                // TRANSLATORS: the file's path, the board's serial number and why the save failed.
                : texts::Format("%s: can't save the configuration of %s: %s", path.c_str(),
                                read->serial.c_str(), reason.c_str()));
        return ExitCode::FileError;
    }
    // TRANSLATORS: the board's serial number and the path of the file it was saved as.
    context.out << texts::Format("%s: saved as %s", read->serial.c_str(), path.c_str()) << '\n';
    return ExitCode::Done;
}

}  // namespace cli
