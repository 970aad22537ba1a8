#include "file/SafeFileWrite.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "file/LinkWalk.h"
#include "file/OsFile.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// Names tried before the save gives up: only a crowd of other files can use them all up.
constexpr int kTemporaryNameAttempts = 16;

// The longest name of a file, in bytes on Linux's file systems, in UTF-16 units on Windows'.
constexpr size_t kLongestName = 255;

// Who may use the new file: who could use the file it replaces, or who may use any new file.
// Nothing for a file the user could not write (read-only, a folder, a device): it is not
// replaced behind the user's back.
std::optional<FileAccess> AccessFor(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status)) {  // whether the folder takes a new file shows later
        return FileAccess{.permissions = NewFilePermissions(), .group = {}, .accessList = {}};
    }
    if (!fs::is_regular_file(status)) return std::nullopt;
    return AccessToReplace(target);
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

// How a write ended: in place, stopped at the access the file was to get, or stopped elsewhere.
enum class Written { Yes, AccessNotGiven, No };

// Writes `bytes` to a new temporary file beside `target` with `access`, syncs it, and hands it to
// `putInPlace`. The temporary is removed whenever anything fails; once it is in place, so is the
// folder's entry synced.

Written WriteThenPut(const fs::path& target, const FileAccess& access, std::string_view bytes,
                     const TemporaryName& nameFor,
                     const std::function<bool(const fs::path& temporary)>& putInPlace) {
    std::optional<Temporary> temporary = CreateTemporary(target, nameFor);
    if (!temporary) return Written::No;

    // Access before the first byte: a private file's contents are never open to others.
    OsFile& out = temporary->file;
    const bool given = out.GiveAccess(access);
    const bool put = given && out.WriteAll(bytes) && out.SyncToDisk() && out.Close() &&
                     putInPlace(temporary->path);
    if (!put) {
        out.Close();
        std::error_code error;
        fs::remove(temporary->path, error);
        return given ? Written::No : Written::AccessNotGiven;
    }
    SyncFolder(FolderOf(target));  // the rename itself must survive a power cut too
    return Written::Yes;
}

}  // namespace

fs::path RandomTemporaryName(const fs::path& target, int) {
    std::random_device random;  // keeps two savers of the same file apart
    char suffix[16];
    const int suffixSize =
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
    // The name is cut before a character, never inside one: UTF-8 takes at least as many bytes
    // as UTF-16 takes units, so the cut fits either system's limit.
    std::u8string name = target.filename().u8string();
    size_t kept = std::min(name.size(), kLongestName - static_cast<size_t>(suffixSize));
    while (kept > 0 && kept < name.size() && (name[kept] & 0xC0) == 0x80) --kept;
    name.resize(kept);
    name.append(suffix, suffix + suffixSize);
    return target.parent_path() / fs::path(name);
}

SaveOutcome ReplaceFileContents(const fs::path& requested, std::string_view bytes,
                                const TemporaryName& nameFor) {
    if (!requested.has_filename()) return {};
    // Saving through a link replaces the file it leads to and keeps the link.
    const WalkEnd walk = WalkLinks(requested, LastName::Follow);
    if (walk.path.empty()) {
        return {.saved = false, .refusedLink = walk.refusedLink, .accessListLost = false};
    }
    const fs::path& target = walk.path;
    const std::optional<FileAccess> access = AccessFor(target);
    if (!access) return {};
    const Written written =
        WriteThenPut(target, *access, bytes, nameFor,
                     [&](const fs::path& temporary) { return PutInPlaceOf(temporary, target); });
    return {.saved = written == Written::Yes,
            .refusedLink = {},
            .accessListLost = written == Written::AccessNotGiven && !access->accessList.empty()};
}

NewFileResult WriteNewFile(const fs::path& requested, std::string_view bytes,
                           const TemporaryName& nameFor) {
    if (!requested.has_filename()) return NewFileResult::Failed;
    const WalkEnd walk = WalkLinks(requested, LastName::Keep);
    if (walk.path.empty()) return NewFileResult::Failed;
    const fs::path& target = walk.path;
    std::error_code error;
    const FileAccess access{.permissions = NewFilePermissions(), .group = {}, .accessList = {}};
    if (WriteThenPut(target, access, bytes, nameFor, [&](const fs::path& temporary) {
            return PutInPlaceOfNew(temporary, target, error);
        }) == Written::Yes) {
        return NewFileResult::Written;
    }
    return error == std::errc::file_exists ? NewFileResult::NameTaken : NewFileResult::Failed;
}

}  // namespace file
