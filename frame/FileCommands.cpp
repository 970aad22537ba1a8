#include "frame/FileCommands.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "file/FileNames.h"
#include "file/FileStatus.h"
#include "frame/RememberedNames.h"
#include "frame/SheetExport.h"
#include "frame/StatusTexts.h"
#include "frame/platform/FileSystemPath.h"
#include "texts/Translate.h"

namespace frame {

namespace {

using Source = Document::Source;

// The save dialog asked about the name as typed; a name that got ".xml" only afterwards was
// never asked about, and may be taken all the same (by a file, a folder or a link).
bool TakenButNotAsked(const wxString& typed, const wxString& saved) {
    return saved != typed && wxFileName::Exists(saved, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
}

// The board a file is a backup of.
std::optional<file::BackupOrigin> BackupOrigin(const std::string& utf8Path) {
    const auto root = file::DefaultBackupRoot();
    return file::BackupStore(root.value_or(std::filesystem::path())).OriginOf(utf8Path);
}

// The configuration dialogs' one file type: a pattern, the same in every language.
constexpr char kXmlFiles[] = "*.xml";

// The format of each of the export dialog's file types, in the order of its wildcard.
constexpr SheetFormat kFormatOfFilter[] = {SheetFormat::Html, SheetFormat::Csv};

}  // namespace

FileCommands::FileCommands(wxWindow& window, Document& document, StatusLine& status,
                           BoardPanel& board, Dialogs dialogs)
    : promptForPath([](wxFileDialog& dialog) -> std::optional<wxString> {
          if (dialog.ShowModal() != wxID_OK) return std::nullopt;
          return dialog.GetPath();
      }),
      confirmReplace([this](const wxString& path) { return AskToReplace(path); }),
      askAboutUnsaved([this](UnsavedReason reason) { return AskAboutUnsaved(reason); }),
      window_(window),
      document_(document),
      status_(status),
      board_(board),
      dialogs_(dialogs) {}

bool FileCommands::AskToReplace(const wxString& path) {
    const std::string name = wxFileName(path).GetFullName().utf8_string();
    wxMessageDialog question(&window_, wxString::FromUTF8(file::ReplaceQuestionText(name)),
                             window_.GetLabel(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    question.SetYesNoLabels(texts::TrWx(file::kReplaceAnswer), texts::TrWx(file::kKeepAnswer));
    return question.ShowModal() == wxID_YES;
}

FileCommands::UnsavedAnswer FileCommands::AskAboutUnsaved(UnsavedReason reason) {
    wxMessageDialog question(
        &window_, texts::TrWx(reason == UnsavedReason::Quit ? kQuitQuestion : kLoadQuestion),
        window_.GetLabel(), wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    question.SetYesNoCancelLabels(texts::TrWx(kSaveAnswer), texts::TrWx(kDiscardAnswer),
                                  texts::TrWx(kStayAnswer));
    switch (question.ShowModal()) {
        case wxID_YES:
            return UnsavedAnswer::Save;
        case wxID_NO:
            return UnsavedAnswer::Discard;
        default:
            return UnsavedAnswer::Cancel;
    }
}

bool FileCommands::MayDropUnsaved(UnsavedReason reason) {
    if (!document_.HasUnsavedChanges()) return true;
    UnsavedAnswer answer = UnsavedAnswer::Cancel;
    {
        const BoardPanel::DialogScope noChangesUnderTheDialog(board_);
        answer = askAboutUnsaved(reason);
    }
    switch (answer) {
        case UnsavedAnswer::Save:
            return Save();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            return false;
    }
    return false;
}

bool FileCommands::MayWriteTo(const wxString& typed, const wxString& path) {
    return !TakenButNotAsked(typed, path) || confirmReplace(path);
}

bool FileCommands::Save() {
    std::optional<file::SaveOutcome> saved;  // nothing: the user did not save
    {
        // A read that ends meanwhile shows after the save: the file holds what the user saw,
        // and the save's own outcome is the text that stays.
        const BoardPanel::DialogScope noChangesUnderTheDialog(board_);
        wxFileDialog& dialog = SaveFileDialog();
        dialog.SetFilename(ProposedFileName());
        const std::optional<wxString> typed = promptForPath(dialog);
        const std::string path = typed ? file::WithXmlExtension(FileSystemPath(*typed)) : "";
        if (typed && !path.empty() && MayWriteTo(*typed, FromFileSystemPath(path))) {
            saved = file::SaveConfiguration(document_.Shown(), path);
            const std::string name =
                wxFileName(FromFileSystemPath(path)).GetFullName().utf8_string();
            if (saved->saved) document_.Kept(document_.Shown(), {Source::Kind::File, name, {}});
        }
    }
    if (!saved) {
        status_.Show(texts::TrWx(file::kSaveAbortedText));
        return false;
    }
    status_.Show(wxString::FromUTF8(file::SaveStatusText(saved->saved)), !saved->saved);
    status_.Explain(wxString::FromUTF8(file::SaveFailureReason(*saved)));
    return saved->saved;
}

void FileCommands::Load() {
    // Unsaved work is never dropped without a word.
    if (!MayDropUnsaved(UnsavedReason::Load)) {
        status_.Show(texts::TrWx(file::kLoadAbortedText));
        return;
    }
    std::optional<wxString> path;
    {
        // A read that ends meanwhile shows before the load, which then replaces it.
        const BoardPanel::DialogScope noChangesUnderTheDialog(board_);
        path = promptForPath(OpenFileDialog());
    }
    if (!path) {
        status_.Show(texts::TrWx(file::kLoadAbortedText));
        return;
    }
    model::NamedImage loaded(document_.Image());
    const file::LoadResult result = file::LoadConfiguration(FileSystemPath(*path), loaded);
    if (result == file::LoadResult::Loaded) {
        // A file's names win; one that names no channel (saved before there were names) keeps
        // those of the board in use, so that the next "Put" does not forget them.
        if (!model::AnyNamed(loaded.names)) loaded.names = RememberedNames(board_.LastSerial());
        const std::string name = wxFileName(*path).GetFullName().utf8_string();
        // TRANSLATORS: the name of a change, for undo: %s: the name of the file loaded.
        document_.Replace(loaded, texts::Format("load of %s", std::string_view(name)),
                          {Source::Kind::File, name, {}}, true,
                          BackupOrigin(FileSystemPath(*path)));
    }
    status_.Show(wxString::FromUTF8(file::StatusText(result)), result != file::LoadResult::Loaded);
}

void FileCommands::ExportSheet() {
    // The file gets the sheet the user saw when choosing to export it.
    const sheet::Sheet shown = document_.Sheet();
    std::optional<wxString> typed;
    int filter = 0;
    {
        const BoardPanel::DialogScope noChangesUnderTheDialog(board_);
        wxFileDialog dialog(&window_, _("Export the key map"), "", "",
                            // TRANSLATORS: the export dialog's file types, each a name and after
                            // "|" its pattern: translate the names, keep every "|", "*.html" and
                            // "*.csv" as they are.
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
        status_.Show(wxString::FromUTF8(SheetStatusText(SheetOutcome::ExportAborted)));
        return;
    }
    const std::string path = FileSystemPath(*typed);
    const bool known = filter >= 0 && filter < int(std::size(kFormatOfFilter));
    const ExportTarget target =
        ExportTargetOf(path, known ? kFormatOfFilter[filter] : SheetFormat::Html);
    if (!path.empty() && !MayWriteTo(*typed, FromFileSystemPath(target.path))) {
        status_.Show(wxString::FromUTF8(SheetStatusText(SheetOutcome::ExportAborted)));
        return;
    }
    const SheetOutcome outcome =
        path.empty() ? SheetOutcome::ExportFailed : frame::ExportSheet(shown, target);
    status_.Show(wxString::FromUTF8(SheetStatusText(outcome)), outcome != SheetOutcome::Exported);
}

wxString FileCommands::ProposedFileName() const {
    return wxString::FromUTF8(file::ProposedFileName(board_.LastSerial()));
}

wxFileDialog& FileCommands::SaveFileDialog() {
    if (!dialogs_.save) {
        dialogs_.save = new wxFileDialog(&window_, _("Choose a file"), "", "", kXmlFiles,
                                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    }
    return *dialogs_.save;
}

wxFileDialog& FileCommands::OpenFileDialog() {
    if (!dialogs_.open) {
        dialogs_.open =
            new wxFileDialog(&window_, _("Choose a file"), "", "", kXmlFiles, wxFD_OPEN);
    }
    return *dialogs_.open;
}

}  // namespace frame
