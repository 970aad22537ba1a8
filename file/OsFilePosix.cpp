#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "file/OsFile.h"
#include "file/PosixAccessList.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// A call that a signal interrupts is made again.
template <class Call>
auto Retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

int Open(const fs::path& path, int flags, mode_t mode = 0) {
    return Retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode); });
}

// The user whose rights file access checks: setfsuid with an invalid id changes nothing and
// answers the current one.
uid_t FileSystemUser() {
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

// Group rights as wide as others' and no wider.
fs::perms GroupRightsAsOthers(fs::perms permissions) {
    const auto others = static_cast<unsigned>(permissions & fs::perms::others_all);
    return (permissions & ~fs::perms::group_all) | static_cast<fs::perms>(others << 3);
}

}  // namespace

OsFile OsFile::OpenToRead(const fs::path& path) {
    return OsFile(Open(path, O_RDONLY | O_NONBLOCK));
}

OsFile OsFile::CreatePrivate(const fs::path& path, std::error_code& error) {
    const int descriptor = Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    error = descriptor < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
    return OsFile(descriptor);
}

std::optional<std::uintmax_t> OsFile::RegularFileSize() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

std::ptrdiff_t OsFile::ReadSome(char* buffer, size_t size) {
    return Retried([&] { return ::read(descriptor_, buffer, size); });
}

bool OsFile::GiveAccess(const FileAccess& access) {
    // The system lets only a member of the group, or root, give a file to it.
    const auto takeGroup = [&](gid_t group) {
        return Retried([&] { return ::fchown(descriptor_, static_cast<uid_t>(-1), group); }) == 0;
    };
    const bool groupKept = !access.group || takeGroup(static_cast<gid_t>(*access.group));
    if (!access.accessList.empty()) {
        return GiveAccessList(descriptor_, access.accessList, groupKept);
    }
    const fs::perms permissions =
        groupKept ? access.permissions : GroupRightsAsOthers(access.permissions);
    const auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    return Retried([&] { return ::fchmod(descriptor_, mode); }) == 0;
}

bool OsFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            Retried([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        if (written <= 0) return false;  // a full disk, or a file size limit
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool OsFile::SyncToDisk() {
    return Retried([&] { return ::fsync(descriptor_); }) == 0;
}

bool OsFile::Close() {
    if (descriptor_ < 0) return true;
    // Never retried: Linux has let go of the descriptor even when close reports EINTR.
    const int result = ::close(std::exchange(descriptor_, -1));
    return result == 0 || errno == EINTR;
}

bool MayFollowLink(const fs::path& link) {
    struct stat linkStatus {};
    struct stat folderStatus {};
    if (::lstat(link.c_str(), &linkStatus) != 0 ||
        ::stat(FolderOf(link).c_str(), &folderStatus) != 0) {
        return false;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return linkStatus.st_uid == FileSystemUser() || (folderStatus.st_mode & kShared) != kShared ||
           linkStatus.st_uid == folderStatus.st_uid;
}

std::optional<FileAccess> AccessToReplace(const fs::path& path) {
    const int descriptor = Open(path, O_WRONLY | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    const bool known = ::fstat(descriptor, &status) == 0;
    std::optional<std::string> accessList = ExtendedAccessListOf(descriptor);
    ::close(descriptor);
    if (!known || !accessList) return std::nullopt;
    return FileAccess{.permissions = static_cast<fs::perms>(status.st_mode) & fs::perms::mask,
                      .group = status.st_gid,
                      .accessList = std::move(*accessList)};
}

fs::perms NewFilePermissions() {
    // Linux shows the umask in the process status; asking umask() itself would have to change
    // it for a moment, under the other threads' feet.
    mode_t umask = S_IWGRP | S_IWOTH;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            umask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return static_cast<fs::perms>(0666 & ~umask);
}

bool PutInPlaceOf(const fs::path& replacement, const fs::path& target) {
    std::error_code error;
    fs::rename(replacement, target, error);
    return !error;
}

bool PutInPlaceOfNew(const fs::path& replacement, const fs::path& target, std::error_code& error) {
    const auto failed = [&] {
        error = std::error_code(errno, std::generic_category());
        return false;
    };
    error.clear();
    if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return failed();
    // A file system without renameat2's flags: a hard link is made only where no name stands
    // either, and never follows a link that does.
    if (::link(replacement.c_str(), target.c_str()) != 0) return failed();
    ::unlink(replacement.c_str());  // the file is in place: a second name left over is harmless
    return true;
}

bool IsOwnFolder(const fs::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == FileSystemUser();
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = Open(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    Retried([&] { return ::fsync(descriptor); });
    ::close(descriptor);
}

std::optional<fs::path> UserDataFolder() {
    // The XDG rule: a relative XDG_DATA_HOME is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data);
    }
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share";
    }
    return std::nullopt;
}

}  // namespace file
