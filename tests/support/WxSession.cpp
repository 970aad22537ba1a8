#include "tests/support/WxSession.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace testsupport {

WxSession::WxSession(int& argc, char** argv, wxApp* app, bool initialise) {
    wxApp::SetInstance(app);
    started_ = wxEntryStart(argc, argv);
    if (!started_) {
        std::fprintf(stderr, "cannot start wx (is there a display?)\n");
        return;
    }
    if (initialise) wxTheApp->CallOnInit();
}

WxSession::~WxSession() {
    if (started_) wxEntryCleanup();
}

int RunTestsInWxApp(int argc, char** argv, wxApp* app, bool initialise) {
    ::testing::InitGoogleTest(&argc, argv);
    const WxSession wx(argc, argv, app, initialise);
    return wx.started() ? RUN_ALL_TESTS() : 1;
}

}  // namespace testsupport
