// The main window: every control, the routing of their events, and the thin handlers that
// move values between the controls and the configuration image.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>

#include "board/BoardLink.h"
#include "board/BoardSession.h"
#include "frame/KeyChooser.h"
#include "frame/KeyTestPage.h"
#include "frame/platform/Toolkit.h"
#include "frame/SheetPage.h"
#include "frame/WindowColours.h"
#include "model/ChangeTracker.h"
#include "model/ConfigImage.h"
#include "sheet/KeyMapSheet.h"

#undef ZUV_IrudFrm_STYLE
#define ZUV_IrudFrm_STYLE (wxRAISED_BORDER | wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)

inline constexpr wxWindowID kFrameId = 1;

class ZUV_IrudFrm : public wxFrame {
  public:
    // `platform` is the HID layer the window finds its boards through.
    ZUV_IrudFrm(std::unique_ptr<board::HidPlatform> platform, wxWindow* parent,
                wxWindowID id = kFrameId,
                const wxString& title = wxT("Encoder Board Configuration Tool"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = ZUV_IrudFrm_STYLE);
    ~ZUV_IrudFrm() override;

    // The configuration image the window edits.
    model::ConfigImage image{};
    // The colours that show state and the backgrounds the window paints, for the theme in use;
    // the state itself is kept in members.
    const frame::WindowColours& colours = frame::ThemeColours();
    // 0, or the key slot waiting for a key press plus 1.
    int KeyButton = 0;
    bool InitFlag = false;
    // How often the current board is asked whether it is still there.
    int pollIntervalMs = 500;
    // How long a board operation may run before the window says it waits and locks the board
    // controls.
    int waitingNoticeMs = 1000;
    // How long "Exit" waits for a write at the board to end: five requests of the kernel's 5 s
    // timeout each, and a little more.
    int writeWaitLimitMs = 30000;
    // The boards: which are plugged in, the current one, transfers; all on the board thread.
    board::BoardSession boards;
    // True from a board operation's request until its outcome and those of the requests that
    // waited for it are shown.
    bool BoardOperationRunning() const { return boards.Busy(); }

    // Asks for a file path; stands in for the modal dialog in tests. Returns nothing on cancel.
    using PathPrompt = std::function<std::optional<wxString>(wxFileDialog& dialog)>;
    PathPrompt promptForPath;
    // Asks whether the existing file `path` may be replaced (true); stands in for the question
    // in tests. By default the real question, AskToReplace.
    using ReplacePrompt = std::function<bool(const wxString& path)>;
    ReplacePrompt confirmReplace = [this](const wxString& path) { return AskToReplace(path); };
    // Asks whether to quit although the configuration has unsaved changes (true); stands in for
    // the question in tests. By default the real question, AskToQuit.
    std::function<bool()> confirmQuit = [this] { return AskToQuit(); };
    bool AskToQuit();
    // Asks whether a backup of board `from`, loaded from its backup folder, may be written to the
    // board `to` (true); stands in for the question in tests. By default the real question.
    using OtherBoardPrompt = std::function<bool(const wxString& from, const wxString& to)>;
    OtherBoardPrompt confirmOtherBoard = [this](const wxString& from, const wxString& to) {
        return AskToWriteBackupElsewhere(from, to);
    };
    bool AskToWriteBackupElsewhere(const wxString& from, const wxString& to);
    bool AskToReplace(const wxString& path);

    // Controls of one channel row.
    struct ChannelRow {
        wxStaticText* number = nullptr;
        wxCheckBox* phaseB = nullptr;
        wxCheckBox* overrun = nullptr;
        wxChoice* reduction = nullptr;
        wxChoice* function = nullptr;
    };
    std::array<ChannelRow, model::kChannels> rows{};       // channel 1 first
    std::array<wxButton*, model::kKeySlots> keyButtons{};  // by key slot

    // Fills the frame's client area and holds the top bar and the notebook (the status bar stays
    // the frame's). Tab moves the focus only among a panel's controls on Windows, never among
    // controls placed on a frame itself.
    wxPanel* clientPanel = nullptr;
    wxNotebook* Notebook1 = nullptr;
    wxPanel* WxNoteBookPage1 = nullptr;
    wxPanel* WxNoteBookPage3 = nullptr;
    // The live test page: key presses listed with the slots that send them.
    frame::KeyTestPage* testPage = nullptr;
    // The key map sheet: shown, printed, exported.
    frame::SheetPage* sheetPage = nullptr;
    wxChoice* Selection = nullptr;
    wxButton* WxButton1 = nullptr;   // Put
    wxButton* WxButton2 = nullptr;   // Load
    wxButton* WxButton3 = nullptr;   // Get
    wxButton* WxButton4 = nullptr;   // Exit
    wxButton* WxButton5 = nullptr;   // Enumerate
    wxButton* WxButton6 = nullptr;   // Save
    wxButton* WxButton71 = nullptr;  // fixed key layout toggle
    wxButton* undoButton = nullptr;
    wxButton* redoButton = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;          // keystroke length
    wxTextCtrl* WxEdit2 = nullptr;          // keystroke pause
    wxStaticText* WxStaticText6 = nullptr;  // firmware version
    wxStaticText* WxStaticText7 = nullptr;  // program version
    // Right of the notebook's tabs: where the configuration shown came from, and whether it was
    // edited since ("From SIM-0001, read 19:32:05 · edited").
    wxStaticText* sourceLine = nullptr;
    wxStatusBar* WxStatusBar1 = nullptr;
    wxTimer* WxTimer1 = nullptr;
    wxFileDialog* WxSaveFileDialog1 = nullptr;
    wxFileDialog* WxOpenFileDialog1 = nullptr;

    // While one lives (around a modal dialog), the poll pauses and board outcomes wait until it
    // ends, so the configuration cannot change under the dialog (BoardHandlers.cpp).
    class DialogScope {
      public:
        explicit DialogScope(ZUV_IrudFrm& frame);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

      private:
        ZUV_IrudFrm& frame_;
    };

    // Handlers are public so that tests can see which one runs; events reach them through Bind.
    // Each group lives in the file named after it.

    // Window lifecycle (ZUV_IrudFrm.cpp).
    void ZUV_IrudFrmActivate(wxActivateEvent& event);   // first activation: find the boards
    void OnClose(wxCloseEvent& event);                  // close box
    void WxButton4Click(wxCommandEvent& event);         // Exit
    void Notebook1PageChanged(wxBookCtrlEvent& event);  // page change: nothing more
    // Shows a one-line outcome in the status bar (and to accessibility tools). A failure stays
    // until the user acts or the board's presence changes: the poll's " Device OK" leaves it.
    void ShowStatus(const wxString& text, bool failure = false);
    wxString StatusText() const;

    // Boards (BoardHandlers.cpp).
    void WxButton5Click(wxCommandEvent& event);     // Enumerate
    void SelectionSelected(wxCommandEvent& event);  // board choice
    void WxButton3Click(wxCommandEvent& event);     // Get
    void WxButton1Click(wxCommandEvent& event);     // Put
    void WxTimer1Timer0(wxTimerEvent& event);       // presence poll

    // Configuration file (FileHandlers.cpp).
    void WxButton6Click(wxCommandEvent& event);  // Save
    void WxButton2Click(wxCommandEvent& event);  // Load
    // The save and open dialogs, made once, on first use, and reused.
    wxFileDialog& SaveFileDialog();
    wxFileDialog& OpenFileDialog();

    // Edits and refresh (EditAndRefresh.cpp).
    void FunctionChoiceSelected(wxCommandEvent& event);   // WxChoice1..16
    void ReductionChoiceSelected(wxCommandEvent& event);  // WxChoice17..24, 33..40
    void FlagCheckBoxClick(wxCommandEvent& event);        // WxCheckBox1..32
    void WxEdit1Updated(wxCommandEvent& event);           // keystroke length
    void WxEdit2Updated(wxCommandEvent& event);           // keystroke pause
    // Refreshes every control from the image.
    void UpdateButtons();
    // Applies the channel's function rule to its row (channel 1..16).
    void UpdateSelection(int channel);

    // Key capture (KeyCapture.cpp).
    void KeyButtonClick(wxCommandEvent& event);  // the 96 key buttons
    // The key menu (KeyMenu.cpp): "Choose key…" and "Clear key".
    void KeyButtonMenu(wxContextMenuEvent& event);
    enum KeyMenuItem { kChooseKeyItem = wxID_HIGHEST + 1, kClearKeyItem };
    // Pops `menu` up at `at` in `owner` and answers the item chosen (wxID_NONE: none); stands in
    // for the popup in tests.
    using MenuPrompt = std::function<int(wxWindow& owner, wxMenu& menu, const wxPoint& at)>;
    MenuPrompt promptForMenuItem = [](wxWindow& owner, wxMenu& menu, const wxPoint& at) {
        return owner.GetPopupMenuSelectionFromUser(menu, at);
    };
    void ChooseKey(int slot);
    // Sets the slot's keystroke as a captured key does: label, marks, one undo step.
    void SetSlotKeystroke(int slot, uint8_t modifier, uint8_t usage);
    struct Keystroke {
        uint8_t modifier;
        uint8_t usage;
    };
    // Shows the key dialog and answers what the user chose, nothing on cancel; stands in for
    // the modal dialog in tests. By default AskForKey.
    using KeyPrompt = std::function<std::optional<Keystroke>(frame::KeyChooser& chooser)>;
    KeyPrompt promptForKey = [this](frame::KeyChooser& chooser) { return AskForKey(chooser); };
    std::optional<Keystroke> AskForKey(frame::KeyChooser& chooser);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // The label of a key slot, built from the image.
    wxString GetKeyInfo(int keyIndex) const;

    // Change history and unsaved state (ChangeHistory.cpp).
    void UndoClick(wxCommandEvent& event);  // Undo
    void RedoClick(wxCommandEvent& event);  // Redo
    void OnCharHook(wxKeyEvent& event);     // Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z
    // True while the image differs from the one the user last read from or wrote to a board,
    // saved or loaded (the configuration after the first activation counts as kept), or while
    // work that a read the user did not ask for replaced was never kept.
    bool HasUnsavedChanges() const;
    // The text of the source line (sourceLine).
    wxString SourceText() const;

    // The live test page is the notebook's page shown.
    bool TestPageShown() const;

    // The key map sheet (SheetHandlers.cpp).
    void SheetPrintClick(wxCommandEvent& event);   // Print…, and Ctrl+P on any page
    void SheetExportClick(wxCommandEvent& event);  // Export…
    // The sheet of the image, named by where it came from, keys named as the buttons show them.
    sheet::Sheet CurrentSheet() const;
    // Opens the print preview of the sheet.
    void PrintSheet();
    // Shows the sheet of the image on its page, whether the page is shown or not: it is small, and
    // a page shown without a page change (by the program) shows it too.
    void RefreshSheet();

    // Fixed key layout (FixedLayout.cpp).
    void WxButton71Click(wxCommandEvent& event);  // fixed key layout toggle
    // What the toggle WxButton71 shows: its start label, the own keys, or the fixed layout as
    // chosen by a click or as read from an image (their labels differ by a dash).
    enum class KeyLayoutLook { Start, OwnKeys, FixedChosen, FixedFromImage };
    static wxString KeyLayoutLabel(KeyLayoutLook look);
    // Enable or disable all 96 key buttons.
    void EnableButtons();
    void DisableButtons();

  private:
    // Construction (ZUV_IrudFrmLayout.cpp) and lifecycle (ZUV_IrudFrm.cpp).
    void CreateGUIControls();
    void CreateChannelPage();
    void CreateParametersPage();
    void CreateTopBar();
    void BindEvents();
    void Shutdown();
    // Puts `text` in the status bar (and to accessibility tools) without changing what counts
    // as shown there: the waiting notice, and a failure shown again.
    void PutStatusText(const wxString& text);

    // Boards (BoardHandlers.cpp).
    using BoardRequest = board::BoardSession::Request;
    // A user's board request, made through `ask`: it runs now or as soon as the board is free.
    void AskBoard(const std::function<void(board::BoardSession&)>& ask);
    // An outcome, on the window's thread.
    void OnBoardReport(BoardRequest request, const board::BoardOutcome& outcome);
    // The waiting notice and the board controls follow whether the board is busy; `restart`
    // when an operation ended, so that the next one has its own second before the notice.
    void FollowBoardState(bool restart);
    // The board operation has run for a while: say so and lock the board controls.
    void OnWaitingNotice(wxTimerEvent& event);
    void EnableBoardControls(bool enable);
    // Shows what a board operation reports: the board list, Get/Put, the image, the status.
    void ShowBoardOutcome(BoardRequest request, const board::BoardOutcome& outcome);
    // The first activation's outcome was shown: start the poll, show what the image holds.
    void AfterFirstActivation(const board::BoardOutcome& outcome);
    // "Exit" or the close box: waits for a write at the board to end, then asks about unsaved
    // work and closes.
    void Quit();
    void OnWriteWaitLimit(wxTimerEvent& event);

    // Configuration file (FileHandlers.cpp).
    // The file name the save dialog proposes: the serial number of the board last seen, made
    // safe as a file name, with ".xml".
    wxString ProposedFileName() const;
    // A save dialog asked about `typed`; `path` is what will be written: false when `path` is
    // another name, taken, and the user does not want it replaced.
    bool MayWriteTo(const wxString& typed, const wxString& path);

    // Names that screen readers give the controls of each channel row (AccessibleNames.cpp).
    void NameChannelControls();
    // Shows `label` on the key button of `slot`, and tells screen readers; `ownKey` when it is
    // the keystroke the image holds for the slot, not a blank.
    void ShowKeyLabel(int slot, const wxString& label, bool ownKey);

    // Key capture (KeyCapture.cpp).
    void UpdateArrays(uint8_t keyModifier, int keyRawCode);
    // Shows whether the slot's button waits for a key (its colour) and remembers it.
    void ShowWaiting(int slot, bool waiting);
    // No key button waits any more, and none shows the waiting colour.
    void CancelWaiting();
    // Moves the focus on from the key catcher when `event` is Tab (Shift+Tab back); false when
    // it is no Tab or the toolkit moves the focus itself.
    bool MoveFocusOnTab(const wxKeyEvent& event);

    // Lists the key press when the test page is shown; true when the key is the page's alone.
    bool TakeTestKey(const wxKeyEvent& event);
    // Colours the slot's key button as it waits or not and sends another slot's keystroke or not.
    void ShowKeyButtonColours(int slot);
    // The tooltip and accessible description of the slot's key button (KeyButtonTips.cpp).
    void ShowKeyButtonTip(int slot);
    // Relabels the key buttons after the user switched keyboard layouts.
    void RenameLayoutKeys();

    // Keystroke timing (TimingEdits.cpp): Length and Pause store only whole numbers from 1 to
    // 250; another text is framed in red and not stored, and leaving the field shows the image's
    // value again.
    struct TimingField {
        wxTextCtrl* ZUV_IrudFrm::*edit;
        int byte;
        const char* tip;  // its tooltip while its text is stored
        const char* what;
        const char* mergeKey;
    };
    static const std::array<TimingField, 2> kTimingFields;
    // A field's place in kTimingFields, which indexes timingRefused_.
    static size_t TimingIndex(const TimingField& field);
    void TimingTextUpdated(const TimingField& field);
    void OnTimingFocusLost(wxFocusEvent& event);
    void MarkTimingRefused(const TimingField& field, bool refused);
    // Shows the image's timings as they are, whatever a board or a file put there.
    void ShowTimings();
    void PaintRefusedTimings(wxPaintEvent& event);
    std::bitset<2> timingRefused_;  // by kTimingFields entry

    // Fixed key layout (FixedLayout.cpp).
    // Shows `look` on WxButton71 and the key buttons, and remembers it.
    void ShowKeyLayout(KeyLayoutLook look);
    bool FixedLayoutShown() const;

    // How much larger than the layout's design the user's text is (CreateGUIControls).
    frame::TextScale textScale_;
    // Takes key presses for a waiting key button: it holds the focus while a slot waits.
    wxWindow* keyCatcher = nullptr;
    // The key slots whose button shows the waiting colour, where a click cancels. A slot stays
    // here when the wait moves on to another button, until its button is clicked or gets a key.
    std::bitset<model::kKeySlots> showsWaiting_;
    // The key slots whose button shows the slot's keystroke.
    std::bitset<model::kKeySlots> showsOwnKey_;
    KeyLayoutLook keyLayoutLook_ = KeyLayoutLook::Start;

    bool closing_ = false;
    int dialogsOpen_ = 0;
    bool pollPaused_ = false;
    bool waitingShown_ = false;    // the waiting notice shows and the board controls are locked
    bool quitAfterWrite_ = false;  // "Exit" waits for a write at the board
    bool failureShown_ = false;    // the status bar says something went wrong
    wxString failureText_;         // what it said
    bool boardShownPresent_ = false;
    wxTimer* waitingNotice_ = nullptr;
    wxTimer* writeWaitLimit_ = nullptr;
    // Serial number of the board last probed, kept after it is unplugged.
    std::wstring lastSerial_;
    // The board (its backup folder's name) whose backup the window shows, loaded from that
    // folder: "Put" asks before writing it to another board. Gone once a board is read.
    std::optional<std::string> backupOf_;

    // Change history and unsaved state (ChangeHistory.cpp).
    // Records the change from the image of the last step to the image now as one step named
    // `what`; changes with the same non-empty `mergeKey` in a row (typing) are one step.
    void NoteChange(const std::string& what, const std::string& mergeKey = {});
    // The history (Undo and Redo with their tooltips), the caption's unsaved mark and the
    // source line.
    void ShowChangeState();
    // The source of a board read or write now, named by the board's serial number.
    model::ChangeTracker::Source BoardSource(model::ChangeTracker::Source::Kind kind,
                                             const std::wstring& serial) const;
    // Shows the image of an undone or redone step, and says so with `done` + its name.
    void Restore(const std::optional<model::History::Restore>& step, const char* done);
    // Quitting is fine: nothing unsaved, or the user said so.
    bool MayQuit();
    // Marks key buttons whose slot sends the same keystroke as another slot in use.
    void ShowSameKeystrokes();

    model::ChangeTracker changes_;
    bool started_ = false;     // the first activation's outcome was shown
    bool refreshing_ = false;  // UpdateButtons runs: its control events are no changes
    // The other slot each key button is marked with as sending the same keystroke; -1: none.
    std::array<int, model::kKeySlots> sameShown_ = [] {
        std::array<int, model::kKeySlots> none;
        none.fill(-1);
        return none;
    }();
};
