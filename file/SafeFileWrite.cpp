#include "file/SafeFileWrite.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace file {
namespace {

namespace fs = std::filesystem;

// Saving through a link replaces the file it points at and keeps the link.
fs::path FollowLink(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    fs::path resolved = fs::canonical(target, error);
    return error ? target : resolved;  // a dangling link is replaced by the file
}

// A file the user could not write (read-only, a folder, a device) is not replaced behind the
// user's back. Opening for append changes nothing in the file.
bool MayReplace(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status)) return true;  // a new file: whether the folder takes it shows later
    if (!fs::is_regular_file(status)) return false;
    return std::ofstream(target, std::ios::binary | std::ios::app).is_open();
}

// A name beside `target` that is free now; the random part keeps two savers apart.
fs::path FreeSiblingName(const fs::path& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
        fs::path candidate = target;
        candidate += suffix;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
    return {};
}

bool WriteAll(std::ofstream& out, std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();  // flushes the last buffered bytes: a full disk shows here
    return !out.fail();
}

// The new file gets the permissions of the one it replaces (an open stream keeps writing).
bool KeepPermissions(const fs::path& target, const fs::path& replacement) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status)) return true;
    fs::permissions(replacement, status.permissions(), error);
    return !error;
}

bool RenameOver(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

}  // namespace

bool ReplaceFileContents(const fs::path& requested, std::string_view bytes) {
    if (!requested.has_filename()) return false;
    const fs::path target = FollowLink(requested);
    if (!MayReplace(target)) return false;
    const fs::path temporary = FreeSiblingName(target);
    if (temporary.empty()) return false;

    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;  // the folder takes no new file; nothing was created
    // Permissions first: the contents of a private file are never readable by others.
    const bool replaced =
        KeepPermissions(target, temporary) && WriteAll(out, bytes) && RenameOver(temporary, target);
    std::error_code error;
    if (!replaced) fs::remove(temporary, error);
    return replaced;
}

}  // namespace file
