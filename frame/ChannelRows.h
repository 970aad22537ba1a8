// The channel rows of the channel page: each row's function, pulse reduction and two flags write
// their own byte or bit of the image; a row's function decides which of its key buttons and
// whether its reduction take input (UpdateSelection). A row's number names its channel (its menu
// and the name dialog) and shows the name as its tooltip. The names screen readers give the
// row's controls, with the channel's name.
#pragma once

#include <wx/string.h>

#include <array>
#include <functional>
#include <optional>

#include "frame/BoardPanel.h"
#include "frame/Document.h"
#include "frame/KeyGrid.h"
#include "frame/NameDialog.h"
#include "frame/PopupMenu.h"
#include "frame/StatusLine.h"
#include "model/ConfigImage.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxMenu;
class wxPoint;
class wxWindow;

namespace frame {

// Controls of one channel row.
struct ChannelRow {
    wxButton* number = nullptr;
    wxCheckBox* phaseB = nullptr;
    wxCheckBox* overrun = nullptr;
    wxChoice* reduction = nullptr;
    wxChoice* function = nullptr;
};

class ChannelRows {
  public:
    using Rows = std::array<ChannelRow, model::kChannels>;  // channel 1 first
    // `closing` says the window is on its way out: a name dialog posted before is not shown then.
    ChannelRows(wxWindow& window, const Rows& rows, Document& document, KeyGrid& keys,
                StatusLine& status, BoardPanel& board, std::function<bool()> closing);

    // The menu's popup; stands in for it in tests.
    MenuPrompt promptForMenuItem = ShowPopupMenu;
    // Shows the name dialog and answers the text typed, nothing on cancel; stands in for the
    // modal dialog in tests. By default AskForName.
    using NamePrompt = std::function<std::optional<wxString>(NameDialog& dialog)>;
    NamePrompt promptForName;
    std::optional<wxString> AskForName(NameDialog& dialog);
    enum MenuItem { kNameItem = wxID_HIGHEST + 1 };

    // The events of a row's controls, by window ID.
    void FunctionSelected(int id);
    void ReductionSelected(int id);
    void FlagClicked(int id);
    // A channel number's click (Space or Enter on it too): the name dialog.
    void NumberClicked(int id);
    // A channel number's menu (right click, the menu key, Shift+F10): "Name this channel…".
    void NumberMenu(int id, const wxPoint& screenPosition);
    // The name dialog of `channel` (1..16); a name typed is one undo step.
    void NameChannel(int channel);

    // Applies the channel's function rule to its row (channel 1..16): its key buttons and its
    // reduction.
    void UpdateSelection(int channel);
    // Every row as the image has it, and each row's name.
    void ShowAll();

  private:
    // The channel's name on its number's tooltip and in the names of its row's controls.
    void ShowName(int channel);

    wxWindow& window_;
    const Rows& rows_;
    Document& document_;
    KeyGrid& keys_;
    StatusLine& status_;
    BoardPanel& board_;
    std::function<bool()> closing_;
    // The name each row's controls say now, so that only a new one renames them.
    std::array<std::optional<std::string>, model::kChannels> namesShown_;
};

}  // namespace frame
