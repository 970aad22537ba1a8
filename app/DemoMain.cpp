// The same program with two simulated boards plugged in, to try it without hardware.
#include "app/ZUV_IrudApp.h"
#include "board/DemoBoards.h"

class DemoApp : public ZUV_IrudFrmApp {
  protected:
    std::unique_ptr<board::HidPlatform> CreatePlatform() override {
        return board::MakeDemoPlatform();
    }
};

wxIMPLEMENT_APP(DemoApp);
