// diff: what differs between a board and a file, or between two files.
#include <wx/translation.h>

#include <optional>

#include "cli/Commands.h"
#include "cli/ImageDiff.h"
#include "cli/LoadFile.h"
#include "cli/ReadOne.h"
#include "texts/Translate.h"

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
    // TRANSLATORS: the board compared, by its serial number.
    return Side{texts::Format("board %s", read->serial.c_str()), read->configuration};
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
        // TRANSLATORS: the two configurations compared: a board ("board S") or a file's path,
        // and a file's path.
        context.out << texts::Format("%s and %s are the same", before->name.c_str(),
                                     after->name.c_str())
                    << '\n';
        return ExitCode::Done;
    }
    context.out << "--- " << before->name << "\n+++ " << after->name << '\n';
    bool toWrite = false;
    for (const Difference& d : differences) {
        // TRANSLATORS: a thing that differs, how the first configuration has it and how the
        // second has it; a write does not change it on a board.
        const char* const boardsOwn = wxTRANSLATE("%s: %s -> %s (the board's own, not written)");
        // TRANSLATORS: a thing that differs, how the first configuration has it and how the
        // second has it.
        const char* const differs = wxTRANSLATE("%s: %s -> %s");
        context.out << texts::Format(d.boardsOwn ? boardsOwn : differs, d.item.c_str(),
                                     d.before.c_str(), d.after.c_str())
                    << '\n';
        toWrite = toWrite || !d.boardsOwn;
    }
    // Only the board's own bytes differ: a write would change nothing on the board.
    return toWrite ? ExitCode::Differs : ExitCode::Done;
}

}  // namespace cli
