// Saving configuration files: the exact text, the round trip, and that a save that fails says
// so and leaves the old file as it was.
#include <acl/libacl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "file/ConfigFile.h"
#include "file/OsFile.h"
#include "file/SafeFileWrite.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// One, two and three digit values, 0 and 255 among them.
model::ConfigImage FixtureImage() {
    model::ConfigImage image{};
    for (int i = 0; i < model::kConfigurationBytes; ++i) image.Configuration[i] = 255 - 5 * i;
    for (int i = 0; i < model::kKeySlots; ++i) {
        image.Modifier[i] = i % 8;
        image.UsageID[i] = 4 + i;
    }
    return image;
}

const fs::path kFixture = fs::path(ENCODERBOARD_FILE_TEST_DATA) / "saved.xml";
constexpr char kOldContents[] = "the old file";

TEST(SaveTest, WritesTheFileLayoutByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(file::SaveConfiguration(FixtureImage(), folder.File("saved.xml")));
    const std::string expected = testsupport::ReadBytes(kFixture);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(folder.Read("saved.xml"), expected);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"saved.xml"});  // no temporary file left
}

// Two images cover every byte value 0..255 in every section.
TEST(SaveTest, LoadGivesBackEveryByteValue) {
    TempFolder folder;
    for (int shift : {0, 16}) {
        model::ConfigImage saved{};
        auto* bytes = reinterpret_cast<uint8_t*>(&saved);
        for (size_t i = 0; i < sizeof saved; ++i) bytes[i] = static_cast<uint8_t>(i + shift);
        ASSERT_TRUE(file::SaveConfiguration(saved, folder.File("round.xml")));

        model::ConfigImage loaded{};
        EXPECT_EQ(file::LoadConfiguration(folder.File("round.xml"), loaded),
                  file::LoadResult::Loaded);
        EXPECT_EQ(loaded, saved);
    }
}

// ---- permissions: a replaced file keeps its own, a new file gets what any new file gets ----

struct PermissionCase {
    const char* name;
    std::optional<fs::perms> old;  // none: there is no old file
    mode_t umask;
    fs::perms saved;
};

std::ostream& operator<<(std::ostream& out, const PermissionCase& c) {
    return out << c.name;
}

class PermissionTest : public testing::TestWithParam<PermissionCase> {};

// The umask belongs to the whole process: the save runs in a child.
TEST_P(PermissionTest, SavedFileHasThePermissionsItShould) {
    TempFolder folder;
    if (GetParam().old) {
        folder.Write("config.xml", "old contents");
        fs::permissions(folder.path() / "config.xml", *GetParam().old);
    }
    const int saved = testsupport::RunInChild({}, [&] {
        umask(GetParam().umask);
        return file::SaveConfiguration(FixtureImage(), folder.File("config.xml")) ? 1 : 0;
    });
    ASSERT_EQ(saved, 1);
    EXPECT_EQ(folder.Read("config.xml"), testsupport::ReadBytes(kFixture));
    EXPECT_EQ(fs::status(folder.path() / "config.xml").permissions(), GetParam().saved);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"config.xml"});
}

constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kGroupToo = kOwnerOnly | fs::perms::group_read;
constexpr auto kReadWriteAll = kOwnerOnly | fs::perms::group_read | fs::perms::group_write |
                               fs::perms::others_read | fs::perms::others_write;

INSTANTIATE_TEST_SUITE_P(
    Permissions, PermissionTest,
    testing::Values(
        // A file others may not read stays so, whatever the umask would give a new one.
        PermissionCase{"PrivateFileStaysPrivate", kOwnerOnly, 0, kOwnerOnly},
        PermissionCase{"ReplacedFileKeepsItsOwn", kGroupToo, 022, kGroupToo},
        PermissionCase{"OpenFileStaysOpen", kReadWriteAll, 077, kReadWriteAll},
        PermissionCase{"NewFileFollowsTheUmask", {}, 027, kGroupToo},
        PermissionCase{"NewFileWithoutUmask", {}, 0, kReadWriteAll}),
    [](const auto& info) { return std::string(info.param.name); });

// The temporary file starts out private, whatever the umask, and only then takes the permissions
// of the file it replaces: its contents are never open to more users than the old file's were.
TEST(SaveTest, TemporaryFileStartsPrivate) {
    TempFolder folder;
    const int created = testsupport::RunInChild({}, [&] {
        umask(0);
        std::error_code error;
        return file::OsFile::CreatePrivate(folder.path() / "new.tmp", error).IsOpen() ? 1 : 0;
    });
    ASSERT_EQ(created, 1);
    EXPECT_EQ(fs::status(folder.path() / "new.tmp").permissions(), kOwnerOnly);
}

// ---- temporary names: a name someone else holds is never written through ----

struct PlantedLinkCase {
    const char* name;
    std::string target;   // the name of the file saved
    int plantedAttempts;  // the first attempts, whose names get a link planted just in time
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const PlantedLinkCase& c) {
    return out << c.name;
}

class PlantedLinkTest : public testing::TestWithParam<PlantedLinkCase> {};

// Another user who can write into the folder plants a link at the temporary name between the
// choice of the name and its use: it points at a file of the saver's, or at a free name. The
// names are the save's own.
TEST_P(PlantedLinkTest, NeverWritesThroughALinkAtATemporaryName) {
    TempFolder folder;
    const std::string& target = GetParam().target;
    folder.Write(target, kOldContents);
    folder.Write("victim.txt", "the victim's contents");
    std::vector<fs::path> planted;
    const auto plantedName = [&](const fs::path& saved, int attempt) {
        fs::path name = file::RandomTemporaryName(saved, attempt);
        if (attempt < GetParam().plantedAttempts) {
            fs::create_symlink(attempt % 2 ? "victim.txt" : "created.txt", name);
            planted.push_back(name);
        }
        return name;
    };

    const bool saved =
        file::ReplaceFileContents(folder.path() / target, "new contents", plantedName).saved;
    EXPECT_EQ(saved, GetParam().saved);
    EXPECT_EQ(folder.Read(target), saved ? "new contents" : kOldContents);
    EXPECT_EQ(folder.Read("victim.txt"), "the victim's contents");
    EXPECT_FALSE(fs::exists(folder.path() / "created.txt"));
    for (const fs::path& name : planted) EXPECT_TRUE(fs::is_symlink(name)) << name;
    const auto entries = std::distance(fs::directory_iterator(folder.path()), {});
    EXPECT_EQ(entries, 2 + std::ssize(planted)) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest,
                         testing::Values(PlantedLinkCase{"OnTheFirstNames", "config.xml", 3, true},
                                         PlantedLinkCase{"OnEveryName", "config.xml", 1000, false},
                                         PlantedLinkCase{"OnTheFirstNamesOfTheLongestName",
                                                         std::string(251, 'n') + ".xml", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the longest names: the temporary name fits where the name itself fits ----

struct LongNameCase {
    const char* name;
    std::string fileName;
};

std::ostream& operator<<(std::ostream& out, const LongNameCase& c) {
    return out << c.name;
}

class LongNameTest : public testing::TestWithParam<LongNameCase> {};

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_P(LongNameTest, SavesAndLoads) {
    TempFolder folder;
    const std::string& name = GetParam().fileName;
    ASSERT_TRUE(file::SaveConfiguration(FixtureImage(), folder.File(name)));
    model::ConfigImage loaded{};
    EXPECT_EQ(file::LoadConfiguration(folder.File(name), loaded), file::LoadResult::Loaded);
    EXPECT_EQ(loaded, FixtureImage());
    EXPECT_EQ(folder.Entries(), std::set<std::string>{name});
}

// In the file's folder, within the limit, and the name cut before a character, not inside one.
TEST_P(LongNameTest, TheTemporaryNameFitsBesideTheFile) {
    const fs::path target = fs::path("/some/folder") / GetParam().fileName;
    const fs::path temporary = file::RandomTemporaryName(target, 0);
    EXPECT_EQ(temporary.parent_path(), target.parent_path());
    const std::string name = temporary.filename().string();
    EXPECT_LE(name.size(), 255u);
    ASSERT_GE(name.size(), 12u);
    const std::string kept = name.substr(0, name.size() - 12);
    EXPECT_TRUE(GetParam().fileName.starts_with(kept));
    EXPECT_NE(GetParam().fileName[kept.size()] & 0xC0, 0x80) << "cut inside a character";
    EXPECT_NE(file::RandomTemporaryName(target, 1), temporary);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongNameTest,
    testing::Values(LongNameCase{"Ascii255Bytes", Repeated("n", 251) + ".xml"},
                    LongNameCase{"Ascii244Bytes", Repeated("n", 240) + ".xml"},
                    // Two bytes a letter: a cut at 243 bytes would split one.
                    LongNameCase{"Utf8With254Bytes", Repeated("\xC3\xA4", 125) + ".xml"},
                    // Three bytes a letter, 255 bytes in all.
                    LongNameCase{"Utf8With255Bytes", Repeated("\xE2\x82\xAC", 83) + "e.xml"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTest, SavingThroughALinkKeepsTheLink) {
    TempFolder folder;
    folder.Write("real.xml", "old contents");
    fs::create_symlink("real.xml", folder.path() / "link.xml");

    ASSERT_TRUE(file::SaveConfiguration(FixtureImage(), folder.File("link.xml")));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.xml"));
    EXPECT_EQ(folder.Read("real.xml"), testsupport::ReadBytes(kFixture));
}

// ---- new files: a name that is taken is never taken over ----

struct TakenNameCase {
    const char* name;
    std::function<void(const TempFolder&)> take;  // puts something at new.xml
};

std::ostream& operator<<(std::ostream& out, const TakenNameCase& c) {
    return out << c.name;
}

class TakenNameTest : public testing::TestWithParam<TakenNameCase> {};

// Whatever stands at the name stays as it was, and so does the file a link leads to; the link
// that leads nowhere creates nothing.
TEST_P(TakenNameTest, NameTakenAndNothingChanged) {
    TempFolder folder;
    folder.Write("victim.txt", "the victim's contents");
    GetParam().take(folder);
    const std::set<std::string> before = folder.Entries();
    const fs::path target = folder.path() / "new.xml";
    const bool isLink = fs::is_symlink(target);
    const fs::path leadsTo = isLink ? fs::read_symlink(target) : fs::path();
    const std::string contents = isLink ? "" : folder.Read("new.xml");

    EXPECT_EQ(file::WriteNewFile(target, "new contents"), file::NewFileResult::NameTaken);
    EXPECT_EQ(folder.Entries(), before) << "a temporary file was left behind, or one created";
    EXPECT_EQ(folder.Read("victim.txt"), "the victim's contents");
    ASSERT_EQ(fs::is_symlink(target), isLink);
    if (isLink) {
        EXPECT_EQ(fs::read_symlink(target), leadsTo);
    } else {
        EXPECT_EQ(folder.Read("new.xml"), contents);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewFiles, TakenNameTest,
    testing::Values(TakenNameCase{"AFile",
                                  [](const TempFolder& folder) {
                                      folder.Write("new.xml", kOldContents);
                                  }},
                    TakenNameCase{"ALinkThatLeadsNowhere",
                                  [](const TempFolder& folder) {
                                      fs::create_symlink("created.txt", folder.path() / "new.xml");
                                  }},
                    TakenNameCase{"ALinkToAFile",
                                  [](const TempFolder& folder) {
                                      fs::create_symlink("victim.txt", folder.path() / "new.xml");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Writers that race for one name: one gets it, whole, and every other hears that it is taken.
TEST(NewFileTest, OfManyWritersOfOneNameExactlyOneWrites) {
    TempFolder folder;
    const fs::path target = folder.path() / "new.xml";
    constexpr int kWriters = 16;
    std::vector<file::NewFileResult> results(kWriters, file::NewFileResult::Failed);
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < kWriters; ++i) {
            writers.emplace_back(
                [&, i] { results[i] = file::WriteNewFile(target, "writer " + std::to_string(i)); });
        }
    }
    const auto written = std::ranges::find(results, file::NewFileResult::Written);
    ASSERT_NE(written, results.end());
    EXPECT_EQ(std::ranges::count(results, file::NewFileResult::NameTaken), kWriters - 1);
    EXPECT_EQ(folder.Read("new.xml"), "writer " + std::to_string(written - results.begin()));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"new.xml"});
}

// The umask belongs to the whole process: the write runs in a child.
TEST(NewFileTest, ANewFileHasTheNewFilePermissions) {
    TempFolder folder;
    const fs::path target = folder.path() / "new.xml";
    const int written = testsupport::RunInChild({}, [&] {
        umask(027);
        return file::WriteNewFile(target, "new contents") == file::NewFileResult::Written ? 1 : 0;
    });
    ASSERT_EQ(written, 1);
    EXPECT_EQ(folder.Read("new.xml"), "new contents");
    EXPECT_EQ(fs::status(target).permissions(), kGroupToo);
}

TEST(NewFileTest, AFolderThatTakesNoFileFails) {
    TempFolder folder;
    fs::create_directory(folder.path() / "closed");
    fs::permissions(folder.path() / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    const int result = testsupport::RunInChild(testsupport::kWithoutRoot, [&] {
        return static_cast<int>(file::WriteNewFile(folder.path() / "closed/new.xml", "bytes"));
    });
    EXPECT_EQ(result, static_cast<int>(file::NewFileResult::Failed));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"closed"});
}

// ---- links in a shared folder: followed only where the system would follow them ----

// Users the kernel knows by number alone. The saver owns the file the links lead to.
const testsupport::User kRoot{.uid = 0, .gid = 0, .groups = {}};
const testsupport::User kSaver{.uid = 64101, .gid = 64101, .groups = {}};
const testsupport::User kPlanter{.uid = 64102, .gid = 64102, .groups = {}};
const testsupport::User kFolderOwner{.uid = 64103, .gid = 64103, .groups = {}};

constexpr auto kSharedFolder = fs::perms::all;  // every user may add files, and remove any
constexpr auto kStickySharedFolder = kSharedFolder | fs::perms::sticky_bit;

struct SharedLinkCase {
    const char* name;
    fs::perms folderPermissions;
    const testsupport::User* linkOwner;
    const testsupport::User* saver;
    const char* linkAt;   // the link of the link owner, in the shared folder
    const char* leadsTo;  // what it leads to: relative, or from the test's folder with a '/'
    const char* saved;    // the path the saver saves, in the test's folder
    bool followed;
};

std::ostream& operator<<(std::ostream& out, const SharedLinkCase& c) {
    return out << c.name;
}

class SharedLinkTest : public testing::TestWithParam<SharedLinkCase> {};

// The names in one folder. Links are listed, never followed: the test itself may not follow
// the links it checks.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void Chown(const fs::path& path, const testsupport::User& user) {
    ASSERT_EQ(::lchown(path.c_str(), user.uid, user.gid), 0) << path;
}

// home/config.xml and home/sub are the saver's, and so is home/via, a link to the link owner's
// link in the shared folder.
TEST_P(SharedLinkTest, SaveFollowsTheLinkOnlyWhereTheSystemWould) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    const SharedLinkCase& c = GetParam();
    TempFolder folder;
    fs::create_directories(folder.path() / "home/sub");
    folder.Write("home/config.xml", kOldContents);
    for (const char* path : {"home", "home/sub", "home/config.xml"}) {
        Chown(folder.path() / path, *c.saver);
    }
    fs::create_directory(folder.path() / "shared");
    Chown(folder.path() / "shared", kFolderOwner);
    fs::permissions(folder.path() / "shared", c.folderPermissions);

    const fs::path sharedLink = folder.path() / c.linkAt;
    const std::string leadsTo =
        c.leadsTo[0] == '/' ? folder.path().string() + c.leadsTo : std::string(c.leadsTo);
    const auto linkAs = [](const testsupport::User& owner, const fs::path& to, const fs::path& at) {
        return testsupport::RunInChild(testsupport::AsUser(owner), [&] {
            return ::symlink(to.c_str(), at.c_str()) == 0 ? 1 : 0;
        });
    };
    ASSERT_EQ(linkAs(*c.linkOwner, leadsTo, sharedLink), 1);
    ASSERT_EQ(linkAs(*c.saver, sharedLink, folder.path() / "home/via"), 1);
    const auto entries = [&] {
        return std::tuple(NamesIn(folder.path() / "home"), NamesIn(folder.path() / "home/sub"),
                          NamesIn(folder.path() / "shared"));
    };
    const auto before = entries();

    const std::string requested = folder.File(c.saved);
    const std::optional<std::string> refused =
        testsupport::TextFromChild(testsupport::AsUser(*c.saver), [&] {
            const file::SaveOutcome outcome = file::SaveConfiguration(FixtureImage(), requested);
            return outcome ? "saved" : outcome.refusedLink.string();
        });
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, c.followed ? "saved" : sharedLink.string());
    EXPECT_EQ(folder.Read("home/config.xml"),
              c.followed ? testsupport::ReadBytes(kFixture) : kOldContents);
    EXPECT_TRUE(fs::is_symlink(sharedLink));
    EXPECT_EQ(entries(), before) << "a file was left behind, or a link replaced";
}

constexpr char kToFile[] = "/home/config.xml";

INSTANTIATE_TEST_SUITE_P(
    Links, SharedLinkTest,
    testing::Values(
        SharedLinkCase{"TheSaversOwnLink", kStickySharedFolder, &kSaver, &kSaver,
                       "shared/config.xml", kToFile, "shared/config.xml", true},
        SharedLinkCase{"AnotherUsersLink", kStickySharedFolder, &kPlanter, &kSaver,
                       "shared/config.xml", kToFile, "shared/config.xml", false},
        SharedLinkCase{"AnotherUsersLinkAtTheEndOfTheSaversOwn", kStickySharedFolder, &kPlanter,
                       &kSaver, "shared/config.xml", kToFile, "home/via", false},
        SharedLinkCase{"AnotherUsersLinkStopsRootToo", kStickySharedFolder, &kPlanter, &kRoot,
                       "shared/config.xml", kToFile, "shared/config.xml", false},
        SharedLinkCase{"TheFolderOwnersLink", kStickySharedFolder, &kFolderOwner, &kSaver,
                       "shared/config.xml", kToFile, "shared/config.xml", true},
        SharedLinkCase{"AnotherUsersLinkInAFolderWithoutStickyBit", kSharedFolder, &kPlanter,
                       &kSaver, "shared/config.xml", kToFile, "shared/config.xml", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The link stands for a folder on the way: shared/home leads to home, and the save goes
// through it, after it climbs out of it again with "..", or arrives at it through the saver's
// own link home/via.
INSTANTIATE_TEST_SUITE_P(
    FolderLinks, SharedLinkTest,
    testing::Values(
        SharedLinkCase{"AnotherUsersLink", kStickySharedFolder, &kPlanter, &kSaver, "shared/home",
                       "/home", "shared/home/config.xml", false},
        SharedLinkCase{"AnotherUsersRelativeLink", kStickySharedFolder, &kPlanter, &kSaver,
                       "shared/home", "../home", "shared/home/config.xml", false},
        // Dropping "home/.." from the path as text would skip the link.
        SharedLinkCase{"AnotherUsersLinkBeforeDotDot", kStickySharedFolder, &kPlanter, &kSaver,
                       "shared/home", "/home", "shared/home/../home/config.xml", false},
        SharedLinkCase{"AnotherUsersLinkAtTheEndOfTheSaversOwn", kStickySharedFolder, &kPlanter,
                       &kSaver, "shared/home", "/home", "home/via/config.xml", false},
        SharedLinkCase{"AnotherUsersLinkStopsRootToo", kStickySharedFolder, &kPlanter, &kRoot,
                       "shared/home", "/home", "shared/home/config.xml", false},
        SharedLinkCase{"TheSaversOwnLink", kStickySharedFolder, &kSaver, &kSaver, "shared/home",
                       "/home", "shared/home/config.xml", true},
        SharedLinkCase{"TheSaversOwnRelativeLink", kStickySharedFolder, &kSaver, &kSaver,
                       "shared/home", "../home", "shared/home/config.xml", true},
        // ".." after a link climbs out of where the link leads, not back to the link's folder.
        SharedLinkCase{"TheSaversOwnLinkThenDotDot", kStickySharedFolder, &kSaver, &kSaver,
                       "shared/home", "/home/sub", "shared/home/../config.xml", true},
        SharedLinkCase{"TheFolderOwnersLink", kStickySharedFolder, &kFolderOwner, &kSaver,
                       "shared/home", "/home", "shared/home/config.xml", true},
        SharedLinkCase{"AnotherUsersLinkInAFolderWithoutStickyBit", kSharedFolder, &kPlanter,
                       &kSaver, "shared/home", "/home", "shared/home/config.xml", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a shared file: the group keeps its rights, so its other members can save it too ----

constexpr gid_t kSharedGroup = 64200;
constexpr gid_t kOtherGroup = 64201;
const testsupport::User kFileOwner{.uid = 64104, .gid = 64104, .groups = {kSharedGroup}};
const testsupport::User kGroupMember{.uid = 64105, .gid = 64105, .groups = {kSharedGroup}};

struct SharedFileCase {
    const char* name;
    const testsupport::User* owner;
    gid_t group;
    fs::perms permissions;
    const testsupport::User* saver;
    gid_t savedGroup;
    fs::perms savedPermissions;
};

std::ostream& operator<<(std::ostream& out, const SharedFileCase& c) {
    return out << c.name;
}

class SharedFileTest : public testing::TestWithParam<SharedFileCase> {};

bool SaveAs(const testsupport::User& user, const std::string& path) {
    return testsupport::RunInChild(testsupport::AsUser(user), [&] {
               return file::SaveConfiguration(FixtureImage(), path) ? 1 : 0;
           }) == 1;
}

// shared/config.xml, the old file of `owner` and `group`, in a folder every user may write into,
// without the sticky bit, which would keep others from replacing the file at all.
fs::path SharedFileIn(const TempFolder& folder, const testsupport::User& owner, gid_t group) {
    fs::create_directory(folder.path() / "shared");
    fs::permissions(folder.path() / "shared", kSharedFolder);
    const fs::path path = folder.path() / "shared/config.xml";
    folder.Write("shared/config.xml", kOldContents);
    EXPECT_EQ(::chown(path.c_str(), owner.uid, group), 0);
    return path;
}

TEST_P(SharedFileTest, ReplacedFileKeepsItsGroupWhereTheSaverMayGiveIt) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    const SharedFileCase& c = GetParam();
    TempFolder folder;
    const fs::path path = SharedFileIn(folder, *c.owner, c.group);
    fs::permissions(path, c.permissions);

    ASSERT_TRUE(SaveAs(*c.saver, path.string()));
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_gid, c.savedGroup);
    EXPECT_EQ(fs::status(path).permissions(), c.savedPermissions);
    EXPECT_EQ(folder.Read("shared/config.xml"), testsupport::ReadBytes(kFixture));
    EXPECT_TRUE(SaveAs(*c.owner, path.string())) << "the file's owner can't save it any more";
}

constexpr auto kGroupWrites = kOwnerOnly | fs::perms::group_read | fs::perms::group_write;

INSTANTIATE_TEST_SUITE_P(
    Groups, SharedFileTest,
    testing::Values(
        SharedFileCase{"AMemberKeepsTheGroup", &kFileOwner, kSharedGroup,
                       kGroupWrites | fs::perms::others_read, &kGroupMember, kSharedGroup,
                       kGroupWrites | fs::perms::others_read},
        SharedFileCase{"RootKeepsTheGroup", &kFileOwner, kSharedGroup, kGroupWrites, &kRoot,
                       kSharedGroup, kGroupWrites},
        // Others may write this file: the saver's own group gets as much and no more.
        SharedFileCase{"AnOutsiderFallsBackToItsOwnGroup", &kFileOwner, kSharedGroup, kReadWriteAll,
                       &kSaver, kSaver.gid, kReadWriteAll},
        // Its own group's members were others for the old file: they get no rights now either.
        SharedFileCase{"AnOwnerOutsideTheGroupOpensItToNoOneNew", &kSaver, kOtherGroup,
                       kOwnerOnly | fs::perms::group_read, &kSaver, kSaver.gid, kOwnerOnly}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- access control lists: a replaced file keeps its own, and never opens to more users ----

// A file's access control list, freed when it goes.
struct AccessList {
    explicit AccessList(acl_t list) : acl(list) {}
    ~AccessList() {
        if (acl) acl_free(acl);
    }
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;
    std::string Text() const {
        if (!acl) return "(none)";
        char* text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
        std::string result = text ? text : "(unreadable)";
        acl_free(text);
        return result;
    }
    acl_t acl;
};

std::string AccessListText(const fs::path& path) {
    return AccessList(acl_get_file(path.c_str(), ACL_TYPE_ACCESS)).Text();
}

struct AccessListCase {
    const char* name;
    const testsupport::User* owner;
    gid_t group;
    const char* list;
    const testsupport::User* saver;
    const char* savedList;
};

std::ostream& operator<<(std::ostream& out, const AccessListCase& c) {
    return out << c.name;
}

class AccessListTest : public testing::TestWithParam<AccessListCase> {};

TEST_P(AccessListTest, ReplacedFileKeepsItsAccessListWhereTheSaverMayGiveIt) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    const AccessListCase& c = GetParam();
    TempFolder folder;
    const fs::path path = SharedFileIn(folder, *c.owner, c.group);
    const AccessList list(acl_from_text(c.list));
    ASSERT_TRUE(list.acl) << c.list;
    if (acl_set_file(path.c_str(), ACL_TYPE_ACCESS, list.acl) != 0) {
        if (errno == ENOTSUP) GTEST_SKIP() << "the test folder's file system keeps no lists";
        FAIL() << "can't set " << c.list << ": " << std::strerror(errno);
    }

    ASSERT_TRUE(SaveAs(*c.saver, path.string()));
    EXPECT_EQ(AccessListText(path), c.savedList);
    EXPECT_EQ(folder.Read("shared/config.xml"), testsupport::ReadBytes(kFixture));
    EXPECT_EQ(NamesIn(folder.path() / "shared"), std::set<std::string>{"config.xml"});
}

INSTANTIATE_TEST_SUITE_P(
    AccessLists, AccessListTest,
    testing::Values(
        // Its permissions alone would be 0660, and open it to the group.
        AccessListCase{"TheOwnerKeepsItExactly", &kFileOwner, kSharedGroup,
                       "user::rw-,user:64105:rw-,group::---,mask::rw-,other::---", &kFileOwner,
                       "user::rw-,user:64105:rw-,group::---,mask::rw-,other::---"},
        AccessListCase{"ANamedUserKeepsItExactly", &kFileOwner, kSharedGroup,
                       "user::rw-,user:64105:rw-,group::---,mask::rw-,other::---", &kGroupMember,
                       "user::rw-,user:64105:rw-,group::---,mask::rw-,other::---"},
        AccessListCase{"NamedGroupsStay", &kFileOwner, kSharedGroup,
                       "user::rw-,group::r--,group:64201:rw-,mask::rw-,other::r--", &kRoot,
                       "user::rw-,group::r--,group:64201:rw-,mask::rw-,other::r--"},
        // The saver's own group, which the file falls back to, gets as much as others.
        AccessListCase{"AnOutsiderFallsBackToItsOwnGroup", &kFileOwner, kSharedGroup,
                       "user::rw-,user:64101:rw-,group::rw-,mask::rw-,other::r--", &kSaver,
                       "user::rw-,user:64101:rw-,group::r--,mask::rw-,other::r--"}),
    [](const auto& info) { return std::string(info.param.name); });

// A list the system refuses (named rights without a mask) leaves the new file as private as it
// was made: its permissions alone would open it to the group's members.
TEST(AccessListGivenTest, AListThatCantBeGivenLeavesTheFilePrivate) {
    TempFolder folder;
    const fs::path path = folder.path() / "new.tmp";
    std::error_code error;
    file::OsFile out = file::OsFile::CreatePrivate(path, error);
    ASSERT_TRUE(out.IsOpen()) << error.message();
    const AccessList refused(acl_from_text("user::rw-,user:64105:rw-,group::rw-,other::---"));
    ASSERT_TRUE(refused.acl);
    std::string list(static_cast<size_t>(acl_size(refused.acl)), '\0');
    ASSERT_GE(acl_copy_ext(list.data(), refused.acl, acl_size(refused.acl)), 0);

    EXPECT_FALSE(out.GiveAccess({.permissions = kReadWriteAll, .group = {}, .accessList = list}));
    EXPECT_EQ(fs::status(path).permissions(), kOwnerOnly);
}

TEST(SaveTest, NamesAreUtf8WhateverTheLocale) {
    TempFolder folder;
    const std::string name = "Konfiguration \xC3\xA4\xE2\x82\xAC.xml";  // "a umlaut", euro sign
    ASSERT_TRUE(file::SaveConfiguration(FixtureImage(), folder.File(name)));
    EXPECT_TRUE(fs::exists(folder.path() / fs::path(std::u8string(u8"Konfiguration ä€.xml"))));

    model::ConfigImage loaded{};
    EXPECT_EQ(file::LoadConfiguration(folder.File(name), loaded), file::LoadResult::Loaded);
    EXPECT_EQ(loaded, FixtureImage());
}

// ---- saves that can't be done ----

struct FailingSave {
    const char* name;
    std::function<void(const TempFolder&)> prepare;  // lays out the folder
    const char* target;                              // inside the folder
    testsupport::ChildLimits limits;
};

std::ostream& operator<<(std::ostream& out, const FailingSave& c) {
    return out << c.name;
}

void OldFileIn(const TempFolder& folder, const std::string& subfolder) {
    fs::create_directory(folder.path() / subfolder);
    folder.Write(subfolder + "/config.xml", kOldContents);
}

class FailingSaveTest : public testing::TestWithParam<FailingSave> {};

// The tests may run as root, whom permissions don't stop: the save runs in a child that gives
// up root first. A file size limit stops root too, and fails a write halfway.
TEST_P(FailingSaveTest, SaysSoAndLeavesTheOldFileAsItWas) {
    TempFolder folder;
    GetParam().prepare(folder);
    const std::set<std::string> before = folder.Entries();
    const std::string target = folder.File(GetParam().target);

    const int saved = testsupport::RunInChild(
        GetParam().limits, [&] { return file::SaveConfiguration(FixtureImage(), target) ? 1 : 0; });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(folder.Entries(), before);
    if (before.contains("old/config.xml")) {
        EXPECT_EQ(folder.Read("old/config.xml"), kOldContents);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailingSaveTest,
    testing::Values(
        FailingSave{"FolderWithoutWriteAccess",
                    [](const TempFolder& folder) {
                        OldFileIn(folder, "old");  // the file itself may be written
                        fs::permissions(folder.path() / "old/config.xml",
                                        fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::group_write |
                                            fs::perms::others_read | fs::perms::others_write);
                        fs::permissions(folder.path() / "old",
                                        fs::perms::owner_exec | fs::perms::owner_read |
                                            fs::perms::group_exec | fs::perms::group_read |
                                            fs::perms::others_exec | fs::perms::others_read);
                    },
                    "old/config.xml", testsupport::kWithoutRoot},
        FailingSave{"ReadOnlyFile",
                    [](const TempFolder& folder) {
                        OldFileIn(folder, "old");
                        fs::permissions(folder.path() / "old", fs::perms::all);
                        fs::permissions(
                            folder.path() / "old/config.xml",
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                    },
                    "old/config.xml", testsupport::kWithoutRoot},
        FailingSave{"DiskFullHalfway", [](const TempFolder& folder) { OldFileIn(folder, "old"); },
                    "old/config.xml", testsupport::WithFileSizeLimit(1000)},
        FailingSave{"TargetIsAFolder",
                    [](const TempFolder& folder) { OldFileIn(folder, "old"); },
                    "old",
                    {}},
        FailingSave{"ParentIsAFile",
                    [](const TempFolder& folder) { OldFileIn(folder, "old"); },
                    "old/config.xml/new.xml",
                    {}},
        FailingSave{
            "EmptyName", [](const TempFolder& folder) { OldFileIn(folder, "old"); }, "old/", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
