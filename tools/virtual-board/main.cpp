// encoder-virtual-board: a virtual encoder board for Linux, plugged in through /dev/uhid.
#include <iostream>
#include <string>
#include <vector>

#include "file/ConfigFile.h"
#include "file/FileStatus.h"
#include "tools/virtual-board/BoardRunner.h"
#include "tools/virtual-board/Options.h"
#include "tools/virtual-board/Privileges.h"
#include "tools/virtual-board/UhidDevice.h"
#include "tools/virtual-board/VirtualBoard.h"

// Exit status 2 means a bad command line or a configuration that did not load; 1 means the device
// could not be opened or root not given up.
int main(int argc, char* argv[]) {
    using namespace virtual_board;
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv, argv + argc));
    if (!parsed.options) {
        std::cerr << "encoder-virtual-board: " << parsed.error << "\n"
                  << "Try 'encoder-virtual-board --help'.\n";
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        std::cout << HelpText();
        return 0;
    }

    std::string error;
    // Must come before the privilege drop, since opening the device may need root; the descriptor
    // stays usable afterwards.
    std::unique_ptr<UhidDevice> uhid = UhidDevice::Open(error);
    if (!uhid) {
        std::cerr << "encoder-virtual-board: " << error << "\n";
        return 1;
    }
    // Everything after /dev/uhid, the files above all, runs as the user who ran sudo.
    error = DropRootForSudoUser();
    // An empty string also covers the case where there was no one to switch to, so the run goes on
    // unchanged.
    if (!error.empty()) {
        std::cerr << "encoder-virtual-board: cannot give up root for the user who ran sudo: "
                  << error << "\n";
        return 1;
    }

    // Without a pattern or a file the board starts with an all-zero image.
    model::ConfigImage image{};
    if (options.pattern) image = model::PatternImage(*options.pattern);
    if (!options.loadPath.empty()) {
        const file::LoadResult result = file::LoadConfiguration(options.loadPath, image);
        if (result != file::LoadResult::Loaded) {
            std::cerr << "encoder-virtual-board: " << options.loadPath << ":"
                      << file::StatusText(result) << "\n";
            return 2;
        }
    }

    // Reduces the save result to the plain success flag that is handed to the runner.
    const auto save = [](const model::ConfigImage& board, const std::string& path) {
        return file::SaveConfiguration(board, path).saved;
    };
    // Ownership of the device passes to RunBoard, whose result becomes the exit status.
    return RunBoard(options, image, save, std::move(uhid));
}
