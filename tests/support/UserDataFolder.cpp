/*
 * Points two environment variables at one folder while an object lives, then puts back what they
 * held; as the environment belongs to the whole process, overlapping objects must end in reverse
 * order.
 */
#include "tests/support/UserDataFolder.h"

#include <stdlib.h>

namespace testsupport {
namespace {

constexpr char kXdgDataHome[] = "XDG_DATA_HOME";
constexpr char kLocalAppData[] = "LOCALAPPDATA";

std::optional<std::string> Variable(const char* name) {
    const char* value = ::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    ::_putenv_s(name, value ? value->c_str() : "");
#else
    // Nullopt removes the variable, so one that was unset before does not come back as an empty
    // one.
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
#endif
}

}  // namespace

// The old values are read in the initialiser list, before the body overwrites them.
UserDataFolderAt::UserDataFolderAt(const std::filesystem::path& folder)
    : xdgDataHome_(Variable(kXdgDataHome)), localAppData_(Variable(kLocalAppData)) {
    SetVariable(kXdgDataHome, folder.string());
    SetVariable(kLocalAppData, folder.string());
}

UserDataFolderAt::~UserDataFolderAt() {
    SetVariable(kXdgDataHome, xdgDataHome_);
    SetVariable(kLocalAppData, localAppData_);
}

}  // namespace testsupport
