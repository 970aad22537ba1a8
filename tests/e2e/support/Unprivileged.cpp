/*
 * Runs work in a forked child that has given up root and passes the resulting text back through a
 * pipe. The text counts only if the child exits with 0.
 */
#include "tests/e2e/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

}  // namespace

std::optional<std::string> RunAsNobody(const std::function<std::string()>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipeFds[0]);
        // The groups go first and the user last, because after setuid the child may no longer
        // change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0 ||
            ::getuid() != kNobody) {
            ::_exit(2);
        }
        const std::string text = work();
        const bool written =
            ::write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeFds[1]);
    std::string text;
    char chunk[256];
    // Reads to the end before waiting: a child whose text overfills the pipe would otherwise block
    // and never exit.
    for (ssize_t got; (got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace e2e
