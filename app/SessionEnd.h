// The system ending the program: SIGTERM, SIGHUP or SIGINT on Unix (a logout or shutdown, kill,
// the terminal that started it closing, Ctrl+C there), the end of the session on Windows. One
// file per system.
#pragma once

#include <functional>

class wxApp;

// What the program does then: `end` starts the window's way out, `over` tells that the window
// has closed (where the system ends the process as soon as it was told, it waits for that).
struct SessionEnd {
    std::function<void()> end;
    std::function<bool()> over;
};

// From now on the system's end of the program calls `session.end` in the main loop, never in a
// signal handler.
void FollowSessionEnd(wxApp& app, SessionEnd session);
