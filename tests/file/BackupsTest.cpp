// Backups of a board's configuration before a write: where they go, what they are called, that
// one the same as the newest is skipped, that the newest 50 stay, and that a folder that can't
// be written says so.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserDataFolder.h"

namespace file {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::TempFolder;

// 2026-12-18 09:33:00.123 UTC
const std::chrono::system_clock::time_point kMorning{1797586380123ms};

// A failed load is recorded but does not stop the test, which then goes on with whatever the image
// holds.
model::ConfigImage Loaded(const fs::path& path) {
    model::ConfigImage image{};
    EXPECT_EQ(LoadConfiguration(Utf8FromPath(path), image), LoadResult::Loaded) << path;
    return image;
}

class BackupsTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // Built from folder, so it must be declared after it. Nothing here creates "backups"; the
    // first Keep has to.
    BackupStore store{folder.path() / "backups"};
};

TEST_F(BackupsTest, SavesTheConfigurationAsAFileNamedBySerialAndTimeInTheBoardsFolder) {
    EXPECT_EQ(store.Keep(L"SIM-0001", model::PatternImage(4), kMorning), BackupResult::Saved);

    // The file name carries the UTC time without colons, which Windows does not allow in names;
    // List gives the same time back in readable form.
    const fs::path expected =
        folder.path() / "backups" / "SIM-0001" / "SIM-0001_20261218T093300.123Z.xml";
    ASSERT_TRUE(fs::is_regular_file(expected));
    EXPECT_EQ(Loaded(expected), model::PatternImage(4));
    const std::vector<Backup> listed = store.List("SIM-0001");
    // Must stop the test here, since indexing an empty list below would be undefined.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].serial, "SIM-0001");
    EXPECT_EQ(listed[0].time, "2026-12-18 09:33:00.123");
    EXPECT_EQ(listed[0].path, expected);
}

TEST_F(BackupsTest, OneTheSameAsTheBoardsNewestIsSkippedAnotherIsKept) {
    ASSERT_EQ(store.Keep(L"A", model::PatternImage(1), kMorning), BackupResult::Saved);
    // The content alone decides: a time one second later does not make the same image a new
    // backup.
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(1), kMorning + 1s), BackupResult::SameAsNewest);
    // The same as another board's newest is no reason to skip.
    EXPECT_EQ(store.Keep(L"B", model::PatternImage(1), kMorning + 2s), BackupResult::Saved);
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(2), kMorning + 3s), BackupResult::Saved);
    // Back to the first: it differs from the newest, so it is kept again.
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(1), kMorning + 4s), BackupResult::Saved);

    // Saved at 0, 3 and 4 seconds; the attempt at 1 second left no file.
    EXPECT_EQ(store.List("A").size(), 3u);
    EXPECT_EQ(store.List("B").size(), 1u);
}

TEST_F(BackupsTest, TwoInTheSameMillisecondAreBothKept) {
    store.Keep(L"A", model::PatternImage(1), kMorning);
    // The images differ, so this one can't be skipped as the same as the newest, and the equal
    // times would give both files the same name if it came from serial and time alone.
    store.Keep(L"A", model::PatternImage(2), kMorning);

    const std::vector<Backup> listed = store.List("A");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Loaded(listed[0].path), model::PatternImage(2)) << "the later one is the newest";
}

TEST_F(BackupsTest, KeepsTheNewestFiftyOfEachBoard) {
    // Two more than are kept: with 50, images 0 to 51 are saved a minute apart and 0 and 1 drop
    // out, leaving 51 at the front and 2 at the back. Neighbouring images must differ, or Keep
    // would skip one.
    for (unsigned n = 0; n < kKeptBackups + 2; ++n) {
        ASSERT_EQ(store.Keep(L"A", model::PatternImage(n), kMorning + n * 1min),
                  BackupResult::Saved);
    }
    store.Keep(L"B", model::PatternImage(0), kMorning);
    // Files that are no backups are never touched.
    folder.Write("backups/A/notes.txt", "mine");

    const std::vector<Backup> listed = store.List("A");
    ASSERT_EQ(listed.size(), kKeptBackups);
    EXPECT_EQ(Loaded(listed.front().path), model::PatternImage(kKeptBackups + 1));
    EXPECT_EQ(Loaded(listed.back().path), model::PatternImage(2));
    // B's only backup is as old as A's first, so it would have gone if the limit counted all
    // boards together.
    EXPECT_EQ(store.List("B").size(), 1u);
    EXPECT_TRUE(fs::exists(folder.path() / "backups" / "A" / "notes.txt"));
}

TEST_F(BackupsTest, AFolderThatCantBeMadeFailsTheBackup) {
    folder.Write("blocked", "a file where the folder should be");
    // A regular file stands where a parent folder is needed. This blocks root too, whom folder
    // permissions would not stop.
    const BackupStore blocked(folder.path() / "blocked" / "backups");

    EXPECT_EQ(blocked.Keep(L"A", model::PatternImage(1), kMorning), BackupResult::Failed);
    // A root folder that does not exist lists as empty.
    EXPECT_TRUE(blocked.List().empty());
}

TEST_F(BackupsTest, ListsEveryBoardNewestFirst) {
    store.Keep(L"A", model::PatternImage(1), kMorning);
    store.Keep(L"B", model::PatternImage(2), kMorning + 2min);
    // Kept last but dated between the other two, so the expected order can come only from the
    // times, not from the order of calls or from grouping by board.
    store.Keep(L"A", model::PatternImage(3), kMorning + 1min);

    std::vector<std::string> order;
    for (const Backup& backup : store.List()) order.push_back(backup.serial + " " + backup.time);
    EXPECT_EQ(order,
              (std::vector<std::string>{"B 2026-12-18 09:35:00.123", "A 2026-12-18 09:34:00.123",
                                        "A 2026-12-18 09:33:00.123"}));
}

TEST_F(BackupsTest, KnowsTheBoardABackupCameFromByItsFolder) {
    store.Keep(L"SIM-0002", model::PatternImage(1), kMorning);
    const fs::path backup = store.List("SIM-0002").front().path;
    // Its name has the form of a backup's, but it lies outside the store, so the name alone must
    // not be enough.
    folder.Write("SIM-0002_20261218T093300.123Z.xml", "a file elsewhere, named alike");

    EXPECT_EQ(store.SerialOfBackup(backup), "SIM-0002");
    EXPECT_EQ(store.SerialOfBackup(folder.path() / "SIM-0002_20261218T093300.123Z.xml"),
              std::nullopt);
    // The reverse case: the right folder, but a name that is not a backup's.
    EXPECT_EQ(store.SerialOfBackup(folder.path() / "backups" / "SIM-0002" / "other.xml"),
              std::nullopt);
}

// Each character that is not plain becomes one underscore, so "a/b\c" gives "a_b_c". The names "."
// and ".." would mean the folder itself and its parent, so they get an underscore in front, and an
// empty serial becomes "_" so that it still names a folder of its own.
TEST(SafeSerialNameTest, KeepsOnlyPlainCharactersAndNeverNamesAnotherFolder) {
    const struct {
        // A wide string rather than a pointer, so that the last case can hold a null character
        // inside its three characters.
        std::wstring serial;
        std::string name;
    } cases[] = {
        {L"SIM-0001", "SIM-0001"},
        {L"v1.2_a", "v1.2_a"},
        {L"a/b\\c", "a_b_c"},
        {L"../etc", ".._etc"},
        {L"..", "_.."},
        {L".", "_."},
        {L"", "_"},
        {L"Zähler 1", "Z_hler_1"},
        {L"C:x", "C_x"},
        {std::wstring(L"a\0b", 3), "a_b"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeSerialName(c.serial), c.name);
}

TEST(DefaultBackupRootTest, LiesInTheUsersDataFolder) {
    TempFolder data;
    // Must be in place before DefaultBackupRoot is called, so that the path is built on the
    // temporary folder and not on the real user's.
    const testsupport::UserDataFolderAt inData(data.path());

    EXPECT_EQ(DefaultBackupRoot(), data.path() / "encoder-board-tool" / "backups");
}

}  // namespace
}  // namespace file
