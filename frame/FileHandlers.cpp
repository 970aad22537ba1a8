// "Save" and "Load": the window's side of the configuration file, and its two dialogs.
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "frame/platform/FileSystemPath.h"

using namespace frame;

namespace {

// The save dialog asked about the name as typed; a name that got ".xml" only afterwards was
// never asked about, and may be taken all the same (by a file, a folder or a link).
bool TakenButNotAsked(const wxString& typed, const wxString& saved) {
    return saved != typed && wxFileName::Exists(saved, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
}

// The board a file is a backup of, when it lies in that board's backup folder.
std::optional<std::string> BackupOrigin(const std::string& utf8Path) {
    const auto root = file::DefaultBackupRoot();
    if (!root) return std::nullopt;
    return file::BackupStore(*root).SerialOfBackup(file::PathFromUtf8(utf8Path));
}

}  // namespace

bool ZUV_IrudFrm::AskToReplace(const wxString& path) {
    const std::string name = wxFileName(path).GetFullName().utf8_string();
    wxMessageDialog question(this, wxString::FromUTF8(file::ReplaceQuestionText(name)), GetTitle(),
                             wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    question.SetYesNoLabels(wxString::FromUTF8(file::kReplaceAnswer),
                            wxString::FromUTF8(file::kKeepAnswer));
    return question.ShowModal() == wxID_YES;
}

bool ZUV_IrudFrm::MayWriteTo(const wxString& typed, const wxString& path) {
    return !TakenButNotAsked(typed, path) || confirmReplace(path);
}

void ZUV_IrudFrm::WxButton6Click(wxCommandEvent&) {
    failureShown_ = false;
    std::optional<bool> saved;  // nothing: the user did not save
    {
        // A read that ends meanwhile shows after the save: the file holds what the user saw,
        // and the save's own outcome is the text that stays.
        const DialogScope noChangesUnderTheDialog(*this);
        wxFileDialog& dialog = SaveFileDialog();
        dialog.SetFilename(ProposedFileName());
        const std::optional<wxString> typed = promptForPath(dialog);
        const std::string path = typed ? file::WithXmlExtension(FileSystemPath(*typed)) : "";
        if (typed && !path.empty() && MayWriteTo(*typed, FromFileSystemPath(path))) {
            saved = file::SaveConfiguration(image, path);
            const std::string name =
                wxFileName(FromFileSystemPath(path)).GetFullName().utf8_string();
            if (*saved) changes_.Kept(image, {model::ChangeTracker::Source::Kind::File, name, {}});
            ShowChangeState();
        }
    }
    if (!saved) {
        ShowStatus(file::kSaveAbortedText);
    } else {
        ShowStatus(wxString::FromUTF8(file::SaveStatusText(*saved)), !*saved);
    }
}

void ZUV_IrudFrm::WxButton2Click(wxCommandEvent&) {
    std::optional<wxString> path;
    {
        // A read that ends meanwhile shows before the load, which then replaces it.
        const DialogScope noChangesUnderTheDialog(*this);
        path = promptForPath(OpenFileDialog());
    }
    if (!path) {
        ShowStatus(file::kLoadAbortedText);
        return;
    }
    const model::ConfigImage before = image;
    const file::LoadResult result = file::LoadConfiguration(FileSystemPath(*path), image);
    if (result == file::LoadResult::Loaded) {
        backupOf_ = BackupOrigin(FileSystemPath(*path));
        UpdateButtons();
        const std::string name = wxFileName(*path).GetFullName().utf8_string();
        changes_.Replaced(before, image, "load of " + name,
                          {model::ChangeTracker::Source::Kind::File, name, {}}, true);
        ShowChangeState();
    }
    ShowStatus(wxString::FromUTF8(file::StatusText(result)), result != file::LoadResult::Loaded);
}

wxString ZUV_IrudFrm::ProposedFileName() const {
    return wxString::FromUTF8(file::ProposedFileName(lastSerial_));
}

wxFileDialog& ZUV_IrudFrm::SaveFileDialog() {
    if (!WxSaveFileDialog1) {
        WxSaveFileDialog1 = new wxFileDialog(this, _("Choose a file"), "", "", _("*.xml"),
                                             wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    }
    return *WxSaveFileDialog1;
}

wxFileDialog& ZUV_IrudFrm::OpenFileDialog() {
    if (!WxOpenFileDialog1) {
        WxOpenFileDialog1 =
            new wxFileDialog(this, _("Choose a file"), "", "", _("*.xml"), wxFD_OPEN);
    }
    return *WxOpenFileDialog1;
}
