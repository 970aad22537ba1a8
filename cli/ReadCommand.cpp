// read: a board's whole configuration, saved as the same XML file the window saves.
#include "cli/Commands.h"
#include "cli/ReadOne.h"
#include "file/ConfigFile.h"
#include "file/FileStatus.h"

namespace cli {

ExitCode ReadBoard(const Arguments& arguments, const Context& context) {
    ExitCode failure = ExitCode::Done;
    const std::optional<BoardRead> read = ReadOneBoard(arguments, context, failure);
    if (!read) return failure;
    const std::string& path = arguments.files.front();
    if (const file::SaveOutcome saved = file::SaveConfiguration(read->configuration, path);
        !saved) {
        const std::string reason = file::SaveFailureReason(saved);
        context.Complain(path + ": can't save the configuration of " + read->serial +
                         (reason.empty() ? "" : ": " + reason));
        return ExitCode::FileError;
    }
    context.out << read->serial << ": saved as " << path << '\n';
    return ExitCode::Done;
}

}  // namespace cli
