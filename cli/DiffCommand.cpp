// diff: what differs between a board and a file, or between two files.
#include <optional>

#include "cli/Commands.h"
#include "cli/ImageDiff.h"
#include "cli/LoadFile.h"
#include "cli/ReadOne.h"

namespace cli {
namespace {

// A configuration to compare and the name it goes by.
struct Side {
    std::string name;
    model::NamedImage configuration;
};

std::optional<Side> FromBoard(const Arguments& arguments, const Context& context,
                              ExitCode& failure) {
    const std::optional<BoardRead> read = ReadOneBoard(arguments, context, failure);
    if (!read) return std::nullopt;
    return Side{"board " + read->serial, read->configuration};
}

std::optional<Side> FromFile(const std::string& path, const Context& context, ExitCode& failure) {
    const std::optional<model::NamedImage> loaded = LoadFile(path, context);
    if (!loaded) {
        failure = ExitCode::FileError;
        return std::nullopt;
    }
    return Side{path, *loaded};
}

}  // namespace

ExitCode DiffConfigurations(const Arguments& arguments, const Context& context) {
    ExitCode failure = ExitCode::Done;
    const std::vector<std::string>& files = arguments.files;
    // The files first: a file that does not load needs no board.
    const std::optional<Side> after = FromFile(files.back(), context, failure);
    if (!after) return failure;
    const std::optional<Side> before = files.size() == 2 ? FromFile(files.front(), context, failure)
                                                         : FromBoard(arguments, context, failure);
    if (!before) return failure;

    const std::vector<Difference> differences =
        Differences(before->configuration, after->configuration);
    if (differences.empty()) {
        context.out << before->name << " and " << after->name << " are the same\n";
        return ExitCode::Done;
    }
    context.out << "--- " << before->name << "\n+++ " << after->name << '\n';
    bool toWrite = false;
    for (const Difference& d : differences) {
        context.out << d.item << ": " << d.before << " -> " << d.after
                    << (d.boardsOwn ? " (the board's own, not written)" : "") << '\n';
        toWrite = toWrite || !d.boardsOwn;
    }
    // Only the board's own bytes differ: a write would change nothing on the board.
    return toWrite ? ExitCode::Differs : ExitCode::Done;
}

}  // namespace cli
