// The main window: every control, the routing of their events, and the thin handlers that
// move values between the controls and the configuration image.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <optional>

#include "board/BoardLink.h"
#include "board/BoardWorker.h"
#include "model/ConfigImage.h"

#undef ZUV_IrudFrm_STYLE
#define ZUV_IrudFrm_STYLE (wxRAISED_BORDER | wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)

inline constexpr wxWindowID kFrameId = 1;

// Colours that carry state.
inline const wxColour kWaitingColour(240, 200, 200);
inline const wxColour kFixedLayoutColour(255, 255, 0);
inline const wxColour kFrameColour(220, 230, 250);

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
    // 0, or the key slot waiting for a key press plus 1.
    int KeyButton = 0;
    bool InitFlag = false;
    // How often the current board is asked whether it is still there.
    int pollIntervalMs = 500;
    // How long a board operation may run before the window says it waits and locks the board
    // controls.
    int waitingNoticeMs = 1000;
    // The boards: which are plugged in, the current one, transfers; all on the board thread.
    board::BoardWorker boards;
    // True from the start of a board operation until its outcome is shown.
    bool BoardOperationRunning() const { return boardBusy_; }

    // Asks for a file path; stands in for the modal dialog in tests. Returns nothing on cancel.
    using PathPrompt = std::function<std::optional<wxString>(wxFileDialog& dialog)>;
    PathPrompt promptForPath;
    // Asks whether the existing file `path` may be replaced (true); stands in for the question
    // in tests. By default the real question, AskToReplace.
    using ReplacePrompt = std::function<bool(const wxString& path)>;
    ReplacePrompt confirmReplace = [this](const wxString& path) { return AskToReplace(path); };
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

    wxNotebook* Notebook1 = nullptr;
    wxPanel* WxNoteBookPage1 = nullptr;
    wxPanel* WxNoteBookPage3 = nullptr;
    wxChoice* Selection = nullptr;
    wxButton* WxButton1 = nullptr;          // Put
    wxButton* WxButton2 = nullptr;          // Load
    wxButton* WxButton3 = nullptr;          // Get
    wxButton* WxButton4 = nullptr;          // Exit
    wxButton* WxButton5 = nullptr;          // Enumerate
    wxButton* WxButton6 = nullptr;          // Save
    wxButton* WxButton71 = nullptr;         // fixed key layout toggle
    wxTextCtrl* WxEdit1 = nullptr;          // keystroke length
    wxTextCtrl* WxEdit2 = nullptr;          // keystroke pause
    wxStaticText* WxStaticText6 = nullptr;  // firmware version
    wxStaticText* WxStaticText7 = nullptr;  // program version
    wxStatusBar* WxStatusBar1 = nullptr;
    wxTimer* WxTimer1 = nullptr;
    wxFileDialog* WxSaveFileDialog1 = nullptr;
    wxFileDialog* WxOpenFileDialog1 = nullptr;

    // While one lives (around a modal dialog), the poll pauses and board outcomes wait until it
    // ends, so the configuration cannot change under the dialog.
    class DialogScope {
      public:
        explicit DialogScope(ZUV_IrudFrm& frame);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

      private:
        ZUV_IrudFrm& frame_;
    };

    // The save and open dialogs, made once, on first use, and reused.
    wxFileDialog& SaveFileDialog();
    wxFileDialog& OpenFileDialog();

    // Refreshes every control from the image.
    void UpdateButtons();
    // Applies the channel's function rule to its row (channel 1..16).
    void UpdateSelection(int channel);
    // The text of a key button for a modifier byte and a key name.
    static wxString ButtonLabel(uint8_t modifier, std::string_view keyName);
    // The label of a key slot, built from the image.
    wxString GetKeyInfo(int keyIndex) const;
    void EnableButtons();
    void DisableButtons();
    // Shows a one-line outcome in the status bar (and to accessibility tools).
    void ShowStatus(const wxString& text);
    wxString StatusText() const;

    // Handlers, public so that tests can see which one runs; events reach them through Bind.
    void ZUV_IrudFrmActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void Notebook1PageChanged(wxBookCtrlEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void FunctionChoiceSelected(wxCommandEvent& event);
    void ReductionChoiceSelected(wxCommandEvent& event);
    void FlagCheckBoxClick(wxCommandEvent& event);
    void KeyButtonClick(wxCommandEvent& event);
    void WxEdit1Updated(wxCommandEvent& event);
    void WxEdit2Updated(wxCommandEvent& event);
    void WxButton71Click(wxCommandEvent& event);
    void WxButton5Click(wxCommandEvent& event);
    void SelectionSelected(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxTimer1Timer0(wxTimerEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

  private:
    void CreateGUIControls();
    void CreateChannelPage();
    void CreateParametersPage();
    void CreateTopBar();
    void BindEvents();
    void UpdateArrays(uint8_t keyModifier, int keyRawCode, const wxString& label);
    void Shutdown();
    // Runs `operation` on the board thread unless one is running; `then` runs on the window's
    // thread after its outcome was shown. False when busy: nothing starts, nothing is queued.
    using AfterOutcome = std::function<void(const board::BoardOutcome&)>;
    bool StartBoardOperation(board::BoardWorker::Operation operation, AfterOutcome then = {});
    // An outcome arriving from the board thread.
    void OnBoardOutcome(const board::BoardOutcome& outcome);
    // The board operation has run for a while: say so and lock the board controls.
    void OnWaitingNotice(wxTimerEvent& event);
    void EnableBoardControls(bool enable);
    // Shows what a board operation reports: the board list, Get/Put, the image, the status.
    void ShowBoardOutcome(const board::BoardOutcome& outcome);
    // The file name the save dialog proposes: the serial number of the board last seen, made
    // safe as a file name, with ".xml".
    wxString ProposedFileName() const;

    // Takes key presses for a waiting key button: it holds the focus while a slot waits.
    wxWindow* keyCatcher = nullptr;

    bool boardBusy_ = false;
    bool closing_ = false;
    int dialogsOpen_ = 0;
    bool pollPaused_ = false;
    std::optional<board::BoardOutcome> heldOutcome_;  // arrived while a dialog was open
    int shownSelection_ = -1;                         // the Selection entry of the current board
    AfterOutcome afterOutcome_;
    wxTimer* waitingNotice_ = nullptr;
    // Serial number of the board last probed, kept after it is unplugged.
    std::wstring lastSerial_;
};
