#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/SessionEnd.h"

void FollowSessionEnd(wxApp& app, SessionEnd session) {
    app.Bind(wxEVT_QUERY_END_SESSION, [session](wxCloseEvent& event) {
        session.end();
        // A write at the board holds the session's end up rather than be cut: Windows names the
        // program meanwhile, and goes on once its window has closed.
        if (!session.over() && event.CanVeto()) event.Veto();
    });
    app.Bind(wxEVT_END_SESSION, [session, &app](wxCloseEvent&) {
        session.end();
        // The process ends as soon as this returns: the write at the board ends first, bounded
        // by the window's own wait for it.
        while (!session.over()) {
            wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
            if (!loop || !loop->Dispatch()) break;
            app.ProcessPendingEvents();
        }
    });
}
