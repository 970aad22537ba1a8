// The words the window uses for a channel's settings and its key slots, so that every program
// names them alike: the window shows them translated, the command line as they are.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace keys {

// The heading of an event column (1..6), as the column's box shows it: "UP or ON", ...
const char* KeyColumnName(int column);

// The items of a channel's function choice, by choice index: "Single Encoder", ..., "-".
std::span<const char* const> FunctionNames();

// The items of a channel's reduction choice, by choice index: "1:1" to "1:8".
std::span<const char* const> ReductionNames();

// A keystroke as its key button shows it, without the leading blank: "ctl+F5"; empty for a
// slot that holds none.
std::string KeystrokeText(uint8_t modifier, uint8_t usage);

}  // namespace keys
