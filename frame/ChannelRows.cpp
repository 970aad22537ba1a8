#include "frame/ChannelRows.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>

#include "frame/ControlSetters.h"
#include "frame/ControlTables.h"
#include "frame/platform/Toolkit.h"
#include "model/Keystrokes.h"

#include <string>

namespace frame {

namespace {

struct RowControlName {
    wxWindow* (*control)(const ChannelRow& row);
    const char* format;  // of the channel number
};

// What screen readers call a row's controls, which alone do not say it: its channel.
// clang-format off
const RowControlName kRowControlNames[] = {
    // control                                                       name
    {[](const ChannelRow& r) -> wxWindow* { return r.function; },   "Channel %d function"},
    {[](const ChannelRow& r) -> wxWindow* { return r.reduction; },  "Channel %d pulse reduction"},
    {[](const ChannelRow& r) -> wxWindow* { return r.phaseB; },     "Channel %d phase A only"},
    {[](const ChannelRow& r) -> wxWindow* { return r.overrun; },    "Channel %d overrun on"},
};
// clang-format on

}  // namespace

ChannelRows::ChannelRows(const Rows& rows, Document& document, KeyGrid& keys)
    : rows_(rows), document_(document), keys_(keys) {
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        for (const RowControlName& n : kRowControlNames) {
            SetAccessibleName(n.control(rows_[channel - 1]),
                              wxString::Format(wxGetTranslation(n.format), channel));
        }
    }
}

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
        row.reduction->Enable(false);
        SelectIfChanged(row.reduction, wxNOT_FOUND);
    }
}

void ChannelRows::ShowAll() {
    const model::ConfigImage& image = document_.Image();
    for (int channel = 1; channel <= model::kChannels; ++channel) {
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
    document_.Edit("function of channel " + std::to_string(channel),
                   [&](model::ConfigImage& image) {
                       image.Configuration[model::kFunctionByte + channel - 1] = code;
                   });
    UpdateSelection(channel);
}

void ChannelRows::ReductionSelected(int id) {
    const int channel = ChannelOf(id, &ChannelRowControls::reduction);
    if (channel == 0) return;
    const int index = rows_[channel - 1].reduction->GetSelection();
    if (index == wxNOT_FOUND) return;
    document_.Edit("pulse reduction of channel " + std::to_string(channel),
                   [&](model::ConfigImage& image) {
                       image.Configuration[model::kReductionByte + channel - 1] =
                           static_cast<uint8_t>(index + 1);
                   });
}

void ChannelRows::FlagClicked(int id) {
    // The two flags of a row, each a bit of its own byte.
    struct Flag {
        NumberedControl ChannelRowControls::*family;
        wxCheckBox* ChannelRow::*box;
        int byte;
        const char* what;
    };
    static constexpr Flag kFlags[] = {
        {&ChannelRowControls::phaseB, &ChannelRow::phaseB, model::kPhaseBFlagsByte, "phase A only"},
        {&ChannelRowControls::overrun, &ChannelRow::overrun, model::kOverrunFlagsByte, "overrun"},
    };
    for (const Flag& flag : kFlags) {
        const int channel = ChannelOf(id, flag.family);
        if (channel == 0) continue;
        const bool on = (rows_[channel - 1].*flag.box)->GetValue();
        document_.Edit(std::string(flag.what) + " of channel " + std::to_string(channel),
                       [&](model::ConfigImage& image) {
                           model::SetChannelFlag(image, flag.byte, channel, on);
                       });
        return;
    }
}

}  // namespace frame
