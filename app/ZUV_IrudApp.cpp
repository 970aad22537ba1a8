#include "app/ZUV_IrudApp.h"

#include "frame/ZUV_IrudFrm.h"

bool ZUV_IrudFrmApp::OnInit() {
    auto* frame = new ZUV_IrudFrm(nullptr);
    frame->SetBackgroundColour(kFrameColour);
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int ZUV_IrudFrmApp::OnExit() {
    return 0;
}
