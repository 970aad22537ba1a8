// Root is needed only to open /dev/uhid. Started through sudo, the board goes back to the user
// who ran sudo right after that, so the files named on its command line (--load, --save,
// --status-file) are read and written with that user's rights, never root's.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace virtual_board {

struct UserIds {
    uid_t uid = 0;
    gid_t gid = 0;
    bool operator==(const UserIds&) const = default;
};

struct DropPlan {
    std::optional<UserIds> user;  // nullopt: keep running as we are
    std::string error;            // not empty: the ids cannot be trusted, so do not run
};

// Whom a process with effective user `effectiveUid` and the given SUDO_UID and SUDO_GID values
// (nullptr when unset) runs as from now on. Nothing changes when it is not root or was not
// started through sudo, nor when root itself ran sudo.
DropPlan PlanDrop(uid_t effectiveUid, const char* sudoUid, const char* sudoGid);

// Becomes `user` for good: its groups (none when it has no passwd entry), its group, then the
// user itself, and checks that root cannot be regained. Returns an error text, empty on success.
std::string DropTo(const UserIds& user);

// PlanDrop for this process, then DropTo when there is someone to become.
std::string DropRootForSudoUser();

}  // namespace virtual_board
