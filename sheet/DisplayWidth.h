// How many terminal cells a UTF-8 text takes, so that a table's columns line up whatever the
// key names' script.
#pragma once

#include <cstddef>
#include <string_view>

namespace sheet {

// Combining marks take no cell, East Asian wide characters and emoji two, everything else one;
// a malformed byte counts as one cell, as a terminal shows a replacement for it.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace sheet
