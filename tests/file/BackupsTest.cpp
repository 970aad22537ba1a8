// Backups of a board's configuration before a write: where they go, what they are called, that
// one the same as the newest is skipped, that the 50 written last stay whatever the clock says,
// that writers at once never share a name, that nothing but the store's own backups is ever
// removed, that every serial number has a folder of its own, and that a folder that can't be
// written says so.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// A failed load is recorded with its path but doesn't stop the test: the caller then compares
// whatever the image holds, all zeros unless the load wrote to it.
model::ConfigImage Loaded(const fs::path& path) {
    model::ConfigImage image{};
    EXPECT_EQ(LoadConfiguration(Utf8FromPath(path), image), LoadResult::Loaded) << path;
    return image;
}

class BackupsTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // Must stay declared after `folder`, whose path it is built from. The fixture doesn't make the
    // "backups" folder, so the first test also shows that a store works from nothing.
    BackupStore store{folder.path() / "backups"};
};

TEST_F(BackupsTest, SavesTheConfigurationAsAFileNamedBySerialAndTimeInTheBoardsFolder) {
    const KeptBackup kept = store.Keep(L"SIM-0001", model::PatternImage(4), kMorning);

    // kMorning appears twice in what follows: in UTC down to the millisecond in the file name,
    // without colons, and in the listed time as "2026-12-18 09:33:00.123".
    const fs::path expected =
        folder.path() / "backups" / "SIM-0001" / "SIM-0001_20261218T093300.123Z_1.xml";
    EXPECT_EQ(kept.result, BackupResult::Saved);
    EXPECT_EQ(kept.path, expected);
    ASSERT_TRUE(fs::is_regular_file(expected));
    EXPECT_EQ(Loaded(expected), model::PatternImage(4));
    EXPECT_EQ(BoardSerialIn(Utf8FromPath(expected)), "SIM-0001");
    const std::vector<Backup> listed = store.List("SIM-0001");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].serial, "SIM-0001");
    EXPECT_EQ(listed[0].time, "2026-12-18 09:33:00.123");
    EXPECT_EQ(listed[0].path, expected);
}

TEST_F(BackupsTest, OneTheSameAsTheBoardsNewestIsSkippedAnotherIsKept) {
    const KeptBackup first = store.Keep(L"A", model::PatternImage(1), kMorning);
    ASSERT_EQ(first.result, BackupResult::Saved);
    // The later time alone is no reason to save: the content is compared, and the result then
    // carries the path of the file already there.
    const KeptBackup same = store.Keep(L"A", model::PatternImage(1), kMorning + 1s);
    EXPECT_EQ(same.result, BackupResult::SameAsNewest);
    EXPECT_EQ(same.path, first.path) << "the backup that holds it is named";
    // The same as another board's newest is no reason to skip.
    EXPECT_EQ(store.Keep(L"B", model::PatternImage(1), kMorning + 2s).result, BackupResult::Saved);
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(2), kMorning + 3s).result, BackupResult::Saved);
    // Back to the first: it differs from the newest, so it is kept again.
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(1), kMorning + 4s).result, BackupResult::Saved);

    // Of the four calls for A, the second stored nothing, which leaves the images 1, 2 and 1. Only
    // the newest is compared, so the same content may stand twice in a folder.
    EXPECT_EQ(store.List("A").size(), 3u);
    EXPECT_EQ(store.List("B").size(), 1u);
}

TEST_F(BackupsTest, TwoInTheSameMillisecondAreBothKept) {
    store.Keep(L"A", model::PatternImage(1), kMorning);
    // The images must differ here, or the second call would be skipped as the same as the newest
    // and the shared time would not be tested.
    store.Keep(L"A", model::PatternImage(2), kMorning);

    const std::vector<Backup> listed = store.List("A");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Loaded(listed[0].path), model::PatternImage(2)) << "the later one is the newest";
}

TEST_F(BackupsTest, KeepsTheNewestFiftyOfEachBoard) {
    // Two more than the limit: images 0 to 51 are written with a limit of 50, so 0 and 1 go, and
    // the list runs from 51 at the front to 2 at the back.
    for (unsigned n = 0; n < kKeptBackups + 2; ++n) {
        ASSERT_EQ(store.Keep(L"A", model::PatternImage(n), kMorning + n * 1min).result,
                  BackupResult::Saved);
    }
    store.Keep(L"B", model::PatternImage(0), kMorning);
    // Files that are no backups are never touched.
    folder.Write("backups/A/notes.txt", "mine");

    const std::vector<Backup> listed = store.List("A");
    ASSERT_EQ(listed.size(), kKeptBackups);
    EXPECT_EQ(Loaded(listed.front().path), model::PatternImage(kKeptBackups + 1));
    EXPECT_EQ(Loaded(listed.back().path), model::PatternImage(2));
    EXPECT_EQ(store.List("B").size(), 1u);
    EXPECT_TRUE(fs::exists(folder.path() / "backups" / "A" / "notes.txt"));
}

TEST_F(BackupsTest, AFolderThatCantBeMadeFailsTheBackup) {
    // A plain file in the path stops the folder from being made even for root, whom missing
    // permissions would not stop.
    folder.Write("blocked", "a file where the folder should be");
    const BackupStore blocked(folder.path() / "blocked" / "backups");

    EXPECT_EQ(blocked.Keep(L"A", model::PatternImage(1), kMorning).result, BackupResult::Failed);
    EXPECT_TRUE(blocked.List().empty());
}

TEST_F(BackupsTest, ListsEveryBoardNewestFirst) {
    store.Keep(L"A", model::PatternImage(1), kMorning);
    store.Keep(L"B", model::PatternImage(2), kMorning + 2min);
    // Written last but timed between the other two, so across boards the list goes by time and not
    // by the order of writing. Within one board the order of writing decides, as
    // AClockOnceAheadNeverCostsANewBackup shows.
    store.Keep(L"A", model::PatternImage(3), kMorning + 1min);

    std::vector<std::string> order;
    for (const Backup& backup : store.List()) order.push_back(backup.serial + " " + backup.time);
    EXPECT_EQ(order,
              (std::vector<std::string>{"B 2026-12-18 09:35:00.123", "A 2026-12-18 09:34:00.123",
                                        "A 2026-12-18 09:33:00.123"}));
}

TEST_F(BackupsTest, AClockOnceAheadNeverCostsANewBackup) {
    // Fifty backups taken while the clock stood four years ahead, then the clock is right again.
    for (unsigned n = 0; n < kKeptBackups; ++n) {
        // 35000 hours are about 1458 days. The folder is now exactly full, so the next backup
        // forces one out.
        store.Keep(L"A", model::PatternImage(n), kMorning + 35000h + n * 1s);
    }
    // By its time this is the oldest of the 51. Pruning by the time in the name would remove the
    // very backup just made, the one that holds the board's configuration before the write.
    const KeptBackup now = store.Keep(L"A", model::PatternImage(200), kMorning);

    EXPECT_EQ(now.result, BackupResult::Saved);
    ASSERT_TRUE(fs::is_regular_file(now.path)) << "the backup named is the one kept";
    const std::vector<Backup> listed = store.List("A");
    ASSERT_EQ(listed.size(), kKeptBackups);
    EXPECT_EQ(listed.front().path, now.path) << "the last written is the newest";
    EXPECT_EQ(Loaded(listed.back().path), model::PatternImage(1)) << "the first written went";
    // The comparison must take the last written as well: going by time it would meet image 49,
    // find a difference and save a second copy of image 200.
    EXPECT_EQ(store.Keep(L"A", model::PatternImage(200), kMorning + 1s).result,
              BackupResult::SameAsNewest);
}

TEST_F(BackupsTest, WritersAtOnceEachKeepABackupOfTheirOwn) {
    // Below the limit of 50, so pruning has no cause to remove a backup before the checks below
    // read it.
    constexpr unsigned kWriters = 20;
    // Sized before the threads start: each writes only its own element, and the vector never moves
    // while they run.
    std::vector<KeptBackup> kept(kWriters);
    std::vector<std::thread> writers;
    for (unsigned n = 0; n < kWriters; ++n) {
        // One clock reading for all: the same millisecond in every name.
        writers.emplace_back(
            [&, n] { kept[n] = store.Keep(L"A", model::PatternImage(n), kMorning); });
    }
    for (std::thread& writer : writers) writer.join();

    std::set<fs::path> paths;
    // Loading each file back shows that no writer overwrote another's: two that shared a name
    // would leave one image for both, even if both reported Saved.
    for (unsigned n = 0; n < kWriters; ++n) {
        EXPECT_EQ(kept[n].result, BackupResult::Saved);
        EXPECT_EQ(Loaded(kept[n].path), model::PatternImage(n)) << kept[n].path;
        paths.insert(kept[n].path);
    }
    EXPECT_EQ(paths.size(), kWriters);
    EXPECT_EQ(store.List("A").size(), kWriters);
}

TEST_F(BackupsTest, PruningRemovesOnlyTheStoresOwnBackups) {
    fs::create_directories(folder.path() / "backups" / "A");
    // Named like a backup, but of another board's name: not this store's to remove.
    folder.Write("backups/A/other_20200101T000000.000Z.xml", "mine");
    // The right start but a further ending: the whole name has to match. Both stray files carry a
    // date of 2020, so they would be the first to go if they counted as old backups.
    folder.Write("backups/A/A_20200101T000000.000Z.xml.txt", "mine");
    for (unsigned n = 0; n < kKeptBackups + 5; ++n) {
        store.Keep(L"A", model::PatternImage(n), kMorning + n * 1s);
    }

    EXPECT_EQ(store.List("A").size(), kKeptBackups);
    EXPECT_TRUE(fs::exists(folder.path() / "backups" / "A" / "other_20200101T000000.000Z.xml"));
    EXPECT_TRUE(fs::exists(folder.path() / "backups" / "A" / "A_20200101T000000.000Z.xml.txt"));
}

TEST_F(BackupsTest, PruningNeverRemovesThroughALink) {
    for (const char* made : {"backups/A", "elsewhere", "outside"}) {
        fs::create_directories(folder.path() / made);
    }
    folder.Write("elsewhere/keep.xml", "mine");
    std::error_code error;
    // A link named like a backup, leading to a file elsewhere.
    fs::create_symlink(folder.path() / "elsewhere" / "keep.xml",
                       folder.path() / "backups" / "A" / "A_20200101T000000.000Z.xml", error);
    // Some systems refuse links to ordinary users. The later link is made without an error code
    // and would throw, but it is reached only where this one worked.
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    // A board folder that is a link to a folder outside the store, full of backup names.
    for (int n = 0; n < 60; ++n) {
        // Counting from 10 keeps two digits in each name. Sixty files are more than the limit, so
        // a pruning that followed the link would have some to remove.
        folder.Write("outside/L_20200101T0000" + std::to_string(10 + n) + ".000Z.xml", "mine");
    }
    fs::create_symlink(folder.path() / "outside", folder.path() / "backups" / "L");

    for (unsigned n = 0; n < kKeptBackups + 5; ++n) {
        store.Keep(L"A", model::PatternImage(n), kMorning + n * 1s);
        // The result is left unchecked: what matters is only that the files behind the link stay.
        store.Keep(L"L", model::PatternImage(n), kMorning + n * 1s);
    }

    EXPECT_EQ(store.List("A").size(), kKeptBackups);
    EXPECT_TRUE(fs::exists(folder.path() / "elsewhere" / "keep.xml"));
    size_t outside = 0;
    for (const auto& entry : fs::directory_iterator(folder.path() / "outside")) {
        // Adds 1 for each of the files made above. A backup dated by kMorning starts with L_2026
        // and is not counted, should one have been written here.
        outside += entry.path().filename().string().starts_with("L_20200101T");
    }
    EXPECT_EQ(outside, 60u) << "nothing is removed in a folder that is a link";
}

TEST_F(BackupsTest, KnowsTheBoardABackupWasTakenOfByTheSerialInIt) {
    const fs::path slash = store.Keep(L"A/B", model::PatternImage(1), kMorning).path;
    const fs::path plain = store.Keep(L"SIM-0002", model::PatternImage(1), kMorning).path;
    // A backup of an older version: no serial in it, its folder names the board.
    fs::create_directories(folder.path() / "backups" / "OLD-1");
    folder.Write("backups/OLD-1/OLD-1_20261218T093300.123Z.xml",
                 ConfigurationXml(model::PatternImage(2)));
    // The same kind of file without a serial, but outside the store: its name alone must not make
    // it a backup.
    folder.Write("SIM-0002_20261218T093300.123Z.xml", ConfigurationXml(model::PatternImage(2)));
    // The copy loses both the board's folder and the backup's name, so only the serial inside can
    // tell where it came from.
    fs::copy_file(slash, folder.path() / "copied.xml");

    const auto originOf = [&](const fs::path& path) { return store.OriginOf(Utf8FromPath(path)); };
    ASSERT_TRUE(originOf(slash));
    EXPECT_TRUE(originOf(slash)->IsOf(L"A/B"));
    EXPECT_FALSE(originOf(slash)->IsOf(L"A_B")) << "one folder name never stands for two boards";
    EXPECT_EQ(originOf(slash)->Name(), "A/B");
    EXPECT_TRUE(originOf(plain)->IsOf(L"SIM-0002"));
    EXPECT_TRUE(originOf(folder.path() / "copied.xml")->IsOf(L"A/B")) << "a copy stays a backup";
    const auto old =
        originOf(folder.path() / "backups" / "OLD-1" / "OLD-1_20261218T093300.123Z.xml");
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->IsOf(L"OLD-1"));
    EXPECT_FALSE(old->IsOf(L"OLD-2"));
    EXPECT_EQ(originOf(folder.path() / "SIM-0002_20261218T093300.123Z.xml"), std::nullopt)
        << "a plain file elsewhere, named alike";
    // This file was never written: a path that leads to nothing gives no origin, even in a board's
    // folder.
    EXPECT_EQ(originOf(folder.path() / "backups" / "SIM-0002" / "other.xml"), std::nullopt);
}

// Letters, digits, '-', '_' and inner dots stay; other characters become their UTF-8 bytes as %XX,
// so "ä" gives %C3%A4. A last dot is escaped because Windows drops it, and the first letter of a
// device name such as CON because Windows reserves it. The empty serial gets a lone "%", which no
// other can produce, since a real "%" becomes "%25".
TEST(BackupFolderNameTest, GivesEverySerialItsOwnFolderAndPlainOnesTheirOldName) {
    const struct {
        std::wstring serial;
        std::string name;
    } cases[] = {
        {L"SIM-0001", "SIM-0001"},
        {L"v1.2_a", "v1.2_a"},
        {L"A_B", "A_B"},
        {L"A/B", "A%2FB"},
        {L"a/b\\c", "a%2Fb%5Cc"},
        {L"../etc", "..%2Fetc"},
        {L"..", ".%2E"},
        {L".", "%2E"},
        {L"A.", "A%2E"},
        {L"", "%"},
        {L"/", "%2F"},
        {L"%", "%25"},
        {L"Zähler 1", "Z%C3%A4hler%201"},
        {L"Zöhler 1", "Z%C3%B6hler%201"},
        {L"CON", "%43ON"},
        {L"lpt1.x", "%6Cpt1.x"},
        {L"C:x", "C%3Ax"},
        {std::wstring(L"a\0b", 3), "a%00b"},
        {L"\x1b[31m", "%1B%5B31m"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        EXPECT_EQ(BackupFolderName(c.serial), c.name);
        names.insert(BackupFolderName(c.serial));
    }
    EXPECT_EQ(names.size(), std::size(cases)) << "no two serial numbers share a folder";
}

TEST(BackupFolderNameTest, ALongSerialKeepsItsStartAndAHashOfTheWhole) {
    const std::wstring longSerial(200, L'7');
    std::wstring otherEnd = longSerial;
    // The two differ only in the last character, which the cut removes, so only the hash can tell
    // their folders apart.
    otherEnd.back() = L'8';
    const std::wstring escapes(100, L'/');  // each "%2F": the cut may not split one

    for (const std::wstring& serial : {longSerial, otherEnd, escapes}) {
        const std::string name = BackupFolderName(serial);
        EXPECT_LE(name.size(), kLongestFolderName);
        // The name ends in '~' and sixteen characters, and no '~' comes earlier.
        EXPECT_EQ(name.find('~'), name.size() - 17) << name;
        if (serial == escapes) {
            // Each escape takes three characters, so a whole number of them puts the '~' at a
            // multiple of three.
            EXPECT_EQ(name.find('~') % 3, 0u) << name;
        }
    }
    EXPECT_NE(BackupFolderName(longSerial), BackupFolderName(otherEnd));
    EXPECT_EQ(BackupFolderName(std::wstring(kLongestFolderName, L'7')),
              std::string(kLongestFolderName, '7'))
        << "a name that fits stays whole";
}

TEST(PercentEncodingTest, GivesBackEverySerial) {
    // "%41" must have its own percent sign escaped, or it would come back as "A".
    for (const std::wstring serial : {L"SIM-0001", L"A/B", L"", L"Zähler", L"%41"}) {
        EXPECT_EQ(PercentDecoded(PercentEncoded(serial)), serial);
    }
    // In turn: an escape with no digits, one with a single digit, one with a letter that is no hex
    // digit, a blank that should have been escaped, and the first byte of a two-byte UTF-8
    // character without its second.
    for (const char* notEncoded : {"%", "%4", "%G1", "a b", "%C3"}) {
        EXPECT_EQ(PercentDecoded(notEncoded), std::nullopt) << notEncoded;
    }
}

TEST(DefaultBackupRootTest, LiesInTheUsersDataFolder) {
    TempFolder data;
    // Needs a name: a temporary would be gone at the end of its own statement, before
    // DefaultBackupRoot is asked.
    const testsupport::UserDataFolderAt inData(data.path());

    EXPECT_EQ(DefaultBackupRoot(), data.path() / "encoder-board-tool" / "backups");
}

}  // namespace
}  // namespace file
