// The signals that ask the program to end: Ctrl+C, and the terminal or the system ending it
// (SIGTERM and SIGHUP on POSIX; Ctrl+Break and the console's close on Windows). While a
// StopSignals lives they only raise a flag, which a command reads between two boards' report
// sequences, so that no board is ever left half-written. One file per system.
#pragma once

namespace cli {

class StopSignals {
  public:
    // Catches them, but leaves ignored what the program was started ignoring (nohup).
    StopSignals();
    // The work is over: where the system ends the program as soon as it has been told (a
    // console closed on Windows), it may now.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // A signal came.
    static bool Requested();
};

}  // namespace cli
