#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace testsupport {
namespace {

constexpr int kLimitsFailed = 100;
constexpr int kTextLost = 101;

bool BecomeUser(const User& user) {
    if (geteuid() != 0) return true;
    return setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.gid) == 0 &&
           setuid(user.uid) == 0;
}

bool ApplyLimits(const ChildLimits& limits) {
    if (limits.user && !BecomeUser(*limits.user)) return false;
    if (limits.largestFileWrite) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead
        const rlimit size{*limits.largestFileWrite, *limits.largestFileWrite};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) return false;
    }
    if (limits.secondsBeforeKill) alarm(*limits.secondsBeforeKill);  // SIGALRM ends the child
    return true;
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

struct Finished {
    int exitCode;  // -1 when the child did not exit normally
    std::string text;
};

// The child gets the writing end of a pipe, read while it runs so that no amount of text
// blocks it; the pipe closes on exec, so only the child itself holds it open.
Finished RunWithPipe(const ChildLimits& limits, const std::function<int(int output)>& body) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {-1, {}};
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return {-1, {}};
    }
    if (child == 0) {
        close(ends[0]);
        _exit(ApplyLimits(limits) ? body(ends[1]) : kLimitsFailed);
    }
    close(ends[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0) text.append(chunk, static_cast<size_t>(got));
        if (got < 0 && errno != EINTR) break;
    }
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {-1, std::move(text)};
    return {WEXITSTATUS(status), std::move(text)};
}

}  // namespace

int RunInChild(const ChildLimits& limits, const std::function<int()>& body) {
    return RunWithPipe(limits, [&](int) { return body(); }).exitCode;
}

std::optional<std::string> TextFromChild(const ChildLimits& limits,
                                         const std::function<std::string()>& body) {
    Finished finished =
        RunWithPipe(limits, [&](int output) { return WriteAll(output, body()) ? 0 : kTextLost; });
    if (finished.exitCode != 0) return std::nullopt;
    return std::move(finished.text);
}

}  // namespace testsupport
