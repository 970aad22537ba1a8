// The HID platform of the real program, on the HID library (its hidraw backend on Linux).
//
// Outside Windows the library answers serial number requests from a copy it made at the open,
// even after the board was unplugged. So there the serial number request first asks the board
// for feature report 1 and fails when that fails: the presence poll relies on it.
#pragma once

#include <memory>

#include "board/HidPlatform.h"

namespace board {

std::unique_ptr<HidPlatform> MakeHidapiPlatform();

}  // namespace board
