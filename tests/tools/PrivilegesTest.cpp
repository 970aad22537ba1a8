// Whom the virtual board becomes after opening /dev/uhid, decided from its effective user and
// the ids that sudo left in the environment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/virtual-board/Privileges.h"

namespace virtual_board {
namespace {

struct PlanCase {
    const char* what;
    uid_t effectiveUid;
    const char* sudoUid;  // nullptr: not set
    const char* sudoGid;
};

TEST(PrivilegesTest, StaysAsItIsUnlessRootStartedThroughSudoByAUser) {
    // clang-format off
    const PlanCase cases[] = {
        // what                                 euid  SUDO_UID  SUDO_GID
        {"root, not through sudo",              0,    nullptr,  nullptr},
        {"root, not through sudo, stray gid",   0,    nullptr,  "1000"},
        {"root ran sudo",                       0,    "0",      "0"},
        {"an ordinary user",                    1000, nullptr,  nullptr},
        {"a user whose sudo kept the user",     1000, "1000",   "1000"},
        {"a user with unusable sudo ids",       1000, "x",      nullptr},
    };
    // clang-format on
    for (const PlanCase& c : cases) {
        const DropPlan plan = PlanDrop(c.effectiveUid, c.sudoUid, c.sudoGid);
        EXPECT_FALSE(plan.user) << c.what;
        EXPECT_EQ(plan.error, "") << c.what;
    }
}

TEST(PrivilegesTest, RootStartedThroughSudoBecomesTheUserWhoRanIt) {
    struct Case {
        const char* sudoUid;
        const char* sudoGid;
        UserIds expected;
    };
    // clang-format off
    const Case cases[] = {
        // SUDO_UID     SUDO_GID      user         group
        {"1000",        "1000",       {1000,       1000}},
        {"65534",       "65534",      {65534,      65534}},
        {"1001",        "0",          {1001,       0}},  // the user's own group may be root's
        {"4294967294",  "4294967294", {4294967294, 4294967294}},
        {"007",         "020",        {7,          20}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const DropPlan plan = PlanDrop(0, c.sudoUid, c.sudoGid);
        ASSERT_TRUE(plan.user) << c.sudoUid << " " << plan.error;
        EXPECT_EQ(*plan.user, c.expected) << c.sudoUid;
        EXPECT_EQ(plan.error, "");
    }
}

TEST(PrivilegesTest, UnusableSudoIdsAreRefusedRatherThanGuessed) {
    // clang-format off
    const PlanCase cases[] = {
        // what                     euid  SUDO_UID                   SUDO_GID
        {"no SUDO_GID",             0,    "1000",                    nullptr},
        {"empty SUDO_UID",          0,    "",                        "1000"},
        {"empty SUDO_GID",          0,    "1000",                    ""},
        {"a name, not an id",       0,    "alice",                   "1000"},
        {"negative",                0,    "-1",                      "1000"},
        {"a sign",                  0,    "+1000",                   "1000"},
        {"blank before",            0,    " 1000",                   "1000"},
        {"text after",              0,    "1000x",                   "1000"},
        {"the no-change id",        0,    "4294967295",              "1000"},
        {"too large",               0,    "4294967296",              "1000"},
        {"far too large",           0,    "99999999999999999999999", "1000"},
        {"bad group",               0,    "1000",                    "10 00"},
        {"the no-change group",     0,    "1000",                    "4294967295"},
        {"root with a bad group",   0,    "0",                       "x"},
    };
    // clang-format on
    for (const PlanCase& c : cases) {
        const DropPlan plan = PlanDrop(c.effectiveUid, c.sudoUid, c.sudoGid);
        EXPECT_FALSE(plan.user) << c.what;
        EXPECT_NE(plan.error, "") << c.what;
    }
}

// In a child process started as root through sudo by "nobody": drops, then tries what the
// board's --save would do through a symlink that points at a file only root may write.
// The exit code says which check failed.
int DropThenWriteThrough(const std::string& link) {
    ::setenv("SUDO_UID", "65534", 1);
    ::setenv("SUDO_GID", "65534", 1);
    if (!DropRootForSudoUser().empty()) return 1;
    if (::getuid() != 65534 || ::geteuid() != 65534 || ::getgid() != 65534 ||
        ::getegid() != 65534) {
        return 2;
    }
    std::vector<gid_t> groups(64);
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (int i = 0; i < count; ++i) {
        if (groups[i] == 0) return 3;
    }
    if (::setuid(0) == 0 || ::setgid(0) == 0) return 4;
    const int fd = ::open(link.c_str(), O_WRONLY | O_TRUNC);
    if (fd >= 0 || errno != EACCES) return 5;
    return 0;
}

TEST(PrivilegesTest, AfterTheDropRootIsGoneAndItsFilesAreOutOfReach) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving up root can only be tried as root";
    namespace fs = std::filesystem;
    const testsupport::TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);  // anyone may make a link here, as in /tmp
    const fs::path target = folder.path() / "root-only";
    folder.Write("root-only", "kept");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    const fs::path link = folder.path() / "save.xml";
    fs::create_symlink(target, link);

    EXPECT_EXIT(std::_Exit(DropThenWriteThrough(link.string())), testing::ExitedWithCode(0), "");

    EXPECT_EQ(folder.Read("root-only"), "kept");
}

}  // namespace
}  // namespace virtual_board
