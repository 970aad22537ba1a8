#include "tests/support/WxSession.h"

#include "tests/support/TempFolder.h"
#include "tests/support/UserDataFolder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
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
    // A window's "Put" leaves a backup of the board's configuration: never in the real home.
    const TempFolder userData;
    const UserDataFolderAt backupsInTempFolder(userData.path());
    const WxSession wx(argc, argv, app, initialise);
    if (!wx.started()) return 1;
    // The tests run outside wx's main loop. wx dispatches the toolkit's queued messages only
    // through the active event loop: on Windows, without one, wxYield() and Dispatch() hand
    // none of them on, so no timer tick, real key press or click would reach the window.
    wxEventLoop loop;
    const wxEventLoopActivator active(&loop);
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
