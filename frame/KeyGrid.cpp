#include "frame/KeyGrid.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/StatusTexts.h"
#include "frame/platform/Toolkit.h"
#include "keys/KeyEvent.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"
#include "texts/Translate.h"

#include <utility>

namespace frame {

namespace {

struct LayoutLookRow {
    KeyGrid::LayoutLook look;
    bool fixed;         // yellow toggle, key buttons disabled
    const char* label;  // of the toggle
};

// clang-format off
constexpr LayoutLookRow kLayoutLooks[] = {
    // look                                  fixed  label
    // TRANSLATORS: the key layout toggle before the user chose: VOZAvavir is the name of the
    // board's built-in key set; keep the name and the arrow.
    {KeyGrid::LayoutLook::Start,            false, wxTRANSLATE("VOZAvavir -->")},
    // TRANSLATORS: the key layout toggle while the user's own keys are used: a click switches to
    // the board's built-in key set, VozAvavir; keep the name and the arrow.
    {KeyGrid::LayoutLook::OwnKeys,          false, wxTRANSLATE("Use VozAvavir -->")},
    // TRANSLATORS: the key layout toggle while the board's built-in key set is used, as the
    // user chose it: a click switches back to the user's own keys. The long arrow tells it from
    // the next text.
    {KeyGrid::LayoutLook::FixedChosen,      true,  wxTRANSLATE("Use My Own Keys -->")},
    // TRANSLATORS: the key layout toggle while the board's built-in key set is used, as the
    // configuration read had it: a click switches to the user's own keys. The short arrow tells
    // it from the text before.
    {KeyGrid::LayoutLook::FixedFromImage,   true,  wxTRANSLATE("Use My Own Keys ->")},
};
// clang-format on

// The names of the changes to a key slot and the texts that name one.
const SlotSentence kKeyChange{
    // TRANSLATORS: the name of a change, for undo: the key of a channel's event column, "key of
    // channel 3, DOWN or OFF".
    wxTRANSLATE("key of channel %d, %s"),
    // TRANSLATORS: the name of a change, for undo: the key of a named channel's event column,
    // "key of channel 3 HDG knob, DOWN or OFF".
    wxTRANSLATE("key of channel %d %s, %s")};
const SlotSentence kSameKeystrokeTip{
    // TRANSLATORS: a key button's tooltip: another slot sends the same keystroke.
    wxTRANSLATE("Same keystroke as channel %d, %s"),
    // TRANSLATORS: a key button's tooltip: another slot, of a named channel, sends the same
    // keystroke.
    wxTRANSLATE("Same keystroke as channel %d %s, %s")};
const SlotSentence kChooserTitle{
    // TRANSLATORS: the title of the dialog that picks a key for a channel's event column.
    wxTRANSLATE("Choose key for channel %d, %s"),
    // TRANSLATORS: the title of the dialog that picks a key for a named channel's event column.
    wxTRANSLATE("Choose key for channel %d %s, %s")};

const LayoutLookRow& RowOf(KeyGrid::LayoutLook look) {
    for (const LayoutLookRow& row : kLayoutLooks) {
        if (row.look == look) return row;
    }
    return kLayoutLooks[0];
}

}  // namespace

wxString KeyGrid::LayoutLabel(LayoutLook look) {
    return texts::TrWx(RowOf(look).label);
}

std::vector<wxString> KeyGrid::LayoutLabels() {
    std::vector<wxString> labels;
    for (const LayoutLookRow& row : kLayoutLooks) labels.push_back(texts::TrWx(row.label));
    return labels;
}

KeyGrid::KeyGrid(wxWindow& window, Document& document, StatusLine& status, BoardPanel& board,
                 const WindowColours& colours, Controls controls, std::function<bool()> closing)
    : promptForKey([this](KeyChooser& chooser) { return AskForKey(chooser); }),
      window_(window),
      document_(document),
      status_(status),
      board_(board),
      colours_(colours),
      controls_(controls),
      closing_(std::move(closing)) {
    same_.fill(model::kNoSlot);
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        // The key buttons start without a keystroke.
        shown_[slot].accessibleName = KeyButtonName(slot, {}, wxString());
        SetAccessibleName(controls_.buttons[slot], shown_[slot].accessibleName);
        shown_[slot].tip = controls_.buttons[slot]->GetToolTipText();
    }
}

wxString KeyGrid::Label(int slot) const {
    const model::ConfigImage& image = document_.Image();
    return KeystrokeLabel(image.Modifier[slot], image.UsageID[slot]);
}

const std::string& KeyGrid::ChannelNameOf(int slot) const {
    return document_.NameOf(model::ChannelOfSlot(slot));
}

wxString KeyGrid::TipOf(int slot) const {
    if (waitingColour_[slot]) return _("Press the key to assign, or click again to cancel");
    wxString tip = texts::TrWx(KeyColumnTooltip(model::ColumnOfSlot(slot)));
    // A wiring hint: two slots in use with one keystroke almost always mean a mistake.
    if (same_[slot] != model::kNoSlot) {
        tip += "\n" + AboutSlot(kSameKeystrokeTip, same_[slot], ChannelNameOf(same_[slot]));
    }
    // A key named by the user's layout names its US key too.
    if (shown_[slot].ownKey == true) {
        const wxString position = UsPositionNote(document_.Image().UsageID[slot]);
        if (!position.empty()) tip += "\n" + position;
    }
    return tip;
}

void KeyGrid::ShowSlot(int slot) {
    wxButton* button = controls_.buttons[slot];
    Shown& shown = shown_[slot];
    // Until a refresh or a key decides it, a button keeps the label it was made with.
    const wxString label = !shown.ownKey   ? shown.label
                           : *shown.ownKey ? Label(slot)
                                           : wxString(" ");
    if (shown.label != label) {
        shown.label = label;
        SetButtonText(button, label);
    }
    // Screen readers hear the channel's name too.
    const wxString name = KeyButtonName(slot, ChannelNameOf(slot), shown.label);
    if (shown.accessibleName != name) {
        shown.accessibleName = name;
        SetAccessibleName(button, name);
    }
    // The waiting colour behind, the same-keystroke mark in red on the label.
    const bool waiting = waitingColour_[slot];
    if (shown.paintedWaiting != waiting || shown.paintedSame != same_[slot]) {
        shown.paintedWaiting = waiting;
        shown.paintedSame = same_[slot];
        button->SetBackgroundColour(waiting ? colours_.waiting : wxNullColour);
        if (same_[slot] == model::kNoSlot) {
            button->SetForegroundColour(wxNullColour);
        } else {
            button->SetForegroundColour(waiting ? colours_.sameKeystrokeWaiting
                                                : colours_.sameKeystroke);
        }
        button->Refresh();
    }
    const wxString tip = TipOf(slot);
    if (shown.tip != tip) {
        shown.tip = tip;
        button->SetToolTip(tip);
        SetAccessibleDescription(button, tip);
    }
}

void KeyGrid::ShowChannel(int channel) {
    const model::ConfigImage& image = document_.Image();
    // Only the slots the channel's function uses take a key and show it; while the board's fixed
    // layout is in use none takes one, and they keep their labels.
    const bool keysEditable = !model::FixedLayoutInUse(image);
    for (int column = 1; column <= model::kEventColumns; ++column) {
        const int slot = model::SlotOf(channel, column);
        const bool used = model::SlotUsedByFunction(image, slot);
        shown_[slot].ownKey = used;
        Enable(slot, used && keysEditable);
        ShowSlot(slot);
    }
}

void KeyGrid::Enable(int slot, bool enable) {
    if (shown_[slot].enabled == enable) return;
    shown_[slot].enabled = enable;
    controls_.buttons[slot]->Enable(enable);
}

void KeyGrid::ShowSameKeystrokes() {
    const std::array<int, model::kKeySlots> same = model::SameKeystrokeSlots(document_.Image());
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (same[slot] == same_[slot]) continue;
        same_[slot] = same[slot];
        ShowSlot(slot);
    }
}

void KeyGrid::RenameLayoutKeys() {
    if (closing_()) return;
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (shown_[slot].ownKey == true) ShowSlot(slot);
    }
}

void KeyGrid::EnableAll(bool enable) {
    for (int slot = 0; slot < model::kKeySlots; ++slot) Enable(slot, enable);
}

void KeyGrid::ShowWaiting(int slot, bool waiting) {
    waitingColour_[slot] = waiting;
    ShowSlot(slot);
}

void KeyGrid::Click(int id) {
    const int slot = SlotOfKeyButton(id);
    if (slot < 0) return;
    // A button that still shows the waiting colour cancels, even after the wait has moved on to
    // another button.
    if (waitingColour_[slot]) {
        waiting_.reset();
        ShowWaiting(slot, false);
    } else {
        waiting_ = slot;
        ShowWaiting(slot, true);
        controls_.catcher->SetFocus();
    }
}

void KeyGrid::CancelWaiting() {
    waiting_.reset();
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (waitingColour_[slot]) ShowWaiting(slot, false);
    }
}

void KeyGrid::KeyDown(wxKeyEvent& event) {
    if (!waiting_) {
        // The catcher may keep the focus after a wait that a click ended: from there, Tab moves
        // on as anywhere else.
        if (event.GetEventObject() == controls_.catcher && !MoveFocusOnTab(event)) event.Skip();
        return;
    }
    // A modifier on its own leaves the slot waiting.
    if (keys::IsModifierAlone(event)) return;
    const int slot = *waiting_;
    SetSlotKeystroke(slot, keys::ModifierByteOfEvent(event),
                     keys::UsageIdOfKeyCode(keys::VirtualKeyOfEvent(event)));
    // Back to the button just set, so that Tab and Shift+Tab go on through the grid from there.
    controls_.buttons[slot]->SetFocus();
}

bool KeyGrid::MoveFocusOnTab(const wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB) return false;
    // The catcher wants every key, so on Windows no Tab reaches its panel's navigation: ask the
    // panel here. Where the toolkit moves the focus itself (GTK) this does nothing.
    int flags = wxNavigationKeyEvent::FromTab;
    flags |= event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward;
    if (event.ControlDown()) flags |= wxNavigationKeyEvent::WinChange;
    return controls_.catcher->Navigate(flags);
}

void KeyGrid::Menu(int id, const wxPoint& screenPosition) {
    const int slot = SlotOfKeyButton(id);
    if (slot < 0 || !controls_.buttons[slot]->IsEnabled()) return;
    CancelWaiting();  // the menu's choice, not the next key, sets the slot
    wxMenu menu;
    // The ellipsis is UTF-8 in the source; the locale need not be.
    menu.Append(kChooseKeyItem, texts::TrWx("Choose key\u2026"));
    menu.Append(kClearKeyItem, _("Clear key"));
    wxButton* button = controls_.buttons[slot];
    // From the keyboard the menu opens below the button, not where the pointer happens to be.
    const wxPoint at = screenPosition == wxDefaultPosition ? wxPoint(0, button->GetSize().y)
                                                           : button->ScreenToClient(screenPosition);
    switch (promptForMenuItem(*button, menu, at)) {
        case kChooseKeyItem:
            window_.CallAfter([this, slot] { ChooseKey(slot); });
            break;
        case kClearKeyItem:
            SetSlotKeystroke(slot, 0, 0);
            break;
        default:
            break;
    }
}

void KeyGrid::ChooseKey(int slot) {
    if (closing_() || !controls_.buttons[slot]->IsEnabled()) return;
    std::optional<Keystroke> chosen;
    {
        const model::ConfigImage& image = document_.Image();
        KeyChooser chooser(&window_, AboutSlot(kChooserTitle, slot, ChannelNameOf(slot)),
                           image.Modifier[slot], image.UsageID[slot]);
        chosen = promptForKey(chooser);
    }
    if (chosen) SetSlotKeystroke(slot, chosen->modifier, chosen->usage);
    controls_.buttons[slot]->SetFocus();
}

std::optional<KeyGrid::Keystroke> KeyGrid::AskForKey(KeyChooser& chooser) {
    const BoardPanel::DialogScope boardsWait(board_);
    if (chooser.ShowModal() != wxID_OK) return std::nullopt;
    return Keystroke{chooser.Modifier(), chooser.Usage()};
}

void KeyGrid::SetSlotKeystroke(int slot, uint8_t modifier, uint8_t usage) {
    // A wait on this button ends: the slot has its key.
    if (waiting_ == slot) waiting_.reset();
    waitingColour_[slot] = false;
    document_.Edit(AboutSlot(kKeyChange, slot, ChannelNameOf(slot)).utf8_string(),
                   [&](model::ConfigImage& image) {
                       image.Modifier[slot] = modifier;
                       image.UsageID[slot] = usage;
                   });
    shown_[slot].ownKey = true;
    ShowSlot(slot);
}

void KeyGrid::ShowLayout(LayoutLook look) {
    layoutLook_ = look;
    const bool fixed = RowOf(look).fixed;
    controls_.layoutToggle->SetBackgroundColour(fixed ? colours_.fixedLayout : wxNullColour);
    controls_.layoutToggle->SetLabel(LayoutLabel(look));
}

void KeyGrid::FollowImageLayout() {
    if (model::FixedLayoutInUse(document_.Image())) {
        ShowLayout(LayoutLook::FixedFromImage);
    } else if (RowOf(layoutLook_).fixed) {
        // The window showed the fixed layout, the image says own keys: follow the image.
        ShowLayout(LayoutLook::OwnKeys);
    }
}

void KeyGrid::ToggleLayout() {
    // Any value but 0 counts as set here; the refresh shows only 1 as the fixed layout.
    const bool toFixed = document_.Image().Configuration[model::kFixedLayoutByte] == 0;
    // TRANSLATORS: the name of a change, for undo: the switch between the board's built-in key
    // set and the user's own keys.
    document_.Edit(texts::Tr("fixed key layout"), [toFixed](model::ConfigImage& image) {
        image.Configuration[model::kFixedLayoutByte] = toFixed ? 1 : 0;
    });
    ShowLayout(toFixed ? LayoutLook::FixedChosen : LayoutLook::OwnKeys);
    if (toFixed) {
        DisableButtons();
    } else {
        // Back to own keys: each row offers only the key buttons its function uses.
        for (int channel = 1; channel <= model::kChannels; ++channel) ShowChannel(channel);
    }
    status_.Show(texts::TrWx(toFixed ? kFixedLayoutText : kOwnKeysText));
}

}  // namespace frame
