#include "file/Backups.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "file/OsFile.h"
#include "file/SafeFileWrite.h"
#include "file/SerialNames.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// A backup's name: its board's folder name, '_', the UTC time it was taken with milliseconds,
// '_', its place in the order of writing, ".xml". Older versions wrote no place.
constexpr char kTimeFormat[] = "%Y%m%dT%H%M%S.%lZ";
constexpr std::string_view kTimePattern = "ddddddddTdddddd.dddZ";  // 'd': a digit
constexpr std::string_view kExtension = ".xml";

// Names taken at once by other writers before one gets its own: only a crowd can use them up.
constexpr int kNameAttempts = 1000;

// Fixed width, largest unit first and always UTC: that makes text order the same as time order,
// whatever the local time zone.
std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return wxDateTime(wxLongLong(ms)).Format(kTimeFormat, wxDateTime::UTC).utf8_string();
}

// The stamp and the place of a file this store named in the folder `folderName`.
struct NameParts {
    std::string stamp;
    std::uint64_t sequence = 0;
};

std::optional<NameParts> PartsOf(const std::string& name, const std::string& folderName) {
    if (!name.starts_with(folderName + '_') || !name.ends_with(kExtension)) return std::nullopt;
    std::string_view rest(name);
    rest.remove_prefix(folderName.size() + 1);
    rest.remove_suffix(kExtension.size());
    if (rest.size() < kTimePattern.size()) return std::nullopt;
    for (size_t i = 0; i < kTimePattern.size(); ++i) {
        const bool digit = rest[i] >= '0' && rest[i] <= '9';
        if (kTimePattern[i] == 'd' ? !digit : rest[i] != kTimePattern[i]) return std::nullopt;
    }
    NameParts parts{std::string(rest.substr(0, kTimePattern.size()))};
    rest.remove_prefix(kTimePattern.size());
    if (rest.empty()) return parts;
    // "_" and a number without leading zeros: one name for each place.
    if (rest.size() < 2 || rest[0] != '_' || rest[1] == '0') return std::nullopt;
    rest.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), parts.sequence);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return parts;
}

// "20261218T093300.123Z" as "2026-12-18 09:33:00.123".
std::string Readable(const std::string& stamp) {
    // Position 8 is the 'T' and 19 the 'Z', both dropped; the last piece, from 15, is the point
    // and the milliseconds.
    return stamp.substr(0, 4) + '-' + stamp.substr(4, 2) + '-' + stamp.substr(6, 2) + ' ' +
           stamp.substr(9, 2) + ':' + stamp.substr(11, 2) + ':' + stamp.substr(13, 2) +
           stamp.substr(15, 4);
}

// The backups in one board's folder, the last written first. A link is never one: what it
// leads to was not written here.
std::vector<Backup> BackupsIn(const fs::path& folder) {
    const std::string folderName = Utf8FromPath(folder.filename());
    std::vector<Backup> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!fs::is_regular_file(it->symlink_status(error))) continue;
        if (const auto parts = PartsOf(Utf8FromPath(it->path().filename()), folderName)) {
            found.push_back({folderName, Readable(parts->stamp), it->path(), parts->sequence});
        }
    }
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.time > b.time;
    });
    return found;
}

// Removes the oldest beyond `kept`, never `written`, and only in a folder that is the user's
// own and no link, so that nothing outside the store is ever removed.
void Prune(const fs::path& folder, size_t kept, const fs::path& written) {
    if (!IsOwnFolder(folder)) return;
    const std::vector<Backup> backups = BackupsIn(folder);
    std::error_code error;
    for (size_t i = kept; i < backups.size(); ++i) {
        if (backups[i].path != written) fs::remove(backups[i].path, error);
    }
}

}  // namespace

bool BackupOrigin::IsOf(const std::wstring& board) const {
    return serial ? *serial == board : folder == BackupFolderName(board);
}

std::string BackupOrigin::Name() const {
    return serial ? wxString(serial->data(), serial->size()).utf8_string() : folder;
}

std::optional<fs::path> DefaultBackupRoot() {
    const std::optional<fs::path> data = UserDataFolder();
    if (!data) return std::nullopt;
    return *data / "encoder-board-tool" / "backups";
}

BackupStore::BackupStore(fs::path root, size_t kept) : root_(std::move(root)), kept_(kept) {}

fs::path BackupStore::FolderOf(const std::wstring& serial) const {
    return root_ / BackupFolderName(serial);
}

KeptBackup BackupStore::Keep(const std::wstring& serial, const model::ConfigImage& image,
                             std::chrono::system_clock::time_point now) const {
    const fs::path folder = FolderOf(serial);
    const std::vector<Backup> backups = BackupsIn(folder);
    if (!backups.empty()) {
        model::ConfigImage newest{};
        if (LoadConfiguration(Utf8FromPath(backups.front().path), newest) == LoadResult::Loaded &&
            newest == image) {
            return {BackupResult::SameAsNewest, backups.front().path, folder};
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string xml = ConfigurationXml(image, PercentEncoded(serial));
    if (error || xml.empty()) return {BackupResult::Failed, {}, folder};
    // The next place in the order of writing, taken by this writer alone: another that took it
    // first makes this one try the next.
    std::uint64_t sequence = backups.empty() ? 1 : backups.front().sequence + 1;
    const std::string stem = BackupFolderName(serial) + '_' + TimeStamp(now) + '_';
    for (int attempt = 0; attempt < kNameAttempts; ++attempt, ++sequence) {
        const fs::path target = folder / PathFromUtf8(stem + std::to_string(sequence) + ".xml");
        switch (WriteNewFile(target, xml)) {
            case NewFileResult::Written:
                Prune(folder, kept_, target);
                return {BackupResult::Saved, target, folder};
            case NewFileResult::NameTaken:
                continue;
            case NewFileResult::Failed:
                return {BackupResult::Failed, {}, folder};
        }
    }
    return {BackupResult::Failed, {}, folder};
}

std::vector<Backup> BackupStore::List(const std::string& folder) const {
    if (!folder.empty()) return BackupsIn(root_ / PathFromUtf8(folder));
    std::vector<Backup> all;
    std::error_code error;
    for (fs::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) continue;
        const std::vector<Backup> board = BackupsIn(it->path());
        all.insert(all.end(), board.begin(), board.end());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return all;
}

std::optional<BackupOrigin> BackupStore::OriginOf(const std::string& utf8Path) const {
    BackupOrigin origin;
    std::error_code error;
    const fs::path file = fs::weakly_canonical(fs::absolute(PathFromUtf8(utf8Path), error), error);
    const fs::path root = fs::weakly_canonical(root_, error);
    const fs::path folder = file.parent_path();
    if (!error && folder.parent_path() == root &&
        PartsOf(Utf8FromPath(file.filename()), Utf8FromPath(folder.filename()))) {
        origin.folder = Utf8FromPath(folder.filename());
    }
    if (const std::optional<std::string> named = BoardSerialIn(utf8Path)) {
        origin.serial = PercentDecoded(*named);
    }
    if (!origin.serial && origin.folder.empty()) return std::nullopt;
    return origin;
}

}  // namespace file
