#include <signal.h>
#include <wx/app.h>

#include <initializer_list>
#include <utility>

#include "app/SessionEnd.h"

namespace {

SessionEnd& Followed() {
    static SessionEnd session;
    return session;
}

// wx calls this from its main loop, after its own handler only noted the signal.
void OnSignal(int) {
    if (Followed().end) Followed().end();
}

bool Ignored(int signal) {
    struct sigaction now {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

void FollowSessionEnd(wxApp& app, SessionEnd session) {
    Followed() = std::move(session);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // What the program was started ignoring stays ignored (nohup, a shell's background job).
        if (!Ignored(signal)) app.SetSignalHandler(signal, OnSignal);
    }
}
