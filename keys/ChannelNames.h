// The words the window uses for a channel's reduction and its key slots, so that every program
// names them alike: the window shows them translated, the command line as they are. (The
// function choice's words are model::kFunctionNames.)
#pragma once

#include <span>

namespace keys {

// The heading of an event column (1..6), as the column's box shows it: "UP or ON", ... In
// English, marked for the catalogue.
const char* KeyColumnName(int column);

// The items of a channel's reduction choice, by choice index: "1:1" to "1:8".
std::span<const char* const> ReductionNames();

}  // namespace keys
