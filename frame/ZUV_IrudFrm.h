// The main window: every control and its construction, the routing of their events to the parts
// that own each behaviour (Document, BoardPanel, KeyGrid, ChannelRows, TimingFields,
// FileCommands and the pages), the refresh after a change, the status bar, and closing.
#pragma once

#include <wx/aboutdlg.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/HidPlatform.h"
#include "frame/BoardPanel.h"
#include "frame/ChannelRows.h"
#include "frame/Document.h"
#include "frame/FileCommands.h"
#include "frame/KeyGrid.h"
#include "frame/KeyTestPage.h"
#include "frame/PageBook.h"
#include "frame/SheetPage.h"
#include "frame/StatusLine.h"
#include "frame/TimingFields.h"
#include "frame/WindowColours.h"
#include "frame/platform/Toolkit.h"
#include "model/ConfigImage.h"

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

    // The parts, each the only writer of its state.
    frame::Document& document() { return document_; }
    const frame::Document& document() const { return document_; }
    frame::StatusLine& status() { return *status_; }
    const frame::StatusLine& status() const { return *status_; }
    frame::BoardPanel& board() { return *board_; }
    const frame::BoardPanel& board() const { return *board_; }
    frame::KeyGrid& keys() { return *keys_; }
    const frame::KeyGrid& keys() const { return *keys_; }
    frame::FileCommands& files() { return *files_; }
    frame::ChannelRows& channels() { return *channels_; }

    // The colours that show state and the backgrounds the window paints, for the theme in use.
    const frame::WindowColours& colours = frame::ThemeColours();
    // The first activation's outcome was shown.
    bool FirstActivationDone() const { return InitFlag && document_.HasStarted(); }
    // The live test page is the notebook's page shown.
    bool TestPageShown() const;
    // Refreshes every control from the image.
    void UpdateButtons();
    // The session ends (a signal, the system shutting down): as "Exit", but without asking about
    // unsaved changes, since no one is there to answer; a write at the board ends first.
    void EndSession();
    // The window is closing: nothing keeps it any more.
    bool Closing() const { return closing_; }
    // Shows the About box (F1); stands in for it in tests.
    std::function<void(const wxAboutDialogInfo& info)> showAbout =
        [this](const wxAboutDialogInfo& info) { wxAboutBox(info, this); };

    std::array<frame::ChannelRow, model::kChannels> rows{};  // channel 1 first
    std::array<wxButton*, model::kKeySlots> keyButtons{};    // by key slot

    // Fills the frame's client area and holds the top bar and the notebook (the status bar stays
    // the frame's). Tab moves the focus only among a panel's controls on Windows, never among
    // controls placed on a frame itself.
    wxPanel* clientPanel = nullptr;
    frame::PageBook* Notebook1 = nullptr;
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
    // Made on first use (FileCommands).
    wxFileDialog* WxSaveFileDialog1 = nullptr;
    wxFileDialog* WxOpenFileDialog1 = nullptr;

  private:
    // Construction (ZUV_IrudFrmLayout.cpp) and lifecycle (ZUV_IrudFrm.cpp).
    void CreateGUIControls();
    void CreateChannelPage();
    void CreateParametersPage();
    void CreateTopBar();
    void CreateParts(std::unique_ptr<board::HidPlatform> platform);
    void BindEvents();
    void Shutdown();
    // Quitting is fine: the session ends, or nothing is unsaved, saved now, or the user let it
    // go. Then the window closes.
    bool CloseUnlessTheUserStays(frame::BoardPanel::Quitting how);

    // The designer's handlers, each handing the event to the part that owns its behaviour.
    void ZUV_IrudFrmActivate(wxActivateEvent& event);   // first activation: find the boards
    void OnClose(wxCloseEvent& event);                  // close box
    void WxButton4Click(wxCommandEvent& event);         // Exit
    void Notebook1PageChanged(wxBookCtrlEvent& event);  // a click on a page's tab
    void WxButton5Click(wxCommandEvent& event);         // Enumerate
    void SelectionSelected(wxCommandEvent& event);      // board choice
    void WxButton3Click(wxCommandEvent& event);         // Get
    void WxButton1Click(wxCommandEvent& event);         // Put
    void WxTimer1Timer0(wxTimerEvent& event);           // presence poll
    void WxButton6Click(wxCommandEvent& event);         // Save
    void WxButton2Click(wxCommandEvent& event);         // Load
    void WxEdit1Updated(wxCommandEvent& event);         // keystroke length
    void WxEdit2Updated(wxCommandEvent& event);         // keystroke pause
    void WxButton71Click(wxCommandEvent& event);        // fixed key layout toggle
    void UndoClick(wxCommandEvent& event);              // Undo
    void RedoClick(wxCommandEvent& event);              // Redo
    // Keys for the whole window: the test page's, then F1, Ctrl+P, Ctrl+S, Ctrl+O, Ctrl+Q,
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
    void OnCharHook(wxKeyEvent& event);

    // The first activation's outcome was shown (BoardPanel).
    void ShowStart(bool read, bool boardPresent);
    // What the window shows after the document changed.
    void ShowChange(frame::Document::Change change);
    // The caption's unsaved mark, the source line, and Undo and Redo with their tooltips.
    void ShowHistory();
    // A page is about to show, or was just shown by a click: it shows what it shows now.
    void PageShows(wxWindow* page);
    // Undo or Redo, said in the status bar as `done` + the step's name.
    void Restore(const std::optional<std::string>& step, const char* done);
    void PrintSheet();

    // How much larger than the layout's design the user's text is (CreateGUIControls).
    frame::TextScale textScale_;
    // Takes key presses for a waiting key button (KeyGrid).
    wxWindow* keyCatcher = nullptr;
    bool InitFlag = false;  // the first activation came
    bool closing_ = false;

    frame::Document document_;
    std::unique_ptr<frame::StatusLine> status_;
    std::unique_ptr<frame::BoardPanel> board_;
    std::unique_ptr<frame::KeyGrid> keys_;
    std::unique_ptr<frame::ChannelRows> channels_;
    std::unique_ptr<frame::TimingFields> timings_;
    std::unique_ptr<frame::FileCommands> files_;
};
