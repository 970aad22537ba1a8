#include "frame/About.h"

#include <wx/intl.h>

#include "file/Backups.h"
#include "file/FileNames.h"
#include "frame/AboutTexts.h"

namespace frame {

wxAboutDialogInfo AboutInfo() {
    wxAboutDialogInfo info;
    info.SetName(_("Encoder Board Configuration Tool"));
    info.SetVersion(ENCODERBOARD_VERSION);
    const auto backups = file::DefaultBackupRoot();
    const wxString backupFolder =
        backups ? wxString::FromUTF8(file::Utf8FromPath(*backups)) : _("none (no data folder)");
#ifdef __WXMSW__
    const wxString manual = wxString::Format(_("%s, beside the program"), kInstalledReadme);
#else
    const wxString manual = wxString::Format(
        _("man encoder-board-tool, man encoder-board-cli, and %s"), kInstalledReadme);
#endif
    info.SetDescription(
        _("Configures the USB encoder board: the keystrokes each of its 16 inputs types.") +
        "\n\n" + wxString::Format(_("Backups, kept before every write: %s"), backupFolder) + "\n" +
        wxString::Format(_("Manual: %s"), manual));
    info.SetCopyright(kCopyrightLine);
    info.SetLicence(wxString::FromUTF8(kLicenceText));
    return info;
}

}  // namespace frame
