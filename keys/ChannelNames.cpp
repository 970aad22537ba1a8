#include "keys/ChannelNames.h"

#include <wx/translation.h>

#include "model/ConfigImage.h"

namespace keys {
namespace {

// Marked for the catalogue; the window looks them up.
constexpr const char* kKeyColumnNames[model::kEventColumns] = {
    // TRANSLATORS: the keys sent when an encoder turns up (clockwise) or a switch is turned on.
    wxTRANSLATE("UP or ON"),
    // TRANSLATORS: the keys sent when an encoder turns down (counter-clockwise) or a switch is
    // turned off.
    wxTRANSLATE("DOWN or OFF"),
    wxTRANSLATE("UP or ON"),
    wxTRANSLATE("DOWN or OFF"),
    // TRANSLATORS: the keys sent when a pushbutton is pressed or a switch is turned on.
    wxTRANSLATE("ON"),
    // TRANSLATORS: the keys sent when a switch is turned off.
    wxTRANSLATE("OFF"),
};

constexpr const char* kReductionNames[] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};

}  // namespace

const char* KeyColumnName(int column) {
    // Columns count from 1: column 5 reads index 4, "ON".
    return kKeyColumnNames[column - 1];
}

std::span<const char* const> ReductionNames() {
    return kReductionNames;
}

}  // namespace keys
