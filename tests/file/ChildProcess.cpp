/*
 * Forks, applies the limits in the child only, runs the body there and hands its result back as
 * the exit code.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kLimitsFailed = 100;

bool ApplyLimits(const ChildLimits& limits) {
    if (limits.withoutRoot && geteuid() == 0) {
        // The user is changed last: without root, the process could no longer change its groups.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            return false;
        }
    }
    if (limits.largestFileWrite) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead
        const rlimit size{*limits.largestFileWrite, *limits.largestFileWrite};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) return false;
    }
    if (limits.secondsBeforeKill) alarm(*limits.secondsBeforeKill);  // SIGALRM ends the child
    return true;
}

}  // namespace

int RunInChild(const ChildLimits& limits, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    // _exit skips the exit handlers and stdio buffers copied from the test process, which would
    // otherwise run or be written twice.
    if (child == 0) _exit(ApplyLimits(limits) ? body() : kLimitsFailed);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    // Only the low eight bits survive, so a body returning -2 gives 254.
    return WEXITSTATUS(status);
}

}  // namespace testsupport
