// The same program with two simulated boards plugged in, to try it without hardware.
#include <wx/translation.h>

#include "app/CommandLine.h"
#include "app/ZUV_IrudApp.h"
#include "board/DemoBoards.h"

class DemoApp : public ZUV_IrudFrmApp {
  protected:
    std::unique_ptr<board::HidPlatform> CreatePlatform() override {
        return board::MakeDemoPlatform();
    }
};

wxIMPLEMENT_APP_NO_MAIN(DemoApp);

int main(int argc, char** argv) {
    return RunProgram(
        {"encoder-board-tool-demo",
         wxTRANSLATE("The encoder board configuration tool with two simulated boards, to try "
                     "it without hardware; started without arguments, it opens its window.")},
        argc, argv);
}
