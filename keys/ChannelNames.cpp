#include "keys/ChannelNames.h"

#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "model/ConfigImage.h"

namespace keys {
namespace {

constexpr const char* kKeyColumnNames[model::kEventColumns] = {
    "UP or ON", "DOWN or OFF", "UP or ON", "DOWN or OFF", "ON", "OFF"};

constexpr const char* kFunctionNames[] = {
    "Single Encoder",
    "Dual Encoder",
    "Encoder + PushBtn",
    "Encoder + Switch",
    "Pushbutton",
    "Switch (ON + OFF)",
    "-",
};
static_assert(std::size(kFunctionNames) == model::kNoFunctionIndex + 1);

constexpr const char* kReductionNames[] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};

}  // namespace

const char* KeyColumnName(int column) {
    return kKeyColumnNames[column - 1];
}

std::span<const char* const> FunctionNames() {
    return kFunctionNames;
}

std::span<const char* const> ReductionNames() {
    return kReductionNames;
}

std::string KeystrokeText(uint8_t modifier, uint8_t usage) {
    return KeyLabel(modifier, UsageName(usage)).substr(1);  // a label begins with one blank
}

}  // namespace keys
