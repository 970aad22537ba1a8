// The real program with one simulated board that never answers: its first activation hangs in
// the board's first request, so closing the window must not wait for the board.
#include "app/ZUV_IrudApp.h"
#include "board/SimulatedHid.h"

class HangingBoardApp : public ZUV_IrudFrmApp {
  protected:
    std::unique_ptr<board::HidPlatform> CreatePlatform() override {
        auto sim = std::make_unique<board::SimulatedHid>();
        sim->Hang(sim->AddBoard(L"HANGING-1"));
        return sim;
    }
};

wxIMPLEMENT_APP(HangingBoardApp);
