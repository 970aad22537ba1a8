// The programs take no arguments. Whatever is given is answered before the toolkit starts, so a
// mistyped option never opens a window that silently ignores it, and the answer needs no display.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

// How a program names itself on its command line.
struct ProgramName {
    std::string_view command;  // as installed, e.g. "encoder-board-tool"
    const char* purpose;       // one line for --help, in English: shown in the user's language
};

// The exit status when the arguments end the program before it starts; nothing when there are
// none. "--help": the usage line and the purpose on `out`, 0. "--version": the command and the
// project version on `out`, 0. Anything else: the argument and the usage line on `err`, 2.
std::optional<int> AnswerCommandLine(const ProgramName& program, std::span<char* const> args,
                                     std::ostream& out, std::ostream& err);

// The body of main() for an application declared with wxIMPLEMENT_APP_NO_MAIN: answers the
// arguments, or runs the application when there are none.
int RunProgram(const ProgramName& program, int argc, char** argv);
