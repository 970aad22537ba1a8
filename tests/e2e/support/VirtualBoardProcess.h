// A running encoder-virtual-board for a test, watched through its status file. On Linux the test
// starts it with a serial number and options, unplugs and plugs it in by signal and stops it
// with SIGTERM. A Windows test runs under Wine beside boards that the guest's script plugged in
// before Wine started (Wine sees no board plugged in later): it takes the board of that serial
// number, checks that it was started with the options asked for, and has the script unplug it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/virtual-board/BoardStatus.h"

namespace e2e {

// True where a virtual board can be made (the test runs as a user who may open /dev/uhid), or,
// on Windows, where the guest's script has plugged the boards in.
bool UhidAvailable();

class VirtualBoardProcess {
  public:
    // How the test follows the board: through its status file (everything), or only through
    // its output lines (plug state and node), which keeps the board's answers as fast as they
    // can be for measurements.
    enum class Watch { StatusFile, OutputOnly };

    // Starts the board and waits until it is plugged in with its hidraw node (unless the
    // options hold --start-unplugged). A board that does not come up fails the test.
    VirtualBoardProcess(const testsupport::TempFolder& scratch, const std::string& serial,
                        const std::vector<std::string>& options = {},
                        Watch watch = Watch::StatusFile);
    ~VirtualBoardProcess();  // stops the board if still running
    VirtualBoardProcess(const VirtualBoardProcess&) = delete;
    VirtualBoardProcess& operator=(const VirtualBoardProcess&) = delete;

    // The board's current status; a test failure and an empty status when there is none
    // (always so with Watch::OutputOnly).
    virtual_board::BoardStatus Status() const;
    // The path the HID library lists it at while plugged in (Linux: its hidraw node), else empty.
    std::string Node() const;
    // The boards that exist now, in the order they were made.
    static const std::vector<const VirtualBoardProcess*>& Live();

    // Unplugs / plugs in now and waits until it is done.
    void Unplug();
    void PlugIn();
    // Waits until the board is plugged in with a node, or unplugged; false on timeout. The
    // bound is generous: an emulated guest with sanitizers takes seconds to start a board.
    bool WaitPlugged(std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    bool WaitUnplugged(std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

    // Sends `signal` and waits; returns the exit code (-1 when it did not exit normally).
    int Stop(int signal = SIGTERM);

    const std::string& serial() const { return serial_; }
    const std::string& logPath() const { return logPath_; }

  private:
    struct PlugState {
        bool known = false;
        bool plugged = false;
        std::string node;
    };
    // Per platform: starts (or takes) the board and sets the paths; false when it cannot.
    bool Start(const testsupport::TempFolder& scratch, const std::vector<std::string>& options);
    PlugState ReadPlugState() const;
    // Per platform: asks the board to plug in or to unplug, without waiting.
    void Ask(bool plugIn);
    bool WaitFor(bool plugged, std::chrono::milliseconds limit) const;

    std::string serial_;
    std::string statusPath_;
    std::string logPath_;
    Watch watch_;
    pid_t pid_ = -1;
};

}  // namespace e2e
