// The 96 key buttons: what each shows (its label, colours, tooltip, accessible name and whether
// it takes a click, all set together by ShowSlot), the capture of a key for a waiting button, the
// key menu with its chooser, and the fixed key layout toggle. The only writer of the buttons'
// state and of the image's keystrokes and fixed layout flag.
#pragma once

#include <wx/string.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "frame/BoardPanel.h"
#include "frame/Document.h"
#include "frame/KeyChooser.h"
#include "frame/PopupMenu.h"
#include "frame/StatusLine.h"
#include "frame/WindowColours.h"
#include "model/ConfigImage.h"
#include "model/Keystrokes.h"

class wxButton;
class wxContextMenuEvent;
class wxKeyEvent;
class wxMenu;
class wxWindow;

namespace frame {

class KeyGrid {
  public:
    struct Controls {
        std::array<wxButton*, model::kKeySlots> buttons;  // by key slot
        // Takes key presses for a waiting key button: it holds the focus while a slot waits.
        wxWindow* catcher;
        wxButton* layoutToggle;  // WxButton71
    };
    // What the toggle shows: its start label, the own keys, or the fixed layout as chosen by a
    // click or as read from an image (their labels differ by a dash).
    enum class LayoutLook { Start, OwnKeys, FixedChosen, FixedFromImage };
    static wxString LayoutLabel(LayoutLook look);
    // Every label the toggle shows in turn, in the user's language.
    static std::vector<wxString> LayoutLabels();

    // `closing` says the window is on its way out: a chooser posted before is not shown then.
    KeyGrid(wxWindow& window, Document& document, StatusLine& status, BoardPanel& board,
            const WindowColours& colours, Controls controls, std::function<bool()> closing);

    // The menu's popup; stands in for it in tests.
    using MenuPrompt = frame::MenuPrompt;
    MenuPrompt promptForMenuItem = ShowPopupMenu;
    struct Keystroke {
        uint8_t modifier;
        uint8_t usage;
    };
    // Shows the key dialog and answers what the user chose, nothing on cancel; stands in for the
    // modal dialog in tests. By default AskForKey.
    using KeyPrompt = std::function<std::optional<Keystroke>(KeyChooser& chooser)>;
    KeyPrompt promptForKey;
    std::optional<Keystroke> AskForKey(KeyChooser& chooser);
    enum MenuItem { kChooseKeyItem = wxID_HIGHEST + 1, kClearKeyItem };

    // A key button's click (window ID `id`): the button waits for a key, or stops waiting.
    void Click(int id);
    // A key press that reached the window or the catcher: the waiting button's key.
    void KeyDown(wxKeyEvent& event);
    // The key menu of the key button with window ID `id`: "Choose key…" and "Clear key".
    void Menu(int id, const wxPoint& screenPosition);
    // Sets the slot's keystroke as a captured key does: one undo step, and the button shows it.
    void SetSlotKeystroke(int slot, uint8_t modifier, uint8_t usage);
    // No key button waits any more, and none shows the waiting colour.
    void CancelWaiting();
    // 0, or the key slot waiting for a key plus 1.
    int KeyButton() const { return waiting_ ? *waiting_ + 1 : 0; }
    // "Use VozAvavir" / "Use My Own Keys": switches the image's fixed layout flag.
    void ToggleLayout();

    // The label of a key slot, built from the image.
    wxString Label(int slot) const;
    // The six key buttons of channel `channel` (1..16), which take a key and show it as the
    // channel's function uses them.
    void ShowChannel(int channel);
    // Marks key buttons whose slot sends the same keystroke as another slot in use.
    void ShowSameKeystrokes();
    // The toggle follows the image's fixed layout flag.
    void FollowImageLayout();
    // Relabels the key buttons after the user switched keyboard layouts.
    void RenameLayoutKeys();
    // Enable or disable all 96 key buttons.
    void EnableButtons() { EnableAll(true); }
    void DisableButtons() { EnableAll(false); }

  private:
    // Shows the slot's button as the image and the grid's state have it: its label (the slot's
    // keystroke, or a blank for a slot its channel does not use), colours, tooltip and name.
    void ShowSlot(int slot);
    // "Choose key…": the chooser, then the slot's keystroke.
    void ChooseKey(int slot);
    // What a key button shows now.
    struct Shown {
        wxString label;
        // The label is the slot's keystroke (true) or a blank; nothing before the first image.
        std::optional<bool> ownKey;
        bool enabled = true;          // the button takes a click
        bool paintedWaiting = false;  // colours for the waiting state and the mark below
        int paintedSame = model::kNoSlot;
        wxString tip;
        wxString accessibleName;
    };
    void ShowLayout(LayoutLook look);
    void ShowWaiting(int slot, bool waiting);
    void EnableAll(bool enable);
    void Enable(int slot, bool enable);
    wxString TipOf(int slot) const;
    // The name of the channel of `slot`; empty when it has none.
    const std::string& ChannelNameOf(int slot) const;
    // Moves the focus on from the catcher when `event` is Tab (Shift+Tab back); false when it is
    // no Tab or the toolkit moves the focus itself.
    bool MoveFocusOnTab(const wxKeyEvent& event);

    wxWindow& window_;
    Document& document_;
    StatusLine& status_;
    BoardPanel& board_;
    const WindowColours& colours_;
    Controls controls_;
    std::function<bool()> closing_;
    std::optional<int> waiting_;  // the slot whose button waits for a key
    // The slots whose button shows the waiting colour, where a click cancels. A slot stays here
    // when the wait moves on to another button, until its button is clicked or gets a key.
    std::bitset<model::kKeySlots> waitingColour_;
    // The other slot each slot sends the same keystroke as; model::kNoSlot: none.
    std::array<int, model::kKeySlots> same_;
    std::array<Shown, model::kKeySlots> shown_{};
    LayoutLook layoutLook_ = LayoutLook::Start;
};

}  // namespace frame
