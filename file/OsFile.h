// The operating system's side of reading and writing files: the few calls that loading and
// saving make, in one place, so that another system needs only its own OsFile*.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace file {

// Who besides its owner may use a file.
struct FileAccess {
    std::filesystem::perms permissions = std::filesystem::perms::none;
    // The file's group where the system has groups; none leaves a new file's group to the system.
    std::optional<std::uint32_t> group;
    // Rights of named users and groups beyond the permissions (an access control list), in the
    // system's own form; empty where the file has none.
    std::string accessList;
};

// An open file, closed when the object goes.
class OsFile {
  public:
    OsFile() = default;
    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    ~OsFile();

    // Opens an existing file, following links, to read it. Never waits: a FIFO without a
    // writer or a device opens at once, and RegularFileSize then tells it apart.
    static OsFile OpenToRead(const std::filesystem::path& path);
    // Creates `path` as a new, empty file that only its owner may read or write. Fails with
    // std::errc::file_exists when anything has that name already, a symbolic link included,
    // so nothing planted there can redirect what is written.
    static OsFile CreatePrivate(const std::filesystem::path& path, std::error_code& error);

    bool IsOpen() const { return descriptor_ >= 0; }
    // The size of a regular file; nothing for a folder, FIFO, socket or device.
    std::optional<std::uintmax_t> RegularFileSize() const;
    // Everything up to the end; nothing when reading fails or there are more than `limit` bytes.
    std::optional<std::string> ReadAtMost(size_t limit);
    // Gives the file `access`. The group only where the user may (a member of it, or root);
    // otherwise the file stays in the user's group, which gets no more rights than others: its
    // members had no more on the file replaced. An access list is given whole or the call
    // fails: never the permissions alone, which would open the file to the group's members.
    bool GiveAccess(const FileAccess& access);
    // Writes every byte, however many calls it takes.
    bool WriteAll(std::string_view bytes);
    // Returns once the contents are on the disk.
    bool SyncToDisk();
    // False when the system reports a late error; closing a closed file is a success.
    bool Close();

  private:
    explicit OsFile(int descriptor) : descriptor_(descriptor) {}
    // The bytes one read gave: 0 at the end of the file, negative when reading failed.
    std::ptrdiff_t ReadSome(char* buffer, size_t size);
    int descriptor_ = -1;
};

// The folder that holds `path`: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Whether a save may go on through the symbolic link `link`, as the system follows links. Linux
// follows a link in a sticky folder that every user may write into only when the link is the
// user's or the folder owner's (its fs.protected_symlinks guard, on by default), so that a link
// planted in a shared folder never leads a save to someone else's file. The rule holds here
// whatever the machine's setting.
bool MayFollowLink(const std::filesystem::path& link);

// The access of the existing regular file `path`, its access list included, when this process
// may write into it; nothing when it may not, or when its access list can't be read. The file is
// not changed.
std::optional<FileAccess> AccessToReplace(const std::filesystem::path& path);

// The permissions a file created now gets: read and write for all, less the umask.
std::filesystem::perms NewFilePermissions();

// Puts the complete file `replacement` in the place of `target` in one step, so that `target`
// is wholly old or wholly new whenever anyone looks.
bool PutInPlaceOf(const std::filesystem::path& replacement, const std::filesystem::path& target);

// Puts the complete file `replacement` at `target` in one step only when nothing has that name:
// fails with std::errc::file_exists when anything has, a symbolic link included, and leaves
// both as they were. Of two callers for one name, one gets it.
bool PutInPlaceOfNew(const std::filesystem::path& replacement, const std::filesystem::path& target,
                     std::error_code& error);

// The folder where programs keep the user's own data: on Linux $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share; on Windows %LOCALAPPDATA%. Nothing when the environment
// names neither.
std::optional<std::filesystem::path> UserDataFolder();

// Whether `folder` is a folder of this user's own and no link (nor, on Windows, any other
// reparse point): what is removed in it was put there by the user's programs.
bool IsOwnFolder(const std::filesystem::path& folder);

// Makes the renames done in `folder` survive a power cut. Best effort: some file systems can't.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace file
