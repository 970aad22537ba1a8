#include "app/ZUV_IrudApp.h"

#include "board/HidapiPlatform.h"
#include "frame/ZUV_IrudFrm.h"

bool ZUV_IrudFrmApp::OnInit() {
    auto* frame = new ZUV_IrudFrm(CreatePlatform(), nullptr);
    frame->SetBackgroundColour(kFrameColour);
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int ZUV_IrudFrmApp::OnExit() {
    return 0;
}

std::unique_ptr<board::HidPlatform> ZUV_IrudFrmApp::CreatePlatform() {
    return board::MakeHidapiPlatform();
}
