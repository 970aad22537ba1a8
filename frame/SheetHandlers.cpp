// The key map sheet in the window: its page follows the image, "Print…" and Ctrl+P open the print
// preview, "Export…" writes HTML or CSV.
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "frame/KeyNames.h"
#include "frame/SheetExport.h"
#include "frame/ZUV_IrudFrm.h"
#include "frame/platform/FileSystemPath.h"

using namespace frame;

namespace {

// The format of each of the export dialog's file types, in the order of its wildcard.
constexpr SheetFormat kFormatOfFilter[] = {SheetFormat::Html, SheetFormat::Csv};

// As the key buttons show it, in the user's keyboard layout.
std::string KeyText(uint8_t modifier, uint8_t usage) {
    return KeystrokeLabel(modifier, usage).Strip(wxString::leading).utf8_string();
}

}  // namespace

sheet::Sheet ZUV_IrudFrm::CurrentSheet() const {
    using Kind = model::ChangeTracker::Source::Kind;
    const model::ChangeTracker::Source& origin = changes_.Origin();
    sheet::Source source = sheet::Unnamed{};
    if (origin.kind == Kind::Read || origin.kind == Kind::Written) {
        source = sheet::FromBoard{origin.name, model::FirmwareText(image)};
    } else if (origin.kind == Kind::File) {
        source = sheet::FromFile{origin.name};
    }
    return sheet::BuildSheet(image, source, KeyText);
}

void ZUV_IrudFrm::RefreshSheet() {
    if (sheetPage) sheetPage->ShowSheet(sheet::RenderHtml(CurrentSheet()));
}

void ZUV_IrudFrm::PrintSheet() {
    if (!sheetPage->PreviewSheet(sheet::RenderHtml(CurrentSheet()))) {
        ShowStatus(SheetStatusText(SheetOutcome::PreviewFailed), true);
    }
}

void ZUV_IrudFrm::SheetPrintClick(wxCommandEvent&) {
    PrintSheet();
}

void ZUV_IrudFrm::SheetExportClick(wxCommandEvent&) {
    // The file gets the sheet the user saw when choosing to export it.
    const sheet::Sheet shown = CurrentSheet();
    std::optional<wxString> typed;
    int filter = 0;
    {
        const DialogScope noChangesUnderTheDialog(*this);
        wxFileDialog dialog(this, _("Export the key map"), "", "",
                            _("HTML page (*.html)|*.html|CSV table (*.csv)|*.csv"),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        // Named after the board, made safe as a file name like the configuration's.
        wxFileName proposed(ProposedFileName());
        proposed.SetName(proposed.GetName().empty() ? wxString("key-map")
                                                    : proposed.GetName() + "-key-map");
        proposed.SetExt("html");
        dialog.SetFilename(proposed.GetFullName());
        typed = promptForPath(dialog);
        filter = dialog.GetFilterIndex();
    }
    if (!typed) {
        ShowStatus(SheetStatusText(SheetOutcome::ExportAborted));
        return;
    }
    const std::string path = FileSystemPath(*typed);
    const bool known = filter >= 0 && filter < int(std::size(kFormatOfFilter));
    const ExportTarget target =
        ExportTargetOf(path, known ? kFormatOfFilter[filter] : SheetFormat::Html);
    if (!path.empty() && !MayWriteTo(*typed, FromFileSystemPath(target.path))) {
        ShowStatus(SheetStatusText(SheetOutcome::ExportAborted));
        return;
    }
    const SheetOutcome outcome =
        path.empty() ? SheetOutcome::ExportFailed : ExportSheet(shown, target);
    ShowStatus(SheetStatusText(outcome), outcome != SheetOutcome::Exported);
}
