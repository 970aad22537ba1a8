// Copies of a board's configuration, taken just before a write replaces it, so that a write onto
// the wrong board never destroys the only copy of what it held. One XML file per write, in the
// same format as a saved file, in a folder per board under the user's data folder; the newest
// kKeptBackups of each board are kept.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/ConfigImage.h"

namespace file {

inline constexpr size_t kKeptBackups = 50;

// The folder every board's backups live in: "encoder-board-tool/backups" in the user's data
// folder (UserDataFolder in OsFile.h); nothing when the system names no such folder.
std::optional<std::filesystem::path> DefaultBackupRoot();

// A board's serial number as the name of its backup folder: only ASCII letters, digits, '.', '_'
// and '-' are kept, every other character becomes '_'; never empty, "." or "..".
std::string SafeSerialName(const std::wstring& serial);

// One backup file.
struct Backup {
    std::string serial;  // the name of its board's folder (SafeSerialName)
    std::string time;    // UTC, "2026-12-18 09:33:00.123"
    std::filesystem::path path;
};

enum class BackupResult {
    Saved,         // a new backup file was written
    SameAsNewest,  // the configuration equals the board's newest backup: nothing written
    Failed,        // the folder or the file could not be written
};

class BackupStore {
  public:
    explicit BackupStore(std::filesystem::path root, size_t kept = kKeptBackups);

    const std::filesystem::path& Root() const { return root_; }
    // The folder of a board's backups.
    std::filesystem::path FolderOf(const std::wstring& serial) const;

    // Saves `image` as the newest backup of the board `serial` taken at `now`, unless it equals
    // that board's newest backup; then removes all but the newest kept ones.
    BackupResult Keep(
        const std::wstring& serial, const model::ConfigImage& image,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

    // The backups of one board (its serial number as SafeSerialName gives it), or of every board
    // when `serial` is empty; newest first.
    std::vector<Backup> List(const std::string& serial = {}) const;

    // The board a file came from when it is one of this store's backups: its folder's name.
    std::optional<std::string> SerialOfBackup(const std::filesystem::path& file) const;

  private:
    std::filesystem::path root_;
    size_t kept_;
};

}  // namespace file
