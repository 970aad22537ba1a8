/*
 * Holds the part of a board's life that both platforms share: listing the live objects, waiting
 * for a plug state and turning failures into test failures. The constructor calls Start and then
 * waits; Unplug and PlugIn call Ask and then wait. All waiting polls ReadPlugState, which, like
 * Start, Ask and Stop, is written once per platform.
 */
#include "tests/e2e/support/VirtualBoardProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<const VirtualBoardProcess*>& LiveBoards() {
    static std::vector<const VirtualBoardProcess*> boards;
    return boards;
}

}  // namespace

VirtualBoardProcess::VirtualBoardProcess(const testsupport::TempFolder& scratch,
                                         const std::string& serial,
                                         const std::vector<std::string>& options, Watch watch)
    : serial_(serial), watch_(watch) {
    // Listed before Start, so a board that fails to start also stays in Live() until its
    // destructor removes it.
    LiveBoards().push_back(this);
    if (!Start(scratch, options)) return;
    const bool startsUnplugged =
        std::find(options.begin(), options.end(), "--start-unplugged") != options.end();
    // A board started unplugged has no node yet, so waiting for the plugged state would use up the
    // whole limit.
    const bool up = startsUnplugged ? WaitUnplugged() : WaitPlugged();
    EXPECT_TRUE(up) << "virtual board " << serial << " did not come up; its output:\n"
                    << testsupport::ReadBytes(logPath_);
}

VirtualBoardProcess::~VirtualBoardProcess() {
    std::erase(LiveBoards(), this);
    // pid_ is above zero only for a process that Start spawned and Stop has not yet reaped.
    if (pid_ > 0) Stop();
}

const std::vector<const VirtualBoardProcess*>& VirtualBoardProcess::Live() {
    return LiveBoards();
}

virtual_board::BoardStatus VirtualBoardProcess::Status() const {
    auto status = virtual_board::ReadStatusFile(statusPath_);
    if (!status) {
        ADD_FAILURE() << "no status from virtual board " << serial_;
        return {};
    }
    return *status;
}

std::string VirtualBoardProcess::Node() const {
    return ReadPlugState().node;
}

bool VirtualBoardProcess::WaitFor(bool plugged, std::chrono::milliseconds limit) const {
    const auto until = Clock::now() + limit;
    // The state is read before the clock is checked, so even a limit of zero gets one look.
    do {
        const PlugState state = ReadPlugState();
        // An unknown state matches neither wish, and a plugged board without a node keeps the wait
        // going, so Node() is usable afterwards.
        if (state.known && state.plugged == plugged && (!plugged || !state.node.empty())) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (Clock::now() < until);
    return false;
}

bool VirtualBoardProcess::WaitPlugged(std::chrono::milliseconds limit) const {
    return WaitFor(true, limit);
}

bool VirtualBoardProcess::WaitUnplugged(std::chrono::milliseconds limit) const {
    return WaitFor(false, limit);
}

void VirtualBoardProcess::Unplug() {
    Ask(false);
    EXPECT_TRUE(WaitUnplugged()) << "virtual board " << serial_ << " did not unplug";
}

void VirtualBoardProcess::PlugIn() {
    Ask(true);
    EXPECT_TRUE(WaitPlugged()) << "virtual board " << serial_ << " did not plug in";
}

}  // namespace e2e
