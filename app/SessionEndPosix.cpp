#include <wx/app.h>

#include <csignal>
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

}  // namespace

void FollowSessionEnd(wxApp& app, SessionEnd session) {
    Followed() = std::move(session);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) app.SetSignalHandler(signal, OnSignal);
}
