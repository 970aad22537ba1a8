#include "cli/LoadFile.h"

#include <algorithm>

#include "file/ConfigFile.h"
#include "file/FileStatus.h"
#include "texts/Translate.h"

namespace cli {

std::optional<model::NamedImage> LoadFile(const std::string& path, const Context& context) {
    model::NamedImage loaded;
    const file::LoadResult result = file::LoadConfiguration(path, loaded);
    if (result == file::LoadResult::Loaded) return loaded;
    // The window's words for what is wrong with the file, without the status bar's blank.
    const std::string status = file::StatusText(result);
    const std::string reason =
        status.substr(std::min(status.find_first_not_of(' '), status.size()));
    // TRANSLATORS: a board's serial number or a file's path, and what went wrong with it.
    context.Complain(texts::Format("%s: %s", path.c_str(), reason.c_str()));
    return std::nullopt;
}

}  // namespace cli
