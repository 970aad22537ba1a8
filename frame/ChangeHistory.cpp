// The configuration's history and its unsaved state: every change of the image becomes one step
// that "Undo" and "Redo" (or Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) walk; the caption's leading "*" and
// the question before quitting say when the image differs from the one last read, written,
// saved or loaded.
#include <wx/msgdlg.h>

#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/Keystrokes.h"

using namespace frame;

void ZUV_IrudFrm::NoteChange(const std::string& what, const std::string& mergeKey) {
    // A refresh shows an image that its caller records as one step.
    if (refreshing_) return;
    changes_.Edited(image, what, mergeKey);
    ShowChangeState();
}

bool ZUV_IrudFrm::HasUnsavedChanges() const {
    return started_ && changes_.Unsaved(image);
}

wxString ZUV_IrudFrm::SourceText() const {
    using Kind = model::ChangeTracker::Source::Kind;
    const model::ChangeTracker::Source& source = changes_.Origin();
    const wxString name = wxString::FromUTF8(source.name);
    const wxString time = wxString::FromUTF8(source.time);
    wxString text;
    switch (source.kind) {
        case Kind::Nothing:
            text = _("Not read from a board");
            break;
        case Kind::Read:
            text = wxString::Format(_("From %s, read %s"), name, time);
            break;
        case Kind::Written:
            text = wxString::Format(_("From %s, written %s"), name, time);
            break;
        case Kind::File:
            text = wxString::Format(_("From file %s"), name);
            break;
    }
    if (started_ && changes_.EditedSinceSource(image)) text += wxString(L" \u00B7 edited");
    return text;
}

void ZUV_IrudFrm::ShowChangeState() {
    const wxString title = _("Keyboard Configuration Utility");
    const wxString caption = HasUnsavedChanges() ? kUnsavedMark + title : title;
    if (GetTitle() != caption) SetTitle(caption);
    if (sourceLine) {
        const wxString source = SourceText();
        if (sourceLine->GetLabel() != source) sourceLine->SetLabel(source);
    }
    ShowSameKeystrokes();
    if (testPage) testPage->ShowFixedLayoutNotice(model::FixedLayoutInUse(image));
    RefreshSheet();
    if (!undoButton) return;
    undoButton->Enable(changes_.CanUndo());
    redoButton->Enable(changes_.CanRedo());
    undoButton->SetToolTip(changes_.CanUndo()
                               ? _("Undo: ") + wxString::FromUTF8(changes_.UndoName())
                               : _("Nothing to undo"));
    redoButton->SetToolTip(changes_.CanRedo()
                               ? _("Redo: ") + wxString::FromUTF8(changes_.RedoName())
                               : _("Nothing to redo"));
}

void ZUV_IrudFrm::Restore(const std::optional<model::History::Restore>& step, const char* done) {
    if (!step) return;
    image = step->image;
    UpdateButtons();
    ShowChangeState();
    ShowStatus(done + wxString::FromUTF8(step->what));
}

void ZUV_IrudFrm::UndoClick(wxCommandEvent&) {
    // While a key button waits, every key press is its key; a click still undoes.
    Restore(changes_.Undo(), kUndoneText);
}

void ZUV_IrudFrm::RedoClick(wxCommandEvent&) {
    Restore(changes_.Redo(), kRedoneText);
}

void ZUV_IrudFrm::OnCharHook(wxKeyEvent& event) {
    // The test page lists every key, shortcuts included.
    if (TakeTestKey(event)) return;
    // A waiting key button takes every key, shortcuts included.
    if (KeyButton == 0) {
        const int modifiers = event.GetModifiers();
        const int key = event.GetKeyCode();
        if (modifiers == wxMOD_CONTROL && key == 'P') {
            PrintSheet();
            return;
        }
        const bool undo = modifiers == wxMOD_CONTROL && key == 'Z';
        const bool redo = (modifiers == wxMOD_CONTROL && key == 'Y') ||
                          (modifiers == (wxMOD_CONTROL | wxMOD_SHIFT) && key == 'Z');
        if (undo || redo) {
            Restore(undo ? changes_.Undo() : changes_.Redo(), undo ? kUndoneText : kRedoneText);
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
