// "Save" and "Load": the window's side of the configuration file, and its two dialogs.
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "frame/ZUV_IrudFrm.h"

namespace {

// The save dialog asked about the name as typed; a name that got ".xml" only afterwards was
// never asked about, and may be taken all the same (by a file, a folder or a link).
bool TakenButNotAsked(const wxString& typed, const wxString& saved) {
    return saved != typed && wxFileName::Exists(saved, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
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

void ZUV_IrudFrm::WxButton6Click(wxCommandEvent&) {
    // A read that ends meanwhile shows after the save: the file holds what the user saw.
    const DialogScope noChangesUnderTheDialog(*this);
    wxFileDialog& dialog = SaveFileDialog();
    dialog.SetFilename(ProposedFileName());
    const std::optional<wxString> typed = promptForPath(dialog);
    const wxString path =
        typed ? wxString::FromUTF8(file::WithXmlExtension(typed->utf8_string())) : wxString();
    if (!typed || (TakenButNotAsked(*typed, path) && !confirmReplace(path))) {
        ShowStatus(file::kSaveAbortedText);
        return;
    }
    const bool saved = file::SaveConfiguration(image, path.utf8_string());
    if (saved) MarkUnchanged();
    ShowStatus(wxString::FromUTF8(file::SaveStatusText(saved)));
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
    const file::LoadResult result = file::LoadConfiguration(path->utf8_string(), image);
    if (result == file::LoadResult::Loaded) {
        UpdateButtons();
        NoteChange("load of " + wxFileName(*path).GetFullName().utf8_string());
        MarkUnchanged();
    }
    ShowStatus(wxString::FromUTF8(file::StatusText(result)));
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
