// Another user's link in a shared folder, as only root can lay it out: the save through it must
// be refused.
#pragma once

#include <filesystem>
#include <optional>

namespace testsupport {

// Makes `folder`/shared a folder that every user may add files to, sticky, owned by one user,
// and in it `folder`/shared/link, a link to `leadsTo` that belongs to another. The link's path;
// nothing when this process is not root, who alone may give files away.
std::optional<std::filesystem::path> PlantAnotherUsersLink(const std::filesystem::path& folder,
                                                           const std::filesystem::path& leadsTo);

}  // namespace testsupport
