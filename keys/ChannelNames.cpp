/*
 * Keeps the column and reduction words in constant arrays and hands them out without copying.
 */
#include "keys/ChannelNames.h"

#include "model/ConfigImage.h"

namespace keys {
namespace {

constexpr const char* kKeyColumnNames[model::kEventColumns] = {
    "UP or ON", "DOWN or OFF", "UP or ON", "DOWN or OFF", "ON", "OFF"};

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
