// The channel names last used with each board, kept on this computer: the board's 240 bytes are
// all taken, so that its names come back when it is read again. One small XML file per board,
// named by its serial number, in a folder beside the backups.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/NamedImage.h"

namespace file {

// The folder of the remembered names beside the folder of the backups `backupRoot`:
// "encoder-board-tool/names" beside "encoder-board-tool/backups".
std::filesystem::path NamesFolderBeside(const std::filesystem::path& backupRoot);

// That folder in the user's data folder (DefaultBackupRoot in Backups.h); nothing when the
// system names no such folder.
std::optional<std::filesystem::path> DefaultNamesFolder();

class NameStore {
  public:
    explicit NameStore(std::filesystem::path folder);

    // The file of a board's names: its BackupFolderName and ".xml".
    std::filesystem::path FileOf(const std::wstring& serial) const;

    // The names remembered for the board `serial`; none for a board never named here, or whose
    // file is unreadable or names another board (on Windows two serial numbers that differ in
    // case only share a file).
    model::ChannelNames Recall(const std::wstring& serial) const;

    // Keeps `names` for the board `serial`, written whole or not at all (ReplaceFileContents);
    // nothing is written when they are what is kept already. False when they could not be kept.
    bool Remember(const std::wstring& serial, const model::ChannelNames& names) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace file
