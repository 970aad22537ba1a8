// Runs a piece of a test in a forked child process: as another user, or under limits that must
// not touch the test itself. Tests may run as root, whom file permissions don't stop: the child
// can become an ordinary user first.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A user the kernel knows by number alone: no account is needed.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;  // the groups it is a member of besides `gid`
};

inline const User kNobody{.uid = 65534, .gid = 65534, .groups = {}};

struct ChildLimits {
    // The user a child of root becomes. A test that does not run as root is an ordinary user
    // already: its child stays that user.
    std::optional<User> user;
    std::optional<size_t> largestFileWrite;  // bytes any file may grow to (RLIMIT_FSIZE)
    // The child is killed after this long: a check that would hang fails instead.
    std::optional<unsigned> secondsBeforeKill;
};

inline ChildLimits AsUser(const User& user) {
    return {.user = user, .largestFileWrite = {}, .secondsBeforeKill = {}};
}
inline const ChildLimits kWithoutRoot = AsUser(kNobody);
inline ChildLimits WithFileSizeLimit(size_t bytes) {
    return {.user = {}, .largestFileWrite = bytes, .secondsBeforeKill = {}};
}
// For a check that hangs when it fails: long enough for any machine, however busy.
inline const ChildLimits kWithoutRootNeverHanging{
    .user = kNobody, .largestFileWrite = {}, .secondsBeforeKill = 20};

// The exit code of `body` run in a forked child; -1 when the child did not exit normally, as
// when it was killed.
int RunInChild(const ChildLimits& limits, const std::function<int()>& body);

// The text `body` returned in a forked child; nothing when the child could not take on
// `limits` or did not finish.
std::optional<std::string> TextFromChild(const ChildLimits& limits,
                                         const std::function<std::string()>& body);

}  // namespace testsupport
