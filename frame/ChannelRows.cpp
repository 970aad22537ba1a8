/*
 * Ties the channel rows' controls to the document in both directions. A control's event arrives
 * with its id, which is turned into a channel number; the handler then reads the control and
 * records a named edit, while ShowAll paints the rows back from the document's image and names.
 * Channels count from 1 and 0 means that the id belongs to no row, so rows and image bytes are
 * reached with channel - 1. Naming runs through a modal dialog instead, and the typed text must
 * pass model::ChannelNameOf before the document takes it.
 */
#include "frame/ChannelRows.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "frame/ControlSetters.h"
#include "frame/ControlTables.h"
#include "frame/StatusTexts.h"
#include "frame/platform/Toolkit.h"
#include "model/Keystrokes.h"
#include "model/NamedImage.h"
#include "texts/Translate.h"

#include <string>
#include <utility>

namespace frame {

namespace {

// ShowName walks a table of these. The lambdas that fill `control` become plain function pointers,
// so they cannot capture; returning wxWindow* lets buttons, choices and check boxes share one
// table.
struct RowControlName {
    wxWindow* (*control)(const ChannelRow& row);
    // Formatted with the channel alone, whereas `named` gets the channel and then the name:
    // channel 3 called "Jog" turns "Channel %d function" into "Channel 3 (Jog) function".
    const char* unnamed;  // "%d": the channel's number
    const char* named;    // "%d": its number, "%s": its name
};

// What screen readers call a row's controls, which alone do not say it: its channel.
// clang-format off
const RowControlName kRowControlNames[] = {
    // control                                                       unnamed, named
    {[](const ChannelRow& r) -> wxWindow* { return r.number; },
     wxTRANSLATE("Channel %d"), wxTRANSLATE("Channel %d (%s)")},
    {[](const ChannelRow& r) -> wxWindow* { return r.function; },
     wxTRANSLATE("Channel %d function"), wxTRANSLATE("Channel %d (%s) function")},
    {[](const ChannelRow& r) -> wxWindow* { return r.reduction; },
     wxTRANSLATE("Channel %d pulse reduction"), wxTRANSLATE("Channel %d (%s) pulse reduction")},
    {[](const ChannelRow& r) -> wxWindow* { return r.phaseB; },
     wxTRANSLATE("Channel %d phase A only"), wxTRANSLATE("Channel %d (%s) phase A only")},
    {[](const ChannelRow& r) -> wxWindow* { return r.overrun; },
     wxTRANSLATE("Channel %d overrun on"), wxTRANSLATE("Channel %d (%s) overrun on")},
};
// clang-format on

// The number's tooltip while the channel has no name.
constexpr char kUnnamedTip[] = wxTRANSLATE("No name: click to name this channel");

}  // namespace

// The default prompt captures `this`, so a copied or moved object would still ask through the
// original one.
ChannelRows::ChannelRows(wxWindow& window, const Rows& rows, Document& document, KeyGrid& keys,
                         StatusLine& status, BoardPanel& board, std::function<bool()> closing)
    : promptForName([this](NameDialog& dialog) { return AskForName(dialog); }),
      window_(window),
      rows_(rows),
      document_(document),
      keys_(keys),
      status_(status),
      board_(board),
      closing_(std::move(closing)) {
    for (int channel = 1; channel <= model::kChannels; ++channel) ShowName(channel);
}

void ChannelRows::ShowName(int channel) {
    const std::string& name = document_.NameOf(channel);
    // ShowAll comes through here for each channel, so a name already shown costs one comparison.
    // Labels and tooltip must change only together with namesShown_, or this test would leave an
    // old name standing.
    if (namesShown_[channel - 1] == name) return;
    namesShown_[channel - 1] = name;
    const ChannelRow& row = rows_[channel - 1];
    for (const RowControlName& n : kRowControlNames) {
        SetAccessibleName(n.control(row),
                          name.empty() ? texts::FormatWx(n.unnamed, channel)
                                       : texts::FormatWx(n.named, channel, std::string_view(name)));
    }
    row.number->SetToolTip(name.empty() ? texts::TrWx(kUnnamedTip) : wxString::FromUTF8(name));
}

void ChannelRows::NumberClicked(int id) {
    if (const int channel = ChannelOfNumber(id)) NameChannel(channel);
}

void ChannelRows::NumberMenu(int id, const wxPoint& screenPosition) {
    const int channel = ChannelOfNumber(id);
    if (channel == 0) return;
    wxButton* number = rows_[channel - 1].number;
    wxMenu menu;
    // The ellipsis is UTF-8 in the source; the locale need not be.
    menu.Append(kNameItem, texts::TrWx("Name this channel\u2026"));
    // From the keyboard the menu opens below the number, not where the pointer happens to be.
    const wxPoint at = screenPosition == wxDefaultPosition ? wxPoint(0, number->GetSize().y)
                                                           : number->ScreenToClient(screenPosition);
    if (promptForMenuItem(*number, menu, at) == kNameItem) {
        // Posted to the event loop, so the modal dialog opens after this handler has returned and
        // `menu` is gone. The channel is captured by value because the locals no longer exist by
        // then.
        window_.CallAfter([this, channel] { NameChannel(channel); });
    }
}

void ChannelRows::NameChannel(int channel) {
    // A call posted by NumberMenu may run when the window has already begun to close.
    if (closing_()) return;
    std::optional<wxString> typed;
    {
        // The inner block destroys the dialog before the focus moves back to the row; `typed`
        // outlives it.
        NameDialog dialog(&window_, channel, wxString::FromUTF8(document_.NameOf(channel)));
        typed = promptForName(dialog);
    }
    // Keyboard users go on from the row they named.
    rows_[channel - 1].number->SetFocus();
    // Cancelled, which differs from an empty text confirmed with OK: that one goes on to
    // ChannelNameOf.
    if (!typed) return;
    const std::optional<std::string> name = model::ChannelNameOf(typed->utf8_string());
    if (!name) {
        // Shown as a failure; the document keeps the channel's former name.
        status_.Show(texts::TrWx(kNameRefusedText), true);
        return;
    }
    document_.Rename(channel, *name);
}

std::optional<wxString> ChannelRows::AskForName(NameDialog& dialog) {
    // Lives until the result has been built, so no board outcome can replace the names under the
    // dialog. A quit asked for meanwhile is only posted when the scope ends, so NameChannel can
    // still finish with its row.
    const BoardPanel::DialogScope boardsWait(board_);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.Name();
}

// Works from the image, not from the function choice, so an edit must be in the document before
// this is called. The channel is not checked: it must lie in 1 to model::kChannels.
void ChannelRows::UpdateSelection(int channel) {
    const ChannelRow& row = rows_[channel - 1];
    const model::ConfigImage& image = document_.Image();
    keys_.ShowChannel(channel);
    if (model::ReductionApplies(model::FunctionOf(image, channel))) {
        row.reduction->Enable(true);
        SelectIfChanged(
            row.reduction,
            model::ReductionIndex(image.Configuration[model::kReductionByte + channel - 1]));
    } else {
        // Only the control is emptied. The reduction byte stays in the image and shows again once
        // the channel gets a function that uses it.
        row.reduction->Enable(false);
        SelectIfChanged(row.reduction, wxNOT_FOUND);
    }
}

void ChannelRows::ShowAll() {
    const model::ConfigImage& image = document_.Image();
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        ShowName(channel);
        const ChannelRow& row = rows_[channel - 1];
        SelectIfChanged(row.function,
                        model::Encoder(image.Configuration[model::kFunctionByte + channel - 1]));
        UpdateSelection(channel);
        CheckIfChanged(row.phaseB, model::ChannelFlag(image, model::kPhaseBFlagsByte, channel));
        CheckIfChanged(row.overrun, model::ChannelFlag(image, model::kOverrunFlagsByte, channel));
    }
}

void ChannelRows::FunctionSelected(int id) {
    const int channel = ChannelOf(id, &ChannelRowControls::function);
    if (channel == 0) return;
    const uint8_t code = model::FunctionCodeFromIndex(rows_[channel - 1].function->GetSelection());
    // The lambda refers to locals of this handler, so it is valid only during the Edit call.
    document_.Edit(texts::Format("function of channel %d", channel),
                   [&](model::ConfigImage& image) {
                       image.Configuration[model::kFunctionByte + channel - 1] = code;
                   });
    // The new function may switch pulse reduction on or off for this channel.
    UpdateSelection(channel);
}

void ChannelRows::ReductionSelected(int id) {
    const int channel = ChannelOf(id, &ChannelRowControls::reduction);
    if (channel == 0) return;
    const int index = rows_[channel - 1].reduction->GetSelection();
    // wxNOT_FOUND is -1, which the + 1 below would store as 0. The stored value counts from 1:
    // entry 0 is kept as 1, entry 3 as 4.
    if (index == wxNOT_FOUND) return;
    document_.Edit(texts::Format("pulse reduction of channel %d", channel),
                   [&](model::ConfigImage& image) {
                       image.Configuration[model::kReductionByte + channel - 1] =
                           static_cast<uint8_t>(index + 1);
                   });
}

void ChannelRows::FlagClicked(int id) {
    // The two flags of a row, each a bit of its own byte.
    struct Flag {
        // Member pointers let one loop serve both columns: `family` finds the channel from the id,
        // `box` picks the check box in that channel's row.
        NumberedControl ChannelRowControls::*family;
        wxCheckBox* ChannelRow::*box;
        int byte;
        const char* what;  // the change's name; "%d": the channel
    };
    static constexpr Flag kFlags[] = {
        {&ChannelRowControls::phaseB, &ChannelRow::phaseB, model::kPhaseBFlagsByte,
         wxTRANSLATE("phase A only of channel %d")},
        {&ChannelRowControls::overrun, &ChannelRow::overrun, model::kOverrunFlagsByte,
         wxTRANSLATE("overrun of channel %d")},
    };
    for (const Flag& flag : kFlags) {
        const int channel = ChannelOf(id, flag.family);
        // Not an id of this flag's column; the next one is tried, and an id in neither changes
        // nothing.
        if (channel == 0) continue;
        const bool on = (rows_[channel - 1].*flag.box)->GetValue();
        // The box already holds its new state when the click arrives, so `on` is stored as it is,
        // not toggled.
        document_.Edit(texts::Format(flag.what, channel), [&](model::ConfigImage& image) {
            model::SetChannelFlag(image, flag.byte, channel, on);
        });
        return;
    }
}

}  // namespace frame
