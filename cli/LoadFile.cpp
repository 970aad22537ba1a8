#include "cli/LoadFile.h"

#include "file/ConfigFile.h"
#include "file/FileStatus.h"

namespace cli {

std::optional<model::NamedImage> LoadFile(const std::string& path, const Context& context) {
    model::NamedImage loaded;
    const file::LoadResult result = file::LoadConfiguration(path, loaded);
    if (result == file::LoadResult::Loaded) return loaded;
    // The window's words for what is wrong with the file, without the status bar's blank.
    context.Complain(path + ":" + file::StatusText(result));
    return std::nullopt;
}

}  // namespace cli
