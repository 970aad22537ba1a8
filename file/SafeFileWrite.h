// Replacing a file so that it is either wholly old or wholly new, never half written, and
// writing a new file that never takes a name already taken.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace file {

// The name to try for the temporary file beside `target` at attempt 0, 1, ...
using TemporaryName =
    std::function<std::filesystem::path(const std::filesystem::path& target, int attempt)>;

// `target` with a random suffix, in its folder: "config.xml.tmp1f3a9c07". The name is cut short
// where it would grow beyond the 255 bytes a file system takes, so that any name can be saved.
std::filesystem::path RandomTemporaryName(const std::filesystem::path& target, int attempt);

// How a save ended. True when saved.
struct SaveOutcome {
    bool saved = false;
    // The link that stopped the save, another user's in a shared folder; empty when none did.
    std::filesystem::path refusedLink;
    // The file replaced has an access control list that the new one could not be given: the
    // save was refused rather than open the file to more users or fewer.
    bool accessListLost = false;
    explicit operator bool() const { return saved; }
};

// Writes `bytes` to a new private file beside `target`, gives it the permissions of `target`
// and its group where the user may, its access control list too (or those of any new file), syncs
// it to the disk and only then renames it over `target`, so that even after a power cut `target`
// holds the old contents or the whole new ones. A name that is taken, even by a symbolic link, is
// never written through: the next name is tried. Not saved, with `target` untouched and no file
// left behind, when the folder can't take a new file, the write fails, or `target` exists but is
// not a writable regular file. A symbolic link keeps pointing at its file, which is the one
// replaced. Links anywhere on the way, in each folder as at the end, are followed only where the
// system would follow them (LinkWalk.h): another user's link in a shared sticky folder fails the
// save with nothing written, and the outcome names it.
SaveOutcome ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                                const TemporaryName& nameFor = RandomTemporaryName);

// Writes `bytes` as the new file `target` (private until given the permissions of a new file,
// synced), and puts it in place only if no file of that name exists, in one step: two writers
// never get one name, and nothing that stands at `target` (a file, a link) is replaced or
// written through. No temporary file is left behind when it fails. The folders on the way
// are walked as a save walks them: a refused link fails it.
enum class NewFileResult { Written, NameTaken, Failed };
NewFileResult WriteNewFile(const std::filesystem::path& target, std::string_view bytes,
                           const TemporaryName& nameFor = RandomTemporaryName);

}  // namespace file
