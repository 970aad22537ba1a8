#include "app/CommandLine.h"

#include <wx/app.h>
#include <wx/init.h>

#include <iostream>

namespace {

void PrintUsage(const ProgramName& program, std::ostream& to) {
    to << "usage: " << program.command << " [--help | --version]\n";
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
            out << program.purpose << '\n';
        } else {
            out << program.command << ' ' << ENCODERBOARD_VERSION << '\n';
        }
        return 0;
    }
    // The first argument that the program does not take: one too many after a known one.
    const std::string_view unexpected = known ? std::string_view(args[1]) : first;
    err << program.command << ": unexpected argument '" << unexpected
        << "' (started without arguments, the program opens its window)\n";
    PrintUsage(program, err);
    return 2;
}

int RunProgram(const ProgramName& program, int argc, char** argv) {
    const std::span<char* const> args(argv + 1, argc > 0 ? argc - 1 : 0);
    if (const auto status = AnswerCommandLine(program, args, std::cout, std::cerr)) return *status;
    // What wxIMPLEMENT_APP's own main() does: no assertion dialogs in a release build.
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
