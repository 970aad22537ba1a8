// backups: the backups taken before writes, newest first, with their time and path.
#include <wx/string.h>

#include "cli/Commands.h"
#include "file/Backups.h"
#include "file/FileNames.h"
#include "texts/Translate.h"

namespace cli {

ExitCode ListBackups(const Arguments& arguments, const Context& context) {
    if (!context.backupRoot) {
        // TRANSLATORS: XDG_DATA_HOME and HOME are the names of environment variables.
        context.Complain(texts::Tr("no folder for backups (set XDG_DATA_HOME or HOME)"));
        return ExitCode::FileError;
    }
    const file::BackupStore store(*context.backupRoot);
    const std::string serial =
        arguments.serial
            ? file::BackupFolderName(wxString::FromUTF8(*arguments.serial).ToStdWstring())
            : std::string();
    const std::vector<file::Backup> backups = store.List(serial);
    if (backups.empty()) {
        const std::string folder =
            file::Utf8FromPath(arguments.serial ? store.Root() / serial : store.Root());
        // TRANSLATORS: %s is the path of the folder of backups.
        context.Complain(texts::Format("no backups in %s", folder.c_str()));
    }
    for (const file::Backup& backup : backups) {
        // TRANSLATORS: one backup: the time it was taken (UTC), the board's serial number and
        // the backup's path, in columns two blanks apart.
        context.out << texts::Format("%s UTC  %s  %s", backup.time.c_str(), backup.serial.c_str(),
                                     file::Utf8FromPath(backup.path).c_str())
                    << '\n';
    }
    return ExitCode::Done;
}

}  // namespace cli
