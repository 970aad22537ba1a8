#include "app/CommandLine.h"

#include <wx/app.h>
#include <wx/init.h>

#include <iostream>
#include <string>

#include "texts/Translate.h"
#include "texts/UserLanguage.h"

namespace {

void PrintUsage(const ProgramName& program, std::ostream& to) {
    // TRANSLATORS: %s is the program's command; "--help" and "--version" stay as they are.
    to << texts::Format("usage: %s [--help | --version]", std::string(program.command)) << '\n';
}

}  // namespace

std::optional<int> AnswerCommandLine(const ProgramName& program, std::span<char* const> args,
                                     std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::string_view first = args.front();
    const bool known = first == "--help" || first == "--version";
    if (known && args.size() == 1) {
        if (first == "--help") {
            PrintUsage(program, out);
            out << texts::Tr(program.purpose) << '\n';
        } else {
            out << program.command << ' ' << ENCODERBOARD_VERSION << '\n';
        }
        return 0;
    }
    // The first argument that the program does not take: one too many after a known one.
    const std::string_view unexpected = known ? std::string_view(args[1]) : first;
    err << texts::Format(
               "%s: unexpected argument '%s' (started without arguments, the program "
               "opens its window)",
               std::string(program.command), std::string(unexpected))
        << '\n';
    PrintUsage(program, err);
    return 2;
}

int RunProgram(const ProgramName& program, int argc, char** argv) {
    const std::span<char* const> args(argv + 1, argc > 0 ? argc - 1 : 0);
    if (!args.empty()) {
        // The answer is in the user's language too: wx's base alone finds the catalogues, with
        // a console application in place of the window's, which would need a display.
        wxApp::SetInitializerFunction([]() -> wxAppConsole* { return new wxAppConsole; });
        const wxInitializer base(argc, argv);
        if (base.IsOk()) texts::UseUserLanguage();
        return AnswerCommandLine(program, args, std::cout, std::cerr).value_or(2);
    }
    // What wxIMPLEMENT_APP's own main() does: no assertion dialogs in a release build.
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
