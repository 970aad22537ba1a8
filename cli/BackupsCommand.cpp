// backups: the backups taken before writes, newest first, with their time and path.
#include <wx/string.h>

#include "cli/Commands.h"
#include "file/Backups.h"
#include "file/FileNames.h"

namespace cli {

ExitCode ListBackups(const Arguments& arguments, const Context& context) {
    if (!context.backupRoot) {
        context.Complain("no folder for backups (set XDG_DATA_HOME or HOME)");
        return ExitCode::FileError;
    }
    const file::BackupStore store(*context.backupRoot);
    const std::string serial =
        arguments.serial
            ? file::BackupFolderName(wxString::FromUTF8(*arguments.serial).ToStdWstring())
            : std::string();
    const std::vector<file::Backup> backups = store.List(serial);
    if (backups.empty()) {
        context.Complain("no backups in " + file::Utf8FromPath(arguments.serial
                                                                   ? store.Root() / serial
                                                                   : store.Root()));
    }
    for (const file::Backup& backup : backups) {
        context.out << backup.time << " UTC  " << backup.serial << "  "
                    << file::Utf8FromPath(backup.path) << '\n';
    }
    return ExitCode::Done;
}

}  // namespace cli
