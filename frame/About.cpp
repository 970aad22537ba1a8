#include "frame/About.h"

#include <wx/intl.h>

#include "file/Backups.h"
#include "file/FileNames.h"
#include "frame/AboutTexts.h"
#include "texts/Translate.h"

namespace frame {

wxAboutDialogInfo AboutInfo() {
    wxAboutDialogInfo info;
    info.SetName(_("Encoder Board Configuration Tool"));
    info.SetVersion(ENCODERBOARD_VERSION);
    const auto backups = file::DefaultBackupRoot();
    const wxString backupFolder =
        backups ? wxString::FromUTF8(file::Utf8FromPath(*backups)) : _("none (no data folder)");
#ifdef __WXMSW__
    // TRANSLATORS: where the manual is: %s: the README's path.
    const wxString manual = texts::FormatWx("%s, beside the program", kInstalledReadme);
#else
    const wxString manual =
        // TRANSLATORS: where the manual is: keep the commands "man encoder-board-tool" and "man
        // encoder-board-cli" as they are; %s: the README's path.
        texts::FormatWx("man encoder-board-tool, man encoder-board-cli, and %s", kInstalledReadme);
#endif
    // Three paragraphs, each a whole sentence of its own.
    info.SetDescription(
        _("Configures the USB encoder board: the keystrokes each of its 16 inputs types.") +
        "\n\n" + texts::FormatWx("Backups, kept before every write: %s", backupFolder) + "\n" +
        texts::FormatWx("Manual: %s", manual));
    info.SetCopyright(kCopyrightLine);
    info.SetLicence(wxString::FromUTF8(kLicenceText));
    return info;
}

}  // namespace frame
