#include "tools/virtual-board/Privileges.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace virtual_board {
namespace {

// A plain decimal id; the all-ones value means "no change" to the set*id calls, so it is refused.
template <class Id>
std::optional<Id> ParseId(const char* text) {
    if (text == nullptr) return std::nullopt;
    const std::string_view digits(text);
    unsigned long long value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (error != std::errc() || end != digits.data() + digits.size() ||
        value >= static_cast<Id>(-1)) {
        return std::nullopt;
    }
    return static_cast<Id>(value);
}

std::string Failed(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

// The supplementary groups of `user` from the group database, or none.
std::string SetGroupsOf(const UserIds& user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user.uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        if (::initgroups(found->pw_name, user.gid) != 0) return Failed("initgroups");
        return {};
    }
    if (::setgroups(0, nullptr) != 0) return Failed("setgroups");
    return {};
}

}  // namespace

DropPlan PlanDrop(uid_t effectiveUid, const char* sudoUid, const char* sudoGid) {
    if (effectiveUid != 0 || sudoUid == nullptr) return {};
    const std::optional<uid_t> uid = ParseId<uid_t>(sudoUid);
    const std::optional<gid_t> gid = ParseId<gid_t>(sudoGid);
    if (!uid) return {std::nullopt, "SUDO_UID is not a user id: '" + std::string(sudoUid) + "'"};
    if (!gid) {
        return {std::nullopt, sudoGid ? "SUDO_GID is not a group id: '" + std::string(sudoGid) + "'"
                                      : std::string("SUDO_UID is set but SUDO_GID is not")};
    }
    if (*uid == 0) return {};
    return {UserIds{*uid, *gid}, {}};
}

std::string DropTo(const UserIds& user) {
    // Groups first: once the user id is gone, the groups can no longer be changed.
    if (std::string error = SetGroupsOf(user); !error.empty()) return error;
    if (::setresgid(user.gid, user.gid, user.gid) != 0) return Failed("setresgid");
    if (::setresuid(user.uid, user.uid, user.uid) != 0) return Failed("setresuid");
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (::getresuid(&ruid, &euid, &suid) != 0 || ::getresgid(&rgid, &egid, &sgid) != 0) {
        return Failed("getresuid");
    }
    if (ruid != user.uid || euid != user.uid || suid != user.uid || rgid != user.gid ||
        egid != user.gid || sgid != user.gid) {
        return "the user and group ids did not all change";
    }
    if (::setuid(0) == 0 || ::seteuid(0) == 0) return "root could be regained";
    // The kernel now keeps this process undumpable, so the user cannot take over the open
    // /dev/uhid through ptrace; leave it so.
    return {};
}

std::string DropRootForSudoUser() {
    const DropPlan plan = PlanDrop(::geteuid(), std::getenv("SUDO_UID"), std::getenv("SUDO_GID"));
    if (!plan.error.empty()) return plan.error;
    return plan.user ? DropTo(*plan.user) : std::string();
}

}  // namespace virtual_board
