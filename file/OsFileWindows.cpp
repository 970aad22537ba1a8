// Files on Windows: wide-character paths throughout (a user name with any letters works), files
// opened by CreateFileW and then handed to the C runtime as a descriptor, so that OsFile stays
// one int on every system.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "file/OsFile.h"

namespace file {
namespace {

namespace fs = std::filesystem;

int DescriptorOf(HANDLE handle, int flags) {
    if (handle == INVALID_HANDLE_VALUE) return -1;
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (descriptor < 0) ::CloseHandle(handle);
    return descriptor;
}

HANDLE HandleOf(int descriptor) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

// Others may read, write and even rename or delete the file meanwhile, as on Linux.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

OsFile OsFile::OpenToRead(const fs::path& path) {
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, so it fails here already.
    return OsFile(DescriptorOf(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                               _O_RDONLY));
}

OsFile OsFile::CreatePrivate(const fs::path& path, std::error_code& error) {
    // CREATE_NEW never opens what is there already, a link included. Write-through: the bytes
    // are on the disk when a write returns. No other program may open it until it is complete.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    const DWORD lastError = ::GetLastError();
    const int descriptor = DescriptorOf(handle, _O_WRONLY);
    if (descriptor >= 0) {
        error.clear();
    } else if (lastError == ERROR_FILE_EXISTS || lastError == ERROR_ALREADY_EXISTS) {
        error = std::make_error_code(std::errc::file_exists);
    } else {
        error = std::error_code(static_cast<int>(lastError), std::system_category());
    }
    return OsFile(descriptor);
}

std::optional<std::uintmax_t> OsFile::RegularFileSize() const {
    const HANDLE handle = HandleOf(descriptor_);
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !::GetFileSizeEx(handle, &size)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(size.QuadPart);
}

std::ptrdiff_t OsFile::ReadSome(char* buffer, size_t size) {
    return ::_read(descriptor_, buffer, static_cast<unsigned>(size));  // size is one chunk
}

bool OsFile::GiveAccess(const FileAccess&) {
    // Windows keeps access in the folder's inherited ACL, and ReplaceFileW carries the old
    // file's attributes over: there is nothing to copy by hand.
    return true;
}

bool OsFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        constexpr size_t kLargestWrite = 1 << 30;  // _write takes an unsigned int
        const auto size = static_cast<unsigned>(std::min(bytes.size(), kLargestWrite));
        const int written = ::_write(descriptor_, bytes.data(), size);
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool OsFile::SyncToDisk() {
    return ::FlushFileBuffers(HandleOf(descriptor_)) != 0;
}

bool OsFile::Close() {
    if (descriptor_ < 0) return true;
    return ::_close(std::exchange(descriptor_, -1)) == 0;
}

bool MayFollowLink(const fs::path&) {
    return true;  // Windows guards its folders with ACLs, not with a rule for links
}

std::optional<FileAccess> AccessToReplace(const fs::path& path) {
    // The read-only attribute is checked by itself, as Windows does; Wine run by root would
    // grant the handle.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) {
        return std::nullopt;
    }
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    ::CloseHandle(handle);
    return FileAccess{};  // see GiveAccess
}

fs::perms NewFilePermissions() {
    return fs::perms::owner_read | fs::perms::owner_write;  // unused: see GiveAccess
}

bool PutInPlaceOf(const fs::path& replacement, const fs::path& target) {
    // ReplaceFileW keeps the replaced file's attributes, streams and security; a target that
    // does not exist yet (or can't be replaced so) is taken by a move, written through to the
    // disk before the call returns.
    if (::ReplaceFileW(target.c_str(), replacement.c_str(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return true;
    }
    return ::MoveFileExW(replacement.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PutInPlaceOfNew(const fs::path& replacement, const fs::path& target, std::error_code& error) {
    // Without MOVEFILE_REPLACE_EXISTING a move never takes a name that is taken.
    if (::MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error.clear();
        return true;
    }
    const DWORD lastError = ::GetLastError();
    error = lastError == ERROR_ALREADY_EXISTS || lastError == ERROR_FILE_EXISTS
                ? std::make_error_code(std::errc::file_exists)
                : std::error_code(static_cast<int>(lastError), std::system_category());
    return false;
}

bool IsOwnFolder(const fs::path& folder) {
    // A user's folders under the data folder are the user's; a junction or link leads elsewhere.
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void SyncFolder(const fs::path& folder) {
    // Best effort, as elsewhere: the folder's entries reach the disk where the file system lets
    // a folder be flushed.
    const HANDLE handle =
        ::CreateFileW(folder.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    ::FlushFileBuffers(handle);
    ::CloseHandle(handle);
}

std::optional<fs::path> UserDataFolder() {
    // Wide, so that a user name with any letters works.
    if (const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
        local && fs::path(local).is_absolute()) {
        return fs::path(local);
    }
    return std::nullopt;
}

}  // namespace file
