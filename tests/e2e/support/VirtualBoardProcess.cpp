#include "tests/e2e/support/VirtualBoardProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool UhidAvailable() {
    return ::access("/dev/uhid", R_OK | W_OK) == 0;
}

VirtualBoardProcess::VirtualBoardProcess(const testsupport::TempFolder& scratch,
                                         const std::string& serial,
                                         const std::vector<std::string>& options, Watch watch)
    : serial_(serial),
      statusPath_(scratch.File("board-" + serial + ".status")),
      logPath_(scratch.File("board-" + serial + ".log")),
      watch_(watch) {
    std::vector<std::string> args = {E2E_VIRTUAL_BOARD_PATH, "--serial", serial};
    if (watch_ == Watch::StatusFile) args.insert(args.end(), {"--status-file", statusPath_});
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(error);
        return;
    }

    const bool startsUnplugged =
        std::find(options.begin(), options.end(), "--start-unplugged") != options.end();
    const bool up = startsUnplugged ? WaitUnplugged() : WaitPlugged();
    EXPECT_TRUE(up) << "virtual board " << serial << " did not come up; its output:\n"
                    << testsupport::ReadBytes(logPath_);
}

VirtualBoardProcess::~VirtualBoardProcess() {
    if (pid_ > 0) Stop();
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

VirtualBoardProcess::PlugState VirtualBoardProcess::ReadPlugState() const {
    if (watch_ == Watch::StatusFile) {
        auto status = virtual_board::ReadStatusFile(statusPath_);
        if (!status) return {};
        return {true, status->plugged, status->node};
    }
    // The last of the board's "plugged in as NODE (...)" and "unplugged" lines.
    static const std::string kPlugged = "plugged in as ";
    PlugState state;
    std::istringstream log(testsupport::ReadBytes(logPath_));
    for (std::string line; std::getline(log, line);) {
        if (line == "unplugged") {
            state = {true, false, ""};
        } else if (line.starts_with(kPlugged)) {
            const std::string rest = line.substr(kPlugged.size());
            state = {true, true, rest.substr(0, rest.find(' '))};
        }
    }
    return state;
}

bool VirtualBoardProcess::WaitFor(bool plugged, std::chrono::milliseconds limit) const {
    const auto until = Clock::now() + limit;
    do {
        const PlugState state = ReadPlugState();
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
    ::kill(pid_, SIGUSR1);
    EXPECT_TRUE(WaitUnplugged()) << "virtual board " << serial_ << " did not unplug";
}

void VirtualBoardProcess::PlugIn() {
    ::kill(pid_, SIGUSR2);
    EXPECT_TRUE(WaitPlugged()) << "virtual board " << serial_ << " did not plug in";
}

int VirtualBoardProcess::Stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() >= until) {
            ADD_FAILURE() << "virtual board " << serial_ << " ignored SIGTERM";
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
