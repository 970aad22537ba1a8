// The user's data folder, where writes to a board leave their backups, pointed at a folder of
// the test's own while this object lives, so that no test writes into the real home.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

class UserDataFolderAt {
  public:
    explicit UserDataFolderAt(const std::filesystem::path& folder);
    ~UserDataFolderAt();
    UserDataFolderAt(const UserDataFolderAt&) = delete;
    UserDataFolderAt& operator=(const UserDataFolderAt&) = delete;

  private:
    std::optional<std::string> xdgDataHome_;
    std::optional<std::string> localAppData_;
};

}  // namespace testsupport
