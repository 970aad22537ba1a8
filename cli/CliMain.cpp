// encoder-board-cli: the boards from a terminal or a script, with the window's board logic.
#include <wx/init.h>

#include <iostream>
#include <string>
#include <vector>

#include "board/DemoBoards.h"
#include "board/HidapiPlatform.h"
#include "cli/Cli.h"
#include "file/Backups.h"

int main(int argc, char** argv) {
    // wx's XML classes, which load and save the files, need wx's base set up.
    const wxInitializer wx;
    if (!wx.IsOk()) {
        std::cerr << "encoder-board-cli: could not start\n";
        return 5;
    }
    const std::vector<std::string> words(argv + 1, argv + argc);
    const cli::Context context{
        [](bool demo) { return demo ? board::MakeDemoPlatform() : board::MakeHidapiPlatform(); },
        file::DefaultBackupRoot(), std::cout, std::cerr};
    return cli::Run(words, context);
}
