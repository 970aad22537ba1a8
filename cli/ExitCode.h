// How the command line program ends, so that a script can tell the outcomes apart.
#pragma once

namespace cli {

enum class ExitCode : int {
    Done = 0,
    Differs = 1,      // diff: the two configurations differ
    Usage = 2,        // the arguments were wrong, or do not say which board to use
    NoBoard = 3,      // no board is plugged in, or none with the serial number asked for
    BoardFailed = 4,  // a board did not answer a report, or refused one
    FileError = 5,    // a file, the backup folder or the output could not be read or written
    // A signal asked the program to stop: the board's report sequence in progress was finished,
    // nothing after it was done.
    Stopped = 6,
    Busy = 7,  // another program held the board: nothing was read or written
};

// The outcome that matters most when several boards each had one: the highest code.
inline ExitCode Worse(ExitCode a, ExitCode b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

}  // namespace cli
