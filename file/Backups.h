// Copies of a board's configuration, taken just before a write replaces it, so that a write onto
// the wrong board never destroys the only copy of what it held. One XML file per write, in the
// same format as a saved file plus the board's serial number, in a folder per board under the
// user's data folder; the kKeptBackups written last of each board are kept.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file/SerialNames.h"
#include "model/ConfigImage.h"

namespace file {

inline constexpr size_t kKeptBackups = 50;

// The folder every board's backups live in: "encoder-board-tool/backups" in the user's data
// folder (UserDataFolder in OsFile.h); nothing when the system names no such folder.
std::optional<std::filesystem::path> DefaultBackupRoot();

// One backup file.
struct Backup {
    std::string serial;  // the name of its board's folder (BackupFolderName)
    std::string time;    // UTC, "2026-12-18 09:33:00.123"
    std::filesystem::path path;
    std::uint64_t sequence = 0;  // the order of writing in its folder; 0: before there was one
};

enum class BackupResult {
    Saved,         // a new backup file was written
    SameAsNewest,  // the configuration equals the board's newest backup: nothing written
    Failed,        // the folder or the file could not be written
};

// What Keep did, and the one file that now holds what the board held.
struct KeptBackup {
    BackupResult result = BackupResult::Failed;
    std::filesystem::path path;  // the new backup, or the newest that holds it; empty: Failed
    std::filesystem::path folder;
};

// The board a configuration file is a backup of.
struct BackupOrigin {
    std::optional<std::wstring> serial;  // as the backup names it; older backups don't
    std::string folder;                  // its folder's name, when it lies in the store

    // Whether the backup was taken of the board with serial number `board`.
    bool IsOf(const std::wstring& board) const;
    // The board's name for a question or a message (UTF-8).
    std::string Name() const;
};

class BackupStore {
  public:
    explicit BackupStore(std::filesystem::path root, size_t kept = kKeptBackups);

    const std::filesystem::path& Root() const { return root_; }
    // The folder of a board's backups.
    std::filesystem::path FolderOf(const std::wstring& serial) const;

    // Saves `image` as the newest backup of the board `serial`, its name stamped with `now`,
    // unless it equals that board's newest backup; then removes the oldest beyond the kept
    // ones. Order is the order of writing, whatever the clock says; a name is taken by one
    // writer only; only backups this store named, in a real folder of the user's, are removed,
    // and never the one just written.
    KeptBackup Keep(
        const std::wstring& serial, const model::ConfigImage& image,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

    // The backups of one board (its folder's name, BackupFolderName), or of every board when
    // `folder` is empty; the last written first.
    std::vector<Backup> List(const std::string& folder = {}) const;

    // The board the file `utf8Path` is a backup of: the serial number written in it, or for a
    // backup of an older version of the program, its folder in this store. Nothing for a file
    // that is no backup.
    std::optional<BackupOrigin> OriginOf(const std::string& utf8Path) const;

  private:
    std::filesystem::path root_;
    size_t kept_;
};

}  // namespace file
