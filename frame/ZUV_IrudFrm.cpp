// Window lifecycle: construction of the parts, event routing, first activation, the refresh
// after a change, closing.
#include "frame/ZUV_IrudFrm.h"

#include <wx/intl.h>

#include "frame/About.h"
#include "frame/ControlTables.h"
#include "frame/SheetExport.h"
#include "frame/StatusTexts.h"
#include "frame/platform/KeyboardLayout.h"
#include "model/Keystrokes.h"
#include "texts/Translate.h"

#include <utility>

using namespace frame;

ZUV_IrudFrm::ZUV_IrudFrm(std::unique_ptr<board::HidPlatform> platform, wxWindow* parent,
                         wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    CreateGUIControls();
    // Key presses for a waiting key button arrive here; it takes the focus on a key click.
    keyCatcher = new wxWindow(clientPanel, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxWANTS_CHARS,
                              "KeyCatcher");
    // Only a key button's click gives it the focus; Tab never stops on a window nobody sees.
    keyCatcher->DisableFocusFromKeyboard();
    CreateParts(std::move(platform));
    ShowHistory();  // the caption, and Undo and Redo as the empty history has them
    BindEvents();
}

ZUV_IrudFrm::~ZUV_IrudFrm() {
    // No outcome may reach a window that is gone.
    board_->Stop();
    frame::WatchKeyboardLayout(nullptr);
    delete WxTimer1;
}

void ZUV_IrudFrm::CreateParts(std::unique_ptr<board::HidPlatform> platform) {
    status_ = std::make_unique<StatusLine>(WxStatusBar1);
    board_ = std::make_unique<BoardPanel>(
        *this, std::move(platform), document_, *status_,
        BoardPanel::Controls{Selection, WxButton5, WxButton3, WxButton1, WxTimer1},
        BoardPanel::WindowSide{
            [this](bool read, bool boardPresent) { ShowStart(read, boardPresent); },
            [this](BoardPanel::Quitting how) { return CloseUnlessTheUserStays(how); }});
    keys_ = std::make_unique<KeyGrid>(*this, document_, *status_, *board_, colours,
                                      KeyGrid::Controls{keyButtons, keyCatcher, WxButton71},
                                      [this] { return closing_; });
    channels_ = std::make_unique<ChannelRows>(*this, rows, document_, *keys_, *status_, *board_,
                                              [this] { return closing_; });
    timings_ = std::make_unique<TimingFields>(std::array{WxEdit1, WxEdit2}, document_, colours);
    files_ =
        std::make_unique<FileCommands>(*this, document_, *status_, *board_,
                                       FileCommands::Dialogs{WxSaveFileDialog1, WxOpenFileDialog1});
    document_.changed = [this](Document::Change change) { ShowChange(change); };
}

void ZUV_IrudFrm::ShowStart(bool read, bool boardPresent) {
    // What the hidden pages show is made once the window has shown what it holds, or when one of
    // them is shown first.
    CallAfter([this] {
        testPage->Build();
        sheetPage->Build();
    });
    if (read) return;
    if (boardPresent) {
        // The read failed: "Put" writes the image, so the window shows all it holds.
        UpdateButtons();
    } else {
        // No board: the rows stay empty, and the timing defaults the image holds show.
        WxStaticText6->SetLabel("-.-.-.-");
        timings_->Show();
    }
}

void ZUV_IrudFrm::BindEvents() {
    Bind(wxEVT_CLOSE_WINDOW, &ZUV_IrudFrm::OnClose, this);
    Bind(wxEVT_ACTIVATE, &ZUV_IrudFrm::ZUV_IrudFrmActivate, this);
    for (wxWindow* target : std::initializer_list<wxWindow*>{this, clientPanel, keyCatcher}) {
        target->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { keys_->KeyDown(event); });
        target->Bind(wxEVT_KEY_UP, [](wxKeyEvent& event) { event.Skip(); });
    }
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton71Click, this, ID_WXBUTTON71);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::UndoClick, this, wxID_UNDO);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::RedoClick, this, wxID_REDO);
    Bind(wxEVT_CHAR_HOOK, &ZUV_IrudFrm::OnCharHook, this);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton4Click, this, ID_WXBUTTON4);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton2Click, this, ID_WXBUTTON2);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton6Click, this, ID_WXBUTTON6);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton1Click, this, ID_WXBUTTON1);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton3Click, this, ID_WXBUTTON3);
    Bind(wxEVT_BUTTON, &ZUV_IrudFrm::WxButton5Click, this, ID_WXBUTTON5);
    Bind(wxEVT_CHOICE, &ZUV_IrudFrm::SelectionSelected, this, ID_SELECTION);
    Bind(wxEVT_TIMER, &ZUV_IrudFrm::WxTimer1Timer0, this, ID_WXTIMER1);
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit1Updated, this, ID_WXEDIT1);
    Bind(wxEVT_TEXT, &ZUV_IrudFrm::WxEdit2Updated, this, ID_WXEDIT2);
    // Keys named by what they type follow a switch of the keyboard layout.
    frame::WatchKeyboardLayout([this] {
        CallAfter([this] {
            keys_->RenameLayoutKeys();
            sheetPage->DocumentChanged();
        });
    });
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &ZUV_IrudFrm::Notebook1PageChanged, this, ID_NOTEBOOK1);
    Notebook1->pageShows = [this](wxWindow* page) { PageShows(page); };
    sheetPage->print = [this] { PrintSheet(); };
    sheetPage->exportSheet = [this] { files_->ExportSheet(); };
    for (const ChannelRowControls& row : ChannelRowTable()) {
        const auto forward = [this](void (frame::ChannelRows::*handle)(int)) {
            return [this, handle](wxCommandEvent& event) { (*channels_.*handle)(event.GetId()); };
        };
        Bind(wxEVT_CHOICE, forward(&frame::ChannelRows::FunctionSelected), row.function.id);
        Bind(wxEVT_CHOICE, forward(&frame::ChannelRows::ReductionSelected), row.reduction.id);
        Bind(wxEVT_CHECKBOX, forward(&frame::ChannelRows::FlagClicked), row.phaseB.id);
        Bind(wxEVT_CHECKBOX, forward(&frame::ChannelRows::FlagClicked), row.overrun.id);
        Bind(wxEVT_BUTTON, forward(&frame::ChannelRows::NumberClicked), row.label.id);
        Bind(
            wxEVT_CONTEXT_MENU,
            [this](wxContextMenuEvent& event) {
                channels_->NumberMenu(event.GetId(), event.GetPosition());
            },
            row.label.id);
    }
    for (const KeyButtonControl& key : KeyButtons()) {
        Bind(
            wxEVT_BUTTON, [this](wxCommandEvent& event) { keys_->Click(event.GetId()); }, key.id);
        Bind(
            wxEVT_CONTEXT_MENU,
            [this](wxContextMenuEvent& event) { keys_->Menu(event.GetId(), event.GetPosition()); },
            key.id);
    }
}

void ZUV_IrudFrm::ZUV_IrudFrmActivate(wxActivateEvent& event) {
    event.Skip();
    if (InitFlag) return;
    InitFlag = true;
    board_->Start();
}

void ZUV_IrudFrm::WxButton5Click(wxCommandEvent&) {
    board_->Discover();
}

void ZUV_IrudFrm::SelectionSelected(wxCommandEvent&) {
    board_->Choose(Selection->GetSelection());
}

void ZUV_IrudFrm::WxButton3Click(wxCommandEvent&) {
    board_->Read();
}

void ZUV_IrudFrm::WxButton1Click(wxCommandEvent&) {
    board_->Write();
}

void ZUV_IrudFrm::WxTimer1Timer0(wxTimerEvent&) {
    board_->CheckPresence();
}

void ZUV_IrudFrm::WxButton6Click(wxCommandEvent&) {
    files_->Save();
}

void ZUV_IrudFrm::WxButton2Click(wxCommandEvent&) {
    files_->Load();
}

void ZUV_IrudFrm::WxEdit1Updated(wxCommandEvent&) {
    timings_->TextUpdated(0);
}

void ZUV_IrudFrm::WxEdit2Updated(wxCommandEvent&) {
    timings_->TextUpdated(1);
}

void ZUV_IrudFrm::WxButton71Click(wxCommandEvent&) {
    keys_->ToggleLayout();
}

void ZUV_IrudFrm::UndoClick(wxCommandEvent&) {
    // While a key button waits, every key press is its key; a click still undoes.
    Restore(document_.Undo(), kUndoneText);
}

void ZUV_IrudFrm::RedoClick(wxCommandEvent&) {
    Restore(document_.Redo(), kRedoneText);
}

void ZUV_IrudFrm::Restore(const std::optional<std::string>& step, const char* done) {
    if (step) status_->Show(texts::FormatWx(done, std::string_view(*step)));
}

void ZUV_IrudFrm::OnCharHook(wxKeyEvent& event) {
    // The test page lists every key, shortcuts included.
    if (TestPageShown() && testPage->TakeKey(event, document_.Shown())) return;
    // A waiting key button takes every key, shortcuts included.
    if (keys_->KeyButton() == 0) {
        struct Shortcut {
            int modifiers;
            int key;
            std::function<void()> run;
        };
        // F1, the file commands and Exit as their buttons' tooltips say, undo and redo.
        const Shortcut shortcuts[] = {
            {wxMOD_NONE, WXK_F1, [this] { showAbout(AboutInfo()); }},
            {wxMOD_CONTROL, 'P', [this] { PrintSheet(); }},
            {wxMOD_CONTROL, 'S', [this] { files_->Save(); }},
            {wxMOD_CONTROL, 'O', [this] { files_->Load(); }},
            {wxMOD_CONTROL, 'Q', [this] { board_->Quit(); }},
            {wxMOD_CONTROL, 'Z', [this] { Restore(document_.Undo(), kUndoneText); }},
            {wxMOD_CONTROL, 'Y', [this] { Restore(document_.Redo(), kRedoneText); }},
            {wxMOD_CONTROL | wxMOD_SHIFT, 'Z', [this] { Restore(document_.Redo(), kRedoneText); }},
        };
        for (const Shortcut& shortcut : shortcuts) {
            if (event.GetModifiers() == shortcut.modifiers && event.GetKeyCode() == shortcut.key) {
                shortcut.run();
                return;
            }
        }
    }
    event.Skip();
}

void ZUV_IrudFrm::PrintSheet() {
    if (!sheetPage->Print()) {
        status_->Show(wxString::FromUTF8(SheetStatusText(SheetOutcome::PreviewFailed)), true);
    }
}

void ZUV_IrudFrm::ShowChange(Document::Change change) {
    if (change == Document::Change::Whole) UpdateButtons();
    ShowHistory();
    keys_->ShowSameKeystrokes();
    testPage->ShowFixedLayoutNotice(model::FixedLayoutInUse(document_.Image()));
    sheetPage->DocumentChanged();
}

void ZUV_IrudFrm::UpdateButtons() {
    channels_->ShowAll();
    timings_->Show();
    keys_->FollowImageLayout();
    WxStaticText6->SetLabel(model::FirmwareText(document_.Image()));
}

void ZUV_IrudFrm::ShowHistory() {
    // TRANSLATORS: the window's title.
    const wxString title = _("Keyboard Configuration Utility");
    const wxString caption = document_.HasUnsavedChanges() ? kUnsavedMark + title : title;
    if (GetTitle() != caption) SetTitle(caption);
    const wxString source = document_.SourceText();
    if (sourceLine->GetLabel() != source) sourceLine->SetLabel(source);
    const model::ChangeTracker& history = document_.History();
    undoButton->Enable(history.CanUndo());
    redoButton->Enable(history.CanRedo());
    const wxString undoTip =
        history.CanUndo()
            // TRANSLATORS: the Undo button's tooltip; %s: the name of the change it takes back.
            ? texts::FormatWx("Undo: %s", std::string_view(history.UndoName()))
            : _("Nothing to undo");
    const wxString redoTip =
        history.CanRedo()
            // TRANSLATORS: the Redo button's tooltip; %s: the name of the change it makes again.
            ? texts::FormatWx("Redo: %s", std::string_view(history.RedoName()))
            : _("Nothing to redo");
    undoButton->SetToolTip(undoTip);
    redoButton->SetToolTip(redoTip);
}

void ZUV_IrudFrm::Notebook1PageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    PageShows(Notebook1->GetCurrentPage());
    // On the test page key presses are listed, never captured: a wait started before ends here.
    if (TestPageShown()) {
        keys_->CancelWaiting();
        testPage->FocusList();
    }
}

void ZUV_IrudFrm::PageShows(wxWindow* page) {
    if (page == testPage) testPage->Build();
    if (page == sheetPage) sheetPage->PageShown();
}

bool ZUV_IrudFrm::TestPageShown() const {
    return testPage != nullptr && Notebook1->GetCurrentPage() == testPage;
}

void ZUV_IrudFrm::Shutdown() {
    if (std::exchange(closing_, true)) return;
    // The window goes at once; a board that hangs is waited for a moment at most, then left to
    // the operating system.
    Hide();
    board_->Stop();
    if (WxOpenFileDialog1) WxOpenFileDialog1->Destroy();
    if (WxSaveFileDialog1) WxSaveFileDialog1->Destroy();
    WxOpenFileDialog1 = WxSaveFileDialog1 = nullptr;
    delete WxTimer1;
    WxTimer1 = nullptr;
    Destroy();
}

void ZUV_IrudFrm::OnClose(wxCloseEvent& event) {
    if (closing_ || !event.CanVeto()) {
        Shutdown();
        return;
    }
    event.Veto();
    board_->Quit();
}

void ZUV_IrudFrm::WxButton4Click(wxCommandEvent&) {
    board_->Quit();
}

void ZUV_IrudFrm::EndSession() {
    board_->Quit(BoardPanel::Quitting::SessionEnds);
}

bool ZUV_IrudFrm::CloseUnlessTheUserStays(BoardPanel::Quitting how) {
    // At the session's end no one is there to answer.
    const bool ask = how == BoardPanel::Quitting::AskFirst;
    if (ask && !files_->MayDropUnsaved(FileCommands::UnsavedReason::Quit)) return false;
    Shutdown();
    return true;
}
