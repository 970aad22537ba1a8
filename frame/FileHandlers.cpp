// "Save" and "Load": the window's side of the configuration file.
#include "file/ConfigFile.h"
#include "frame/ZUV_IrudFrm.h"

void ZUV_IrudFrm::WxButton6Click(wxCommandEvent&) {
    wxFileDialog& dialog = SaveFileDialog();
    dialog.SetFilename(ProposedFileName());
    const std::optional<wxString> path = promptForPath(dialog);
    if (!path) {
        ShowStatus(file::kSaveAbortedText);
        return;
    }
    const bool saved = file::SaveConfiguration(image, file::WithXmlExtension(path->utf8_string()));
    ShowStatus(wxString::FromUTF8(file::SaveStatusText(saved)));
}

void ZUV_IrudFrm::WxButton2Click(wxCommandEvent&) {
    const std::optional<wxString> path = promptForPath(OpenFileDialog());
    if (!path) {
        ShowStatus(file::kLoadAbortedText);
        return;
    }
    const file::LoadResult result = file::LoadConfiguration(path->utf8_string(), image);
    if (result == file::LoadResult::Loaded) UpdateButtons();
    ShowStatus(wxString::FromUTF8(file::StatusText(result)));
}
