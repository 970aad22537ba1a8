// What differs between two configurations, item by item, in the words the window shows: each
// channel's name, function, reduction and flags, each key slot's keystroke, the timing, the key
// layout and the firmware version.
#pragma once

#include <string>
#include <vector>

#include "model/NamedImage.h"

namespace cli {

struct Difference {
    std::string item;    // "channel 3, DOWN or OFF", "keystroke length", ...
    std::string before;  // as `before` has it
    std::string after;   // as `after` has it
    // The board's own (its firmware version): a write does not change it on a board.
    bool boardsOwn = false;
};

// Empty exactly when the two configurations are equal: bytes no item names are listed by number.
// Differences in the board's own bytes are listed too, marked.
std::vector<Difference> Differences(const model::NamedImage& before,
                                    const model::NamedImage& after);

}  // namespace cli
