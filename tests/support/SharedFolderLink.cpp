/*
 * Creates the folder and the link while root still owns both, then gives them away, returning
 * nothing if either change of owner fails.
 */
#include "tests/support/SharedFolderLink.h"

#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

std::optional<fs::path> PlantAnotherUsersLink(const fs::path& folder, const fs::path& leadsTo) {
    // Users the kernel knows by number alone.
    constexpr uid_t kFolderOwner = 64103;
    constexpr uid_t kPlanter = 64102;
    if (::geteuid() != 0) return std::nullopt;
    const fs::path shared = folder / "shared";
    const fs::path link = shared / "link";
    fs::create_directory(shared);
    fs::create_symlink(leadsTo, link);
    // lchown acts on the link itself; chown would follow it and give away what `leadsTo` names.
    if (::lchown(shared.c_str(), kFolderOwner, kFolderOwner) != 0 ||
        ::lchown(link.c_str(), kPlanter, kPlanter) != 0) {
        return std::nullopt;
    }
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    return link;
}

}  // namespace testsupport
