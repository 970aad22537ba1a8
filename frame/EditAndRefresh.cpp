// Edits and refresh: each control of the channel and parameters pages writes its own byte or
// bit of the image at once; UpdateSelection applies a channel's function rule to its row;
// UpdateButtons shows a whole image.
#include <utility>

#include "frame/ControlSetters.h"
#include "frame/ControlTables.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/Keystrokes.h"

using namespace frame;

// Reads only the image and changes only the widgets, so the image must be up to date before the
// call. The channel counts from 1 and is not checked here: 0 would index before the first row,
// which is why the handlers return early when ChannelOf finds nothing.
void ZUV_IrudFrm::UpdateSelection(int channel) {
    const ChannelRow& row = rows[channel - 1];
    // The image holds the function the row's choice shows.
    const int function = model::FunctionOf(image, channel);
    // While the board's fixed layout is in use the key buttons stay disabled; they keep labels.
    const bool keysEditable = !model::FixedLayoutInUse(image);
    for (int column = 1; column <= model::kEventColumns; ++column) {
        const int slot = model::SlotOf(channel, column);
        wxButton* button = keyButtons[slot];
        const bool isUsed = model::SlotUsedByFunction(image, slot);
        button->Enable(isUsed && keysEditable);
        const wxString label = isUsed ? GetKeyInfo(slot) : wxString(" ");
        // Relabels only on a difference, as a full refresh passes through here for every channel.
        // An unused slot shows a single space while its keystroke stays in the image, so the label
        // returns once a function uses the slot again.
        if (button->GetLabelText() != label) ShowKeyLabel(slot, label, isUsed);
    }
    if (model::ReductionApplies(function)) {
        row.reduction->Enable(true);
        SelectIfChanged(
            row.reduction,
            model::ReductionIndex(image.Configuration[model::kReductionByte + channel - 1]));
    } else {
        // Only the display is cleared. The reduction byte keeps its value and shows again when a
        // function with reduction is chosen.
        row.reduction->Enable(false);
        SelectIfChanged(row.reduction, wxNOT_FOUND);
    }
}

void ZUV_IrudFrm::FunctionChoiceSelected(wxCommandEvent& event) {
    const int channel = ChannelOf(event.GetId(), &ChannelRowControls::function);
    if (channel == 0) return;
    image.Configuration[model::kFunctionByte + channel - 1] =
        model::FunctionCodeFromIndex(rows[channel - 1].function->GetSelection());
    // Must follow the write above, because UpdateSelection takes the function from the image and
    // not from the choice.
    UpdateSelection(channel);
    NoteChange("function of channel " + std::to_string(channel));
}

void ZUV_IrudFrm::ReductionChoiceSelected(wxCommandEvent& event) {
    const int channel = ChannelOf(event.GetId(), &ChannelRowControls::reduction);
    if (channel == 0) return;
    const int index = rows[channel - 1].reduction->GetSelection();
    // wxNOT_FOUND is -1, so without this return the line below would store 0.
    if (index == wxNOT_FOUND) return;
    // The byte counts from 1 and the choice from 0: picking the third item gives index 2 and
    // stores 3.
    image.Configuration[model::kReductionByte + channel - 1] = static_cast<uint8_t>(index + 1);
    NoteChange("pulse reduction of channel " + std::to_string(channel));
}

void ZUV_IrudFrm::FlagCheckBoxClick(wxCommandEvent& event) {
    const int id = event.GetId();
    // ChannelOf gives 0 for an ID outside the family, which counts as false and lets the overrun
    // boxes be tried next.
    if (const int channel = ChannelOf(id, &ChannelRowControls::phaseB)) {
        model::SetChannelFlag(image, model::kPhaseBFlagsByte, channel,
                              rows[channel - 1].phaseB->GetValue());
        NoteChange("phase A only of channel " + std::to_string(channel));
    } else if (const int ch = ChannelOf(id, &ChannelRowControls::overrun)) {
        model::SetChannelFlag(image, model::kOverrunFlagsByte, ch,
                              rows[ch - 1].overrun->GetValue());
        NoteChange("overrun of channel " + std::to_string(ch));
    }
}

void ZUV_IrudFrm::WxEdit1Updated(wxCommandEvent&) {
    TimingTextUpdated(kTimingFields[0]);
}

void ZUV_IrudFrm::WxEdit2Updated(wxCommandEvent&) {
    TimingTextUpdated(kTimingFields[1]);
}

void ZUV_IrudFrm::UpdateButtons() {
    // Keeps the previous value so that a refresh started inside another one does not clear the
    // flag before the outer one ends.
    const bool wasRefreshing = std::exchange(refreshing_, true);
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        SelectIfChanged(rows[channel - 1].function,
                        model::Encoder(image.Configuration[model::kFunctionByte + channel - 1]));
        UpdateSelection(channel);
    }
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        CheckIfChanged(rows[channel - 1].phaseB,
                       model::ChannelFlag(image, model::kPhaseBFlagsByte, channel));
    }
    ShowTimings();
    // With own keys in the image and no fixed layout on show, neither branch runs, so the toggle
    // keeps its look, including the Start label.
    if (model::FixedLayoutInUse(image)) {
        ShowKeyLayout(KeyLayoutLook::FixedFromImage);
    } else if (FixedLayoutShown()) {
        // The window showed the fixed layout, the image says own keys: follow the image.
        ShowKeyLayout(KeyLayoutLook::OwnKeys);
    }
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        CheckIfChanged(rows[channel - 1].overrun,
                       model::ChannelFlag(image, model::kOverrunFlagsByte, channel));
    }
    WxStaticText6->SetLabel(model::FirmwareText(image));
    refreshing_ = wasRefreshing;
}
