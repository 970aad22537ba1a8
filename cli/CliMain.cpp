// encoder-board-cli: the boards from a terminal or a script, with the window's board logic.
#include <wx/init.h>

#include <iostream>
#include <string>
#include <vector>

#include "board/DemoBoards.h"
#include "board/HidapiPlatform.h"
#include "cli/Cli.h"
#include "cli/ExitCode.h"
#include "cli/OutputCheck.h"
#include "cli/StopSignals.h"
#include "cli/Utf8Console.h"
#include "file/Backups.h"
#include "texts/UserLanguage.h"

int main(int argc, char** argv) {
    const cli::StopSignals stopSignals;
    const cli::Utf8Console console;
    // wx's XML classes, which load and save the files, need wx's base set up.
    const wxInitializer wx;
    if (!wx.IsOk()) {
        std::cerr << "encoder-board-cli: could not start\n";
        return 5;
    }
    texts::UseUserLanguage();
    const std::vector<std::string> words(argv + 1, argv + argc);
    const cli::Context context{
        [](bool demo) { return demo ? board::MakeDemoPlatform() : board::MakeHidapiPlatform(); },
        file::DefaultBackupRoot(), std::cout, std::cerr, cli::StopSignals::Requested};
    int status = cli::Run(words, context);
    // Some file systems report a write that failed only when the file is closed; output that
    // failed before has said so already.
    if (std::cout.good()) {
        if (const int error = cli::CloseStandardOutput(); error != 0) {
            context.Complain(cli::OutputFailureText(error));
            status = static_cast<int>(
                cli::Worse(static_cast<cli::ExitCode>(status), cli::ExitCode::FileError));
        }
    }
    return status;
}
