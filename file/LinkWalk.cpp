#include "file/LinkWalk.h"

#include <deque>
#include <optional>
#include <system_error>

#include "file/OsFile.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// Links followed in one walk before it gives up, as many as Linux follows.
constexpr int kMostLinks = 40;

// The names of `path` below its root, in the order a walk takes them.
std::deque<fs::path> NamesOf(const fs::path& path) {
    const fs::path names = path.relative_path();
    return {names.begin(), names.end()};
}

// `folder`'s parent. It holds no links, so its own name can simply go; a relative folder that
// has none left climbs beyond the start, and the root is its own parent.
std::optional<fs::path> ParentOf(const fs::path& folder) {
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) return std::nullopt;
    if (folder.has_relative_path() && folder.filename() != "..") return folder.parent_path();
    return folder.has_root_directory() ? folder : folder / "..";
}

}  // namespace

WalkEnd WalkLinks(const fs::path& path, LastName last) {
    std::deque<fs::path> names = NamesOf(path);
    size_t requestedLeft = names.size();  // the path's own names, behind those of links
    fs::path reached = path.root_path();
    std::optional<fs::path> lastAsNamed;  // the last name, in the folder it is in
    int followed = 0;
    while (!names.empty()) {
        const bool requested = names.size() == requestedLeft;
        const fs::path name = names.front();
        names.pop_front();
        if (requested) --requestedLeft;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            const std::optional<fs::path> parent = ParentOf(reached);
            if (!parent) return {};
            reached = *parent;
            continue;
        }
        const fs::path next = reached / name;
        const bool lastName = requested && requestedLeft == 0;
        if (lastName) lastAsNamed = next;
        std::error_code error;
        if ((lastName && last == LastName::Keep) ||
            !fs::is_symlink(fs::symlink_status(next, error))) {
            reached = next;
            continue;
        }
        if (!MayFollowLink(next)) return {.path = {}, .refusedLink = next};
        const fs::path leadsTo = fs::read_symlink(next, error);
        if (error || ++followed > kMostLinks) {
            if (lastAsNamed) return {.path = *lastAsNamed, .refusedLink = {}};
            return {};
        }
        // The link's names come first; an absolute link starts again at the root.
        std::deque<fs::path> linkNames = NamesOf(leadsTo);
        names.insert(names.begin(), linkNames.begin(), linkNames.end());
        if (leadsTo.has_root_directory()) reached = leadsTo.root_path();
    }
    std::error_code error;
    if (lastAsNamed && !fs::exists(reached, error)) reached = *lastAsNamed;
    return {.path = reached, .refusedLink = {}};
}

}  // namespace file
