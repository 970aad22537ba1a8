/*
 * Keeps the former configurations of boards as XML files, with a folder for each board. The file
 * name is the record of when a backup was taken: saving puts a UTC stamp into it, and listing
 * parses it back and passes over files that don't fit. Keep writes the new file first and removes
 * old ones only after that. The store holds just its root folder and its limit, so backups are
 * looked up on disk each time.
 */
#include "file/Backups.h"

#include <wx/datetime.h>

#include <algorithm>
#include <system_error>

#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "file/OsFile.h"
#include "file/SafeFileWrite.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// A backup's name: its board's folder name, '_', the UTC time it was taken with milliseconds,
// ".xml". Names of one board sort by time.
constexpr char kTimeFormat[] = "%Y%m%dT%H%M%S.%lZ";
// Must follow kTimeFormat character by character, or StampOf would not recognize the names that
// Keep writes.
constexpr std::string_view kTimePattern = "ddddddddTdddddd.dddZ";  // 'd': a digit
constexpr char kExtension[] = ".xml";

bool IsSafeInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Fixed width, largest unit first and always UTC: that makes text order the same as time order,
// whatever the local time zone.
std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return wxDateTime(wxLongLong(ms)).Format(kTimeFormat, wxDateTime::UTC).utf8_string();
}

// The time stamp of a backup's file name ("20261218T093300.123Z"), or nothing for a file that is no
// backup.
std::optional<std::string> StampOf(const fs::path& file) {
    const std::string name = Utf8FromPath(file.filename());
    const size_t stampLength = kTimePattern.size();
    // The stamp is measured from the end, since a serial may itself contain '_'. With 20
    // characters of stamp and 4 of extension, a name needs at least 26: one for the serial and one
    // for the '_'.
    const size_t suffix = stampLength + std::char_traits<char>::length(kExtension);
    if (name.size() < suffix + 2 || !name.ends_with(kExtension)) return std::nullopt;
    const std::string stamp = name.substr(name.size() - suffix, stampLength);
    if (name[name.size() - suffix - 1] != '_') return std::nullopt;
    for (size_t i = 0; i < stampLength; ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (kTimePattern[i] == 'd' ? !digit : stamp[i] != kTimePattern[i]) return std::nullopt;
    }
    return stamp;
}

// "20261218T093300.123Z" as "2026-12-18 09:33:00.123".
std::string Readable(const std::string& stamp) {
    // Position 8 is the 'T' and 19 the 'Z', both dropped; the last piece, from 15, is the point
    // and the milliseconds.
    return stamp.substr(0, 4) + '-' + stamp.substr(4, 2) + '-' + stamp.substr(6, 2) + ' ' +
           stamp.substr(9, 2) + ':' + stamp.substr(11, 2) + ':' + stamp.substr(13, 2) +
           stamp.substr(15, 4);
}

// The backups in one board's folder, newest first.
std::vector<Backup> BackupsIn(const fs::path& folder) {
    std::vector<Backup> found;
    std::error_code error;
    // A folder that doesn't exist sets `error` at once and gives an empty list, which is the
    // normal case for a board's first backup.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (const auto stamp = StampOf(it->path())) {
            found.push_back({Utf8FromPath(folder.filename()), Readable(*stamp), it->path()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return found;
}

}  // namespace

std::optional<fs::path> DefaultBackupRoot() {
    const std::optional<fs::path> data = UserDataFolder();
    if (!data) return std::nullopt;
    return *data / "encoder-board-tool" / "backups";
}

std::string SafeSerialName(const std::wstring& serial) {
    std::string name;
    for (const wchar_t c : serial) {
        // The range test has to come before the narrowing cast: U+0141 cut to one byte would pass
        // for 'A'. "AB/12" becomes "AB_12".
        name += c < 0x80 && IsSafeInName(static_cast<char>(c)) ? static_cast<char>(c) : '_';
    }
    // Not the folder itself, nor its parent, nor nothing.
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    return name;
}

BackupStore::BackupStore(fs::path root, size_t kept) : root_(std::move(root)), kept_(kept) {}

fs::path BackupStore::FolderOf(const std::wstring& serial) const {
    return root_ / SafeSerialName(serial);
}

// Compares with the newest backup, writes a new file if needed, then thins out the folder. Failed
// means that no new backup can be relied on, and the caller then refuses to write the board.
BackupResult BackupStore::Keep(const std::wstring& serial, const model::ConfigImage& image,
                               std::chrono::system_clock::time_point now) const {
    const fs::path folder = FolderOf(serial);
    std::vector<Backup> backups = BackupsIn(folder);
    if (!backups.empty()) {
        model::ConfigImage newest{};
        // A newest backup that doesn't load counts as different, so a new one is written.
        if (LoadConfiguration(Utf8FromPath(backups.front().path), newest) == LoadResult::Loaded &&
            newest == image) {
            return BackupResult::SameAsNewest;
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return BackupResult::Failed;
    // Two writes within one millisecond: the second takes the next free one, so both are kept
    // and their names still sort by time.
    fs::path target;
    // If the name ending in .123Z is taken, the next round tries .124Z. `now` moves on before the
    // test, but `target` was already built from the old value.
    do {
        target = folder / (SafeSerialName(serial) + '_' + TimeStamp(now) + kExtension);
        now += std::chrono::milliseconds(1);
    } while (fs::exists(target, error));
    const std::string xml = ConfigurationXml(image);
    if (xml.empty() || !ReplaceFileContents(target, xml)) return BackupResult::Failed;

    // Listed again so that the new file counts too. With a limit of 50 and 51 files, index 50, the
    // oldest, goes. A file that can't be removed does not change the result, because the new
    // backup is already in place.
    backups = BackupsIn(folder);
    for (size_t i = kept_; i < backups.size(); ++i) fs::remove(backups[i].path, error);
    return BackupResult::Saved;
}

std::vector<Backup> BackupStore::List(const std::string& serial) const {
    if (!serial.empty()) return BackupsIn(root_ / serial);
    std::vector<Backup> all;
    std::error_code error;
    for (fs::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) continue;
        const std::vector<Backup> board = BackupsIn(it->path());
        all.insert(all.end(), board.begin(), board.end());
    }
    // Each board's list is sorted already, but the boards' times interleave, so the joined list
    // needs sorting again.
    std::stable_sort(all.begin(), all.end(),
                     [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return all;
}

std::optional<std::string> BackupStore::SerialOfBackup(const fs::path& file) const {
    std::error_code error;
    // Resolves relative paths and symbolic links, so that the same folder compares equal however
    // the user typed it.
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, error), error).parent_path();
    if (error || !StampOf(file)) return std::nullopt;
    const fs::path root = fs::weakly_canonical(root_, error);
    // The file must lie exactly two levels down, as root/board/file. The folder decides the board;
    // the serial part of the file name is not compared with it.
    if (error || folder.parent_path() != root) return std::nullopt;
    return Utf8FromPath(folder.filename());
}

}  // namespace file
