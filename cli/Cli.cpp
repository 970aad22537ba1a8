/*
 * Turns the command line's words into one command's run and its exit status. Words that do not
 * parse end the run early, with the complaint and the usage text on the error stream. Otherwise
 * the chosen command runs on a context whose streams are wrapped for a terminal, and the output is
 * checked for failure afterwards.
 */
#include "cli/Cli.h"

#include <exception>

#include "cli/Commands.h"
#include "cli/OutputCheck.h"
#include "cli/TerminalText.h"

namespace cli {
namespace {

ExitCode RunCommand(const Arguments& arguments, const Context& context) {
    switch (arguments.command) {
        case Command::List:
            return ListBoards(arguments, context);
        case Command::Read:
            return ReadBoard(arguments, context);
        case Command::Write:
            return WriteBoards(arguments, context);
        case Command::Diff:
            return DiffConfigurations(arguments, context);
        case Command::Show:
            return ShowKeyMap(arguments, context);
        case Command::Backups:
            return ListBackups(arguments, context);
        case Command::Watch:
            return WatchBoards(arguments, context);
        case Command::Version:
            context.out << "encoder-board-cli " << ENCODERBOARD_VERSION << '\n';
            return ExitCode::Done;
        // Help shares the usage text after the switch, which here goes to `out` and ends as Done.
        case Command::Help:
            break;
    }
    context.out << UsageText();
    return ExitCode::Done;
}

}  // namespace

int Run(std::span<const std::string> words, const Context& context) {
    TerminalStream err(context.err);
    const auto parsed = ParseArguments(words);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        const Context told{context.platform, context.backupRoot, context.out, err, {}};
        told.Complain(error->message);
        err << UsageText() << std::flush;
        return static_cast<int>(ExitCode::Usage);
    }
    // Cannot throw: the usage error returned above.
    const Arguments& arguments = std::get<Arguments>(parsed);
    OutputWatch output(context.out);
    ExitCode exit = ExitCode::Done;
    {
        // JSON, HTML and CSV are for programs, which take them byte for byte; JSON escapes
        // itself.
        TerminalStream out(context.out);
        const bool forPrograms = arguments.json || arguments.html || arguments.csv;
        // Holds references to `out` and `err`, so it must not outlive this block.
        const Context shown{context.platform, context.backupRoot, forPrograms ? context.out : out,
                            err, context.stopRequested};
        exit = RunCommand(arguments, shown);
        // Flushed before the check below, so that a failure of the last text counts too.
        out.flush();
    }
    // What was asked for and never arrived is a failure, whatever the command made of it.
    if (const std::optional<std::string> failure = output.Failure()) {
        const Context told{context.platform, context.backupRoot, context.out, err, {}};
        told.Complain(*failure);
        // The higher code wins: Differs (1) becomes FileError (5), but Stopped (6) stays.
        exit = Worse(exit, ExitCode::FileError);
    }
    err.flush();
    return static_cast<int>(exit);
}

}  // namespace cli
