// Linux: the test starts the board as a process of its own and signals it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <thread>

#include "tests/e2e/support/VirtualBoardProcess.h"

namespace e2e {

bool UhidAvailable() {
    return ::access("/dev/uhid", R_OK | W_OK) == 0;
}

bool VirtualBoardProcess::Start(const testsupport::TempFolder& scratch,
                                const std::vector<std::string>& options) {
    // Both paths are set before anything can fail, because the constructor prints the log when the
    // board does not come up.
    statusPath_ = scratch.File("board-" + serial_ + ".status");
    logPath_ = scratch.File("board-" + serial_ + ".log");
    std::vector<std::string> args = {E2E_VIRTUAL_BOARD_PATH, "--serial", serial_};
    if (watch_ == Watch::StatusFile) args.insert(args.end(), {"--status-file", statusPath_});
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and must
    // outlive the spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicated after the log is opened as stdout, so both streams share one file offset and
    // don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number and may leave pid_ undefined, so it is set back to -1,
    // which makes Stop and the destructor leave it alone.
    if (error != 0) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(error);
        return false;
    }
    return true;
}

VirtualBoardProcess::PlugState VirtualBoardProcess::ReadPlugState() const {
    if (watch_ == Watch::StatusFile) {
        auto status = virtual_board::ReadStatusFile(statusPath_);
        // No readable status leaves known false, and WaitFor goes on polling.
        if (!status) return {};
        return {true, status->plugged, status->node};
    }
    // The last of the board's "plugged in as NODE (...)" and "unplugged" lines.
    static const std::string kPlugged = "plugged in as ";
    PlugState state;
    std::istringstream log(testsupport::ReadBytes(logPath_));
    // Later lines overwrite earlier ones, so the last plug event wins; a log without any leaves
    // the state unknown.
    for (std::string line; std::getline(log, line);) {
        if (line == "unplugged") {
            state = {true, false, ""};
        } else if (line.starts_with(kPlugged)) {
            const std::string rest = line.substr(kPlugged.size());
            // The node ends at the first space: "plugged in as /dev/hidraw3 (...)" gives
            // "/dev/hidraw3". Without a space, find returns npos and the whole rest is taken.
            state = {true, true, rest.substr(0, rest.find(' '))};
        }
    }
    return state;
}

void VirtualBoardProcess::Ask(bool plugIn) {
    ::kill(pid_, plugIn ? SIGUSR2 : SIGUSR1);
}

int VirtualBoardProcess::Stop(int signal) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, zero means the child is still running; any other result ends the wait.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ADD_FAILURE() << "virtual board " << serial_ << " ignored signal " << signal;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Once reaped, the number may go to another process, so it is forgotten and a second Stop
    // returns -1 without signalling.
    pid_ = -1;
    // A board ended by a signal, including the SIGKILL above, has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
