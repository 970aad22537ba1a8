// show: the key map sheet of a file or a board, as a table for the terminal, or as HTML or CSV
// for a browser, a printer or a spreadsheet (on standard output, to redirect into a file).
#include "cli/Commands.h"
#include "cli/LoadFile.h"
#include "cli/ReadOne.h"
#include "file/FileNames.h"
#include "sheet/KeyMapSheet.h"

namespace cli {
namespace {

struct Shown {
    model::NamedImage configuration;
    sheet::Source source;
};

std::optional<Shown> FromBoard(const Arguments& arguments, const Context& context,
                               ExitCode& failure) {
    const std::optional<BoardRead> read = ReadOneBoard(arguments, context, failure);
    if (!read) return std::nullopt;
    return Shown{read->configuration,
                 sheet::FromBoard{read->serial, model::FirmwareText(read->configuration.image)}};
}

}  // namespace

ExitCode ShowKeyMap(const Arguments& arguments, const Context& context) {
    ExitCode failure = ExitCode::Done;
    std::optional<Shown> shown;
    if (arguments.files.empty()) {
        shown = FromBoard(arguments, context, failure);
    } else {
        const std::string& path = arguments.files.front();
        if (const auto loaded = LoadFile(path, context)) {
            const std::string name = file::Utf8FromPath(file::PathFromUtf8(path).filename());
            shown = Shown{*loaded, sheet::FromFile{name}};
        } else {
            failure = ExitCode::FileError;
        }
    }
    if (!shown) return failure;
    const sheet::Sheet keyMap = sheet::BuildSheet(shown->configuration, shown->source);
    if (arguments.html) {
        context.out << sheet::RenderHtml(keyMap);
    } else if (arguments.csv) {
        context.out << sheet::RenderCsv(keyMap);
    } else {
        context.out << sheet::RenderText(keyMap);
    }
    return ExitCode::Done;
}

}  // namespace cli
