#include "cli/Cli.h"

#include <exception>

#include "cli/Commands.h"
#include "cli/OutputCheck.h"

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
        case Command::Version:
            context.out << "encoder-board-cli " << ENCODERBOARD_VERSION << '\n';
            return ExitCode::Done;
        case Command::Help:
            break;
    }
    context.out << UsageText();
    return ExitCode::Done;
}

}  // namespace

int Run(std::span<const std::string> words, const Context& context) {
    const auto parsed = ParseArguments(words);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        context.Complain(error->message);
        context.err << UsageText();
        return static_cast<int>(ExitCode::Usage);
    }
    OutputWatch output(context.out);
    ExitCode exit = RunCommand(std::get<Arguments>(parsed), context);
    // What was asked for and never arrived is a failure, whatever the command made of it.
    if (const std::optional<std::string> failure = output.Failure()) {
        context.Complain(*failure);
        exit = Worse(exit, ExitCode::FileError);
    }
    return static_cast<int>(exit);
}

}  // namespace cli
