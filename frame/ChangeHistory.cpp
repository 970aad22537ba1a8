// The configuration's history and its unsaved state: every change of the image becomes one step
// that "Undo" and "Redo" (or Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) walk; the caption's leading "*" and
// the question before quitting say when the image differs from the one last read, written,
// saved or loaded.
#include <wx/msgdlg.h>

#include "frame/ControlTables.h"
#include "frame/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/Keystrokes.h"

using namespace frame;

std::string ZUV_IrudFrm::SlotName(int slot) {
    return "channel " + std::to_string(model::ChannelOfSlot(slot)) + ", " +
           wxGetTranslation(KeyColumnName(model::ColumnOfSlot(slot))).utf8_string();
}

void ZUV_IrudFrm::NoteChange(const std::string& what, const std::string& mergeKey) {
    // A refresh shows an image that its caller records as one step.
    if (refreshing_) return;
    history_.Record(recorded_, image, what, mergeKey);
    recorded_ = image;
    ShowChangeState();
}

void ZUV_IrudFrm::MarkUnchanged() {
    unchangedImage_ = image;
    ShowChangeState();
}

bool ZUV_IrudFrm::HasUnsavedChanges() const {
    return unchangedImage_ && image != *unchangedImage_;
}

void ZUV_IrudFrm::ShowChangeState() {
    const wxString title = _("Keyboard Configuration Utility");
    const wxString caption = HasUnsavedChanges() ? kUnsavedMark + title : title;
    if (GetTitle() != caption) SetTitle(caption);
    ShowSameKeystrokes();
    ShowTestLayoutNotice();
    if (!undoButton) return;
    undoButton->Enable(history_.CanUndo());
    redoButton->Enable(history_.CanRedo());
    undoButton->SetToolTip(history_.CanUndo()
                               ? _("Undo: ") + wxString::FromUTF8(history_.UndoName())
                               : _("Nothing to undo"));
    redoButton->SetToolTip(history_.CanRedo()
                               ? _("Redo: ") + wxString::FromUTF8(history_.RedoName())
                               : _("Nothing to redo"));
}

void ZUV_IrudFrm::Restore(const std::optional<model::History::Restore>& step, const char* done) {
    if (!step) return;
    image = step->image;
    recorded_ = image;
    UpdateButtons();
    ShowChangeState();
    ShowStatus(done + wxString::FromUTF8(step->what));
}

void ZUV_IrudFrm::UndoClick(wxCommandEvent&) {
    // While a key button waits, every key press is its key; a click still undoes.
    Restore(history_.Undo(), kUndoneText);
}

void ZUV_IrudFrm::RedoClick(wxCommandEvent&) {
    Restore(history_.Redo(), kRedoneText);
}

void ZUV_IrudFrm::OnCharHook(wxKeyEvent& event) {
    // The test page lists every key, shortcuts included.
    if (TakeTestKey(event)) return;
    // A waiting key button takes every key, shortcuts included.
    if (KeyButton == 0) {
        const int modifiers = event.GetModifiers();
        const int key = event.GetKeyCode();
        const bool undo = modifiers == wxMOD_CONTROL && key == 'Z';
        const bool redo = (modifiers == wxMOD_CONTROL && key == 'Y') ||
                          (modifiers == (wxMOD_CONTROL | wxMOD_SHIFT) && key == 'Z');
        if (undo || redo) {
            Restore(undo ? history_.Undo() : history_.Redo(), undo ? kUndoneText : kRedoneText);
            return;
        }
    }
    event.Skip();
}

bool ZUV_IrudFrm::AskToQuit() {
    wxMessageDialog question(this, wxGetTranslation(kQuitQuestion), GetTitle(),
                             wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    question.SetOKCancelLabels(wxGetTranslation(kQuitAnswer), wxGetTranslation(kStayAnswer));
    return question.ShowModal() == wxID_OK;
}

bool ZUV_IrudFrm::MayQuit() {
    return !HasUnsavedChanges() || confirmQuit();
}
