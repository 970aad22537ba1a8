/*
 * Starts the program for real boards: RunProgram answers any arguments on the console, or opens
 * the window without them.
 */
#include <wx/translation.h>

#include "app/CommandLine.h"
#include "app/ZUV_IrudApp.h"

wxIMPLEMENT_APP_NO_MAIN(ZUV_IrudFrmApp);

int main(int argc, char** argv) {
    return RunProgram(
        {"encoder-board-tool",
         wxTRANSLATE("Configures a USB keyboard-encoder board; started without arguments, it "
                     "opens its window.")},
        argc, argv);
}
