// Runs a piece of a test in a child process under limits that must not touch the test itself.
// Tests may run as root, whom file permissions don't stop: the child can give up root first.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace testsupport {

struct ChildLimits {
    bool withoutRoot = false;                // run as the unprivileged user "nobody" when root
    std::optional<size_t> largestFileWrite;  // bytes any file may grow to (RLIMIT_FSIZE)
    // The child is killed after this long: a check that would hang fails instead.
    std::optional<unsigned> secondsBeforeKill;
};

inline const ChildLimits kWithoutRoot{
    .withoutRoot = true, .largestFileWrite = {}, .secondsBeforeKill = {}};
inline ChildLimits WithFileSizeLimit(size_t bytes) {
    return {.withoutRoot = false, .largestFileWrite = bytes, .secondsBeforeKill = {}};
}
// For a check that hangs when it fails: long enough for any machine, however busy.
inline const ChildLimits kWithoutRootNeverHanging{
    .withoutRoot = true, .largestFileWrite = {}, .secondsBeforeKill = 20};

// The exit code of `body` run in a forked child; -1 when the child did not exit normally, as
// when it was killed.
int RunInChild(const ChildLimits& limits, const std::function<int()>& body);

}  // namespace testsupport
