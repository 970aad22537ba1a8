// The window's side of its files: "Save" and "Load" of the configuration with their two dialogs,
// the question before a file is replaced, the names the dialogs propose, and "Export…" of the key
// map sheet.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>

#include "frame/BoardPanel.h"
#include "frame/Document.h"
#include "frame/StatusLine.h"

class wxFileDialog;
class wxWindow;

namespace frame {

class FileCommands {
  public:
    // The save and open dialogs: the window's, made here on first use (a GTK file chooser costs
    // as much to build as half of the window's controls) and reused.
    struct Dialogs {
        wxFileDialog*& save;
        wxFileDialog*& open;
    };
    FileCommands(wxWindow& window, Document& document, StatusLine& status, BoardPanel& board,
                 Dialogs dialogs);

    // Asks for a file path; stands in for the modal dialog in tests. Returns nothing on cancel.
    using PathPrompt = std::function<std::optional<wxString>(wxFileDialog& dialog)>;
    PathPrompt promptForPath;
    // Asks whether the existing file `path` may be replaced (true); stands in for the question
    // in tests. By default the real question, AskToReplace.
    using ReplacePrompt = std::function<bool(const wxString& path)>;
    ReplacePrompt confirmReplace;
    bool AskToReplace(const wxString& path);
    // What to do with changes that are neither saved nor written to a board before quitting or
    // loading drops them; stands in for the question in tests. By default the real question.
    enum class UnsavedReason { Quit, Load };
    enum class UnsavedAnswer { Save, Discard, Cancel };
    using UnsavedPrompt = std::function<UnsavedAnswer(UnsavedReason reason)>;
    UnsavedPrompt askAboutUnsaved;
    UnsavedAnswer AskAboutUnsaved(UnsavedReason reason);
    // True when the configuration may be dropped for `reason`: nothing is unsaved, or the user
    // saved it now (Save, and the save went well) or let it go.
    bool MayDropUnsaved(UnsavedReason reason);

    // Save: true when the file was written.
    bool Save();
    // Load, after asking about unsaved changes.
    void Load();
    // Writes the key map sheet the user sees to an HTML or CSV file.
    void ExportSheet();

    wxFileDialog& SaveFileDialog();
    wxFileDialog& OpenFileDialog();

  private:
    // The file name the save dialog proposes: the serial number of the board last seen, made
    // safe as a file name, with ".xml".
    wxString ProposedFileName() const;
    // A save dialog asked about `typed`; `path` is what will be written: false when `path` is
    // another name, taken, and the user does not want it replaced.
    bool MayWriteTo(const wxString& typed, const wxString& path);

    wxWindow& window_;
    Document& document_;
    StatusLine& status_;
    BoardPanel& board_;
    Dialogs dialogs_;
};

}  // namespace frame
