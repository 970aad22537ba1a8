// Saving configuration files: the exact text, the round trip, and that a save that fails says
// so and leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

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
    int plantedAttempts;  // the first attempts, whose names get a link planted just in time
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const PlantedLinkCase& c) {
    return out << c.name;
}

class PlantedLinkTest : public testing::TestWithParam<PlantedLinkCase> {};

// Another user who can write into the folder plants a link at the temporary name between the
// choice of the name and its use: it points at a file of the saver's, or at a free name.
TEST_P(PlantedLinkTest, NeverWritesThroughALinkAtATemporaryName) {
    TempFolder folder;
    folder.Write("config.xml", kOldContents);
    folder.Write("victim.txt", "the victim's contents");
    int planted = 0;
    const auto plantedName = [&](const fs::path& target, int attempt) {
        fs::path name = target;
        name += ".tmp" + std::to_string(attempt);
        if (attempt < GetParam().plantedAttempts) {
            fs::create_symlink(attempt % 2 ? "victim.txt" : "created.txt", name);
            ++planted;
        }
        return name;
    };

    const bool saved =
        file::ReplaceFileContents(folder.path() / "config.xml", "new contents", plantedName);
    EXPECT_EQ(saved, GetParam().saved);
    EXPECT_EQ(folder.Read("config.xml"), saved ? "new contents" : kOldContents);
    EXPECT_EQ(folder.Read("victim.txt"), "the victim's contents");
    EXPECT_FALSE(fs::exists(folder.path() / "created.txt"));
    for (int attempt = 0; attempt < planted; ++attempt) {
        EXPECT_TRUE(fs::is_symlink(folder.path() / ("config.xml.tmp" + std::to_string(attempt))));
    }
    const auto entries = std::distance(fs::directory_iterator(folder.path()), {});
    EXPECT_EQ(entries, 2 + planted) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest,
                         testing::Values(PlantedLinkCase{"OnTheFirstNames", 3, true},
                                         PlantedLinkCase{"OnEveryName", 1000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTest, SavingThroughALinkKeepsTheLink) {
    TempFolder folder;
    folder.Write("real.xml", "old contents");
    fs::create_symlink("real.xml", folder.path() / "link.xml");

    ASSERT_TRUE(file::SaveConfiguration(FixtureImage(), folder.File("link.xml")));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.xml"));
    EXPECT_EQ(folder.Read("real.xml"), testsupport::ReadBytes(kFixture));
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
