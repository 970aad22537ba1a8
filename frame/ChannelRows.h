// The channel rows of the channel page: each row's function, pulse reduction and two flags write
// their own byte or bit of the image; a row's function decides which of its key buttons and
// whether its reduction take input (UpdateSelection). The names screen readers give the row's
// controls.
#pragma once

#include <array>

#include "frame/Document.h"
#include "frame/KeyGrid.h"
#include "model/ConfigImage.h"

class wxCheckBox;
class wxChoice;
class wxStaticText;

namespace frame {

// Controls of one channel row.
struct ChannelRow {
    wxStaticText* number = nullptr;
    wxCheckBox* phaseB = nullptr;
    wxCheckBox* overrun = nullptr;
    wxChoice* reduction = nullptr;
    wxChoice* function = nullptr;
};

class ChannelRows {
  public:
    using Rows = std::array<ChannelRow, model::kChannels>;  // channel 1 first
    ChannelRows(const Rows& rows, Document& document, KeyGrid& keys);

    // The events of a row's controls, by window ID.
    void FunctionSelected(int id);
    void ReductionSelected(int id);
    void FlagClicked(int id);

    // Applies the channel's function rule to its row (channel 1..16): its key buttons and its
    // reduction.
    void UpdateSelection(int channel);
    // Every row as the image has it.
    void ShowAll();

  private:
    const Rows& rows_;
    Document& document_;
    KeyGrid& keys_;
};

}  // namespace frame
