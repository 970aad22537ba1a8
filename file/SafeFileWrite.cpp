#include "file/SafeFileWrite.h"

#include <cstdio>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "file/OsFile.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// Names tried before the save gives up: only a crowd of other files can use them all up.
constexpr int kTemporaryNameAttempts = 16;

// Saving through a link replaces the file it points at and keeps the link.
fs::path FollowLink(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    fs::path resolved = fs::canonical(target, error);
    return error ? target : resolved;  // a dangling link is replaced by the file
}

// The permissions the new file gets: those of the file it replaces, or those of any new file.
// Nothing for a file the user could not write (read-only, a folder, a device): it is not
// replaced behind the user's back.
std::optional<fs::perms> PermissionsFor(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status))
        return NewFilePermissions();  // whether the folder takes it shows later
    if (!fs::is_regular_file(status) || !MayWriteInto(target)) return std::nullopt;
    return status.permissions();
}

struct Temporary {
    fs::path path;
    OsFile file;
};

std::optional<Temporary> CreateTemporary(const fs::path& target, const TemporaryName& nameFor) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        fs::path path = nameFor(target, attempt);
        std::error_code error;
        OsFile file = OsFile::CreatePrivate(path, error);
        if (file.IsOpen()) return Temporary{std::move(path), std::move(file)};
        if (error != std::errc::file_exists) return std::nullopt;  // the folder takes no new file
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

fs::path RandomTemporaryName(const fs::path& target, int) {
    std::random_device random;  // keeps two savers of the same file apart
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
    fs::path name = target;
    name += suffix;
    return name;
}

bool ReplaceFileContents(const fs::path& requested, std::string_view bytes,
                         const TemporaryName& nameFor) {
    if (!requested.has_filename()) return false;
    const fs::path target = FollowLink(requested);
    const std::optional<fs::perms> permissions = PermissionsFor(target);
    if (!permissions) return false;
    std::optional<Temporary> temporary = CreateTemporary(target, nameFor);
    if (!temporary) return false;

    // Permissions before the first byte: a private file's contents are never open to others.
    OsFile& out = temporary->file;
    const bool replaced = out.SetPermissions(*permissions) && out.WriteAll(bytes) &&
                          out.SyncToDisk() && out.Close() && PutInPlaceOf(temporary->path, target);
    if (!replaced) {
        out.Close();
        std::error_code error;
        fs::remove(temporary->path, error);
        return false;
    }
    SyncFolder(FolderOf(target));  // the rename itself must survive a power cut too
    return true;
}

}  // namespace file
