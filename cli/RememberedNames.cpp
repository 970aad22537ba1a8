/*
 * Derives the names' store from the backup root.
 */
#include "cli/RememberedNames.h"

namespace cli {

std::optional<file::NameStore> NameStoreOf(const Context& context) {
    // The only empty result: WriteBoards dereferences after checking backupRoot alone.
    if (!context.backupRoot) return std::nullopt;
    return file::NameStore(file::NamesFolderBeside(*context.backupRoot));
}

}  // namespace cli
